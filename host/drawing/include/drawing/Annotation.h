#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <vector>

KOV_HANDLE(KOVIDrwAnnotation);
KOV_HANDLE(KOVIDrwOrientationLink);
KOV_HANDLE(KOVIDrwPositionLink);
KOV_HANDLE(KOVIHuxAnnotationEditor);

/// The part of an element to which an annotation or a leader is tied.
enum class KOVAssProjectingMode : int
{
    /// The nearest place of the element.
    Nearest = 0,
    /// The element is a point.
    Point = 1,
    /// The nearest of its hot points: ends, middles and centres, or the places round an annotation's frame.
    HotPoint = 2,
    // The parts of a dimension.
    DimensionLine = 3,
    ExtensionLine = 4,
    DimensionSymbol = 5,
    Overrun = 6,
    DimensionValue = 7,
    DimensionLeader = 8
};

/// What a linked annotation keeps its distance to.
enum class KOVAssPositioningBehavior : int
{
    /// The place that the projecting mode names.
    OnElement = 0,
    /// The position of the other annotation, whatever becomes of its text.
    OnAnnotation = 1
};

enum class KOVAssLinkMode : int
{
    /// Only the element moves the annotation.
    Rigid = 0,
    /// The annotation can also be moved by itself, and then keeps its new distance.
    Free = 1
};

/// What makes an annotation follow an element.
class KOVIDrwPositionLink : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwPositionLink);

    virtual KOVBaseUnknown_var GetLinkedElement() const = 0;
    virtual KOVAssLinkMode GetLinkMode() const = 0;
    virtual void SetLinkMode(KOVAssLinkMode mode) = 0;
};

/// What makes an annotation turn with a straight element.
class KOVIDrwOrientationLink : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwOrientationLink);

    virtual KOVBaseUnknown_var GetLinkedElement() const = 0;
};

/// A text, a symbol or a table that stands at a position of its view.
class KOVIDrwAnnotation : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAnnotation);

    virtual KOVMathPoint2D GetPosition() const = 0;
    /// The ends of its leaders stay where they are.
    virtual void SetPosition(KOVMathPoint2D position) = 0;
    void Move(KOVMathVector2D by) { SetPosition(GetPosition() + by); }

    /// In radians, from the x axis of the sheet.
    virtual double GetAngle() const = 0;
    virtual void SetAngle(double angle) = 0;

    /// Makes it follow an element of its view, in place of any other. It stays where it is if `keepPlace`, and
    /// otherwise goes onto the element, `offset` millimetres off it. Fails for an element that follows it already.
    /// Once the element is deleted, the annotation stays where it was last.
    virtual KOVResult CreateAssociativePosition(const KOVBaseUnknown_var& element, double offset, bool keepPlace,
                                                KOVAssPositioningBehavior behavior, KOVAssProjectingMode mode) = 0;
    /// Empty when it follows nothing.
    virtual KOVIDrwPositionLink_var GetPositionLink() const = 0;

    /// Makes it turn with a straight element of its view, one that offers KOVIDrwOrientable, in place of any other:
    /// its angle then follows the element's direction, folded into (-pi/2, pi/2] so that it never reads upside down.
    /// Fails, changing nothing, for any other element. Once the element is deleted, it keeps its last angle.
    virtual KOVResult CreateAssociativeOrientation(const KOVBaseUnknown_var& element, KOVAssProjectingMode mode) = 0;
    /// Empty when it turns with nothing.
    virtual KOVIDrwOrientationLink_var GetOrientationLink() const = 0;
};

/// An annotation's preferences for its editing.
class KOVIHuxAnnotationEditor : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxAnnotationEditor);

    /// What a command should give the position links that it makes; Free until it is set.
    virtual KOVAssLinkMode GetDefaultLinkMode() const = 0;
    virtual void SetDefaultLinkMode(KOVAssLinkMode mode) = 0;
    /// What a command that holds annotations to their elements gives their links: Rigid.
    virtual KOVAssLinkMode GetRigidLinkMode() const = 0;
};

/// Whether either of the two follows the other, through any chain of positions and leader ends.
bool IsLinkedWithAssocElt(const KOVIDrwAnnotation_var& first, const KOVIDrwAnnotation_var& second);

namespace KOVDrwAnnotationServices {

/// Links the position, in the annotation's default link mode.
KOVResult CreateAssociativePosition(const KOVIDrwAnnotation_var& annotation, const KOVBaseUnknown_var& element,
                                    bool keepPlace, KOVAssPositioningBehavior behavior, KOVAssProjectingMode mode);

/// The places of an element that KOVAssProjectingMode::HotPoint chooses among, in its view.
std::vector<KOVMathPoint2D> GetHotPoints(const KOVBaseUnknown_var& element);

} // namespace KOVDrwAnnotationServices
