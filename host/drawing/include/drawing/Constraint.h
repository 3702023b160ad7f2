#pragma once

#include "geometry/Math.h"
#include "system/Notification.h"

#include <array>
#include <vector>

KOV_HANDLE(KOVI2DConstraintAnalysis);
KOV_HANDLE(KOVI2DConstraint);
KOV_HANDLE(KOVI2DConstraintFactory);
KOV_HANDLE(KOVI2DFixTogether);
KOV_HANDLE(KOVI2DHybConstraint);
KOV_HANDLE(KOVICst);
KOV_HANDLE(KOVIDrwConnector);
KOV_HANDLE(KOVIMechanicalProperties);
KOV_HANDLE(KOVISketchElement);
KOV_HANDLE(KOVISketchExternalReferences);
KOV_HANDLE(KOVIView);

enum class KOVCstType : int
{
    Distance = 1,
    Angle = 2,
    Fix = 3,
    Radius = 4,
    Concentricity = 5,
    Parallelism = 6,
    /// A point on a point or on a curve, or two curves on one support.
    On = 7,
    Tangency = 8,
    Symmetry = 9,
    Length = 10,
    Perpendicularity = 11,
    Midpoint = 12,
    Horizontal = 100,
    MajorRadius = 101,
    MinorRadius = 102,
    CurvilinearDistance = 103,
    EquidistantPoint = 104,
    Vertical = 106,
    Equal = 108,
    Unknown = 255
};

/// The type of that name, as the constraint panel's buttons spell it ("Coincidence" for On) or as the enumeration
/// does; nothing for another name.
std::optional<KOVCstType> KOVCstTypeNamed(std::string_view name);
/// Those names, in the order of the enumeration.
std::vector<std::string> KOVCstTypeNames();
/// The choices of elements that suit a kind, as KOVI2DConstraintAnalysis offers it, in words, by their number: those of
/// one element first ("a circle"), then of two ("two lines"), then of three ("two points then a line"); none for a kind
/// that this host cannot apply.
std::array<std::vector<std::string>, 3> KOVCstTypeSuits(KOVCstType type);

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
    /// The element on a leg, counted from 1; empty for a leg that it lacks.
    virtual KOVBaseUnknown_var GetLegElement(int leg) const = 0;
    /// Puts another element on a leg, which keeps its place; undoable. Fails for a leg that it lacks or an empty
    /// element. Nothing moves until the constraint is applied again.
    virtual KOVResult ReplaceLegElement(int leg, const KOVBaseUnknown_var& element) = 0;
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

/// A constraint that is an element of a view's sketch, between sketched elements.
class KOVI2DConstraint : public virtual KOVICst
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

/// A constraint of a view's sketch that has a leg on generated geometry: that leg is a KOVIDrwConnector, which follows
/// a generated item or the geometry of a dress-up line, and never moves. Its sketch is that of its view
/// (KOVISketchElement).
class KOVI2DHybConstraint : public virtual KOVICst
{
    KOV_INTERFACE(KOVI2DHybConstraint);

    /// The kinds that would suit its legs as they stand, in the order of KOVI2DConstraintAnalysis.
    virtual std::vector<KOVCstType> GetPossibleTypes() const = 0;
    /// After a leg has been given a new support: moves the sketched legs again, so that it holds.
    virtual KOVResult ApplyAfterReconnection() = 0;
};

/// A face of a view: the connectors through which its sketch refers to generated geometry.
class KOVISketchExternalReferences : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISketchExternalReferences);

    /// Those that its constraints hold, each once, in the order of the constraints; each is redrawn where its
    /// geometry now lies.
    virtual std::vector<KOVIDrwConnector_var> UpdateExternalReferences() = 0;
};

/// A face of a view: which kinds of constraint suit one to three elements.
class KOVI2DConstraintAnalysis : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DConstraintAnalysis);

    /// The value kinds first, then parallelism, perpendicularity, concentricity, tangency, on, midpoint, symmetry,
    /// equal, horizontal, vertical and fix, as far as they suit; only what the view can apply. Absent elements are
    /// null.
    virtual std::vector<KOVCstType> GetPossibleTypes(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second,
                                                     const KOVBaseUnknown_var& third) const = 0;
};

/// A face of a view.
class KOVI2DConstraintFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DConstraintFactory);

    /// Empty unless there are one to three legs, each with an element. The last sketched leg moves as little as the
    /// kind asks, so that the constraint holds. A generated item or the geometry of a dress-up line (a KOVIPathObject)
    /// is held by a connector made for it, and the constraint is a KOVI2DHybConstraint; else a KOVI2DConstraint.
    virtual KOVICst_var CreateConstraint(KOVCstType type, const std::vector<KOVCstLeg>& legs) = 0;
    /// Empty for fewer than two elements, or for one that is not geometry of the view.
    virtual KOVI2DFixTogether_var CreateFixTogether(const std::vector<KOVBaseUnknown_var>& elements) = 0;
};
