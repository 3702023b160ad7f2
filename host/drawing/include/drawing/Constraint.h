#pragma once

#include "geometry/Math.h"
#include "system/Notification.h"

#include <vector>

KOV_HANDLE(KOVI2DConstraint);
KOV_HANDLE(KOVI2DConstraintFactory);
KOV_HANDLE(KOVI2DFixTogether);
KOV_HANDLE(KOVICst);
KOV_HANDLE(KOVIMechanicalProperties);
KOV_HANDLE(KOVISketchElement);
KOV_HANDLE(KOVIView);

enum class KOVCstType : int
{
    Distance = 1,
    Angle = 2,
    Radius = 4,
    /// A point on a point or on a curve, or two curves on one support.
    On = 7,
    Length = 10,
    MajorRadius = 100,
    MinorRadius,
    CurvilinearDistance,
    Equal,
    EquidistantPoint,
    Symmetry,
    Midpoint,
    Fix,
    Concentricity,
    Tangency,
    Parallelism,
    Perpendicularity,
    Horizontal,
    Vertical,
    Unknown = 255
};

/// The type of that name, as the constraint panel's buttons spell it ("Coincidence" for On) or as the enumeration
/// does; nothing for another name.
std::optional<KOVCstType> KOVCstTypeNamed(std::string_view name);
/// Those names, in the order of the enumeration.
std::vector<std::string> KOVCstTypeNames();

enum class KOVCstValMode
{
    /// The value drives the geometry.
    Constrained,
    /// The value follows it.
    Measured
};

/// One of the elements that a constraint binds, with the place on it that is meant, in the view.
struct KOVCstLeg
{
    KOVBaseUnknown_var element;
    std::optional<KOVMathPoint2D> position;
};

/// A relation between elements. It is stored with the drawing; nothing here solves it.
class KOVICst : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVICst);

    virtual KOVCstType GetCstType() const = 0;
    virtual std::vector<KOVCstLeg> GetLegs() const = 0;
    virtual KOVCstValMode GetMode() const = 0;
    virtual void SetMode(KOVCstValMode mode) = 0;
    /// Millimetres or radians; 0 for a type without a value.
    virtual double GetCstValue() const = 0;
    virtual void SetCstValue(double value) = 0;
};

/// Dispatched by the current layout's callback manager, with the drawing as its data, when a command has given it
/// driving values: a host with a solver then updates the drawing.
KOV_HOST_NOTIFICATION(KOVDrivingValuesChanged, KOVNotification);

/// Whether a constraint or a group of sketched elements takes part in the solving of its sketch. A new one does.
class KOVIMechanicalProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIMechanicalProperties);

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool IsActive() const = 0;
};

/// A constraint that is an element of a view's sketch.
class KOVI2DConstraint : public KOVICst
{
    KOV_INTERFACE(KOVI2DConstraint);

    virtual KOVIView_var GetView() const = 0;
};

/// What belongs to a view's sketch without being geometry.
class KOVISketchElement : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISketchElement);

    virtual KOVIView_var GetView() const = 0;
};

/// Sketched elements that keep their places relative to one another, as if they were one.
class KOVI2DFixTogether : public KOVISketchElement
{
    KOV_INTERFACE(KOVI2DFixTogether);

    virtual std::vector<KOVBaseUnknown_var> GetElements() const = 0;
};

/// A face of a view.
class KOVI2DConstraintFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DConstraintFactory);

    /// Empty unless there are one to three legs, each with an element.
    virtual KOVI2DConstraint_var CreateConstraint(KOVCstType type, const std::vector<KOVCstLeg>& legs) = 0;
    /// Empty for fewer than two elements, or for one that is not geometry of the view.
    virtual KOVI2DFixTogether_var CreateFixTogether(const std::vector<KOVBaseUnknown_var>& elements) = 0;
};
