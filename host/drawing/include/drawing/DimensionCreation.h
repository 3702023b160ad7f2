#pragma once

#include "drawing/DimensionSystem.h"

KOV_HANDLE(KOVIAnnFactory);
KOV_HANDLE(KOVIDftDatumTarget);

/// A measuring direction that the user has chosen: at an angle to a line, or to the view's x axis.
class KOVAnnDirection
{
public:
    /// `line` may be null, and need not outlive the direction.
    KOVAnnDirection(const KOVAnnSelection* line, double degrees);

    const KOVBaseUnknown_var& GetReference() const { return _reference; }
    double GetAngle() const { return _degrees; }
    void SetAngle(double degrees) { _degrees = degrees; }

private:
    KOVBaseUnknown_var _reference;
    double _degrees;
};

/// Tells which dimensions one or two picked elements can have.
class KOVAnnDecisionExpert
{
public:
    /// What `TypeList::proposed` is when there is no type.
    static constexpr int NoProposal = -1;

    struct TypeList
    {
        /// Best first.
        std::vector<KOVDrwDimType> types;
        /// The position in `types`, from 1, of the one to make unless the user prefers another.
        int proposed = NoProposal;
    };

    /// The selections must outlive it. Null ones are skipped.
    explicit KOVAnnDecisionExpert(std::vector<const KOVAnnSelection*> selections);

    /// A system takes only distances and angles; there a single line gives the distance between its ends.
    void SetMode(KOVDrwDimMode mode) { _mode = mode; }
    /// False when the mode is UserDefined and there is no direction. A direction along which two elements can't be
    /// measured gives way to their own; one along which a single element can't be leaves it without that type.
    bool SetMeasuringMode(KOVDrwDimMeasuringMode mode, const KOVAnnDirection* direction);

    /// Raises a host error when a selection has no geometry.
    TypeList GetTypeList() const;
    /// Empty unless the only element is a curve.
    std::vector<KOVDrwDimRepresentationMode> CurvilinearPossibleReps() const;

private:
    std::vector<const KOVAnnSelection*> _selections;
    KOVDrwDimMode _mode = KOVDrwDimMode::Independent;
    KOVDimOrientation _orientation;
};

struct KOVDimensionDefinition
{
    KOVDrwDimType type = KOVDrwDimType::Undecided;
    /// One or two elements. For a partial length: the curve, then the two points that limit the part, or the one point
    /// that limits it with the end nearest to the curve's ambiguity point. Null ones are skipped.
    std::vector<const KOVAnnSelection*> selections;
    /// A point of the dimension line; without it the line goes beside the geometry.
    std::optional<KOVMathPoint2D> position;
    /// In millimetres of the sheet, in place of a position: the line stands that far outside the element, on the side
    /// of the first selection's point.
    std::optional<double> lineShift;
    KOVDrwDimMeasuringMode measuringMode = KOVDrwDimMeasuringMode::OnElement;
    /// For a curvilinear length. One that the curve can't have gives way to one that it can.
    KOVDrwDimRepresentationMode representation = KOVDrwDimRepresentationMode::Linear;
    const KOVAnnDirection* direction = nullptr;
    /// Whether it follows generated geometry. Sketched geometry is always followed.
    bool associative = true;
    bool cumulated = false;
};

struct KOVDimSystemDefinition
{
    KOVDimSystemType type = KOVDimSystemType::Chained;
};

/// A face of a view. A failure answers nothing, and leaves its reason as the last error.
class KOVIAnnFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnFactory);

    /// An angle takes the sector between the places where its lines were picked, which is never reflex.
    virtual KOVIDrwDimDimension_var CreateDimension(const KOVDimensionDefinition& definition) = 0;
    /// Makes a system of one distance or angle that is in none.
    virtual KOVIDrwDimSystem_var CreateDimensionSystem(const KOVIDrwDimDimension_var& first,
                                                       const KOVDimSystemDefinition& definition) = 0;
    /// With one leader, which ends at `anchor`, empty texts and the contact area of the current "DatumTarget" style.
    /// Fails in a view that takes no annotation.
    virtual KOVResult CreateDatumTarget(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                        KOVIDftDatumTarget_var& target) = 0;
};
