/*
 * Answers questions about a dimension that is known only by its interface handle, and passes a few
 * changes on to it. The type tests go through TypeOf, while whatever depends on the drawn result
 * goes through Dimension::From to the state that Shown returns, either its layout or its subject.
 * Leaders, overruns and blankings are read from the dimension line and extension line objects
 * instead. An empty handle gets a neutral answer such as false, an empty optional or a default
 * value. The questions about possible modes and inversion are settled by trying the change on a
 * copy of the subject, so they follow the same rules as the change itself.
 */
#include "dimensions/Dimension.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionServices.h"
#include "drawing/Generated.h"
#include "drawing/GenerativeView.h"
#include "system/Environment.h"

#include <algorithm>

using namespace host::dimensions;

namespace {

using Type = KOVDrwDimType;

// An empty handle counts as Undecided, which lets the tests below compare types without checking
// the handle first.
Type TypeOf(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? dimension->GetDimType() : Type::Undecided;
}

// The pointer leads into the state that the dimension itself holds, so use it at once and don't
// keep it across a change of the dimension.
const Layout* LayoutOf(const KOVIDrwDimDimension_var& handle)
{
    const Dimension* dimension = Dimension::From(handle);
    return dimension ? &dimension->Shown().layout : nullptr;
}

KOVDimLineRepresentation RepresentationOf(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? dimension->GetDimensionLine()->GetRepresentation() : KOVDimLineRepresentation::Regular;
}

// The order of the tests matters: the centre is ruled out first, then the ends, and what remains
// is a place along the curve. The top of a half circle, for instance, is neither its centre nor an
// end and becomes Tangency.
KOVAnnAssociativity AssociativityOf(const Support& support, Point anchor)
{
    if (support.Centre() == anchor)
        return KOVAnnAssociativity::Centre;
    const Curve* curve = support.AsCurve();
    // A support without a curve is a point, which counts as an extremity. The start of a closed
    // curve is not an end, so an anchor there is a Tangency.
    const bool atEnd =
        !curve || (!curve->IsClosed() && (curve->StartPoint().IsNear(anchor) || curve->EndPoint().IsNear(anchor)));
    return atEnd ? KOVAnnAssociativity::Extremity : KOVAnnAssociativity::Tangency;
}

} // namespace

bool IsDistanceLengthDim(const KOVIDrwDimDimension_var& dimension)
{
    const Type type = TypeOf(dimension);
    // The first comparison relies on the order in which KOVDrwDimType declares its values: a new
    // type placed before Length would count as a distance or length here.
    return type <= Type::Length || type == Type::DistanceMin || IsCurvilinear(type);
}

bool IsAngleDim(const KOVIDrwDimDimension_var& dimension)
{
    return IsAngle(TypeOf(dimension));
}

bool IsRadiusDim(const KOVIDrwDimDimension_var& dimension)
{
    return IsRadius(TypeOf(dimension));
}

bool IsDiameterDim(const KOVIDrwDimDimension_var& dimension)
{
    return IsDiameter(TypeOf(dimension));
}

bool IsChamferDim(const KOVIDrwDimDimension_var& dimension)
{
    return TypeOf(dimension) == KOVDrwDimType::Chamfer;
}

// Length is the answer for whatever isn't an angle, so it doesn't prove that a length is measured.
KOVDimClass IsLengthOrAngleDim(const KOVIDrwDimDimension_var& dimension)
{
    return IsAngleDim(dimension) ? KOVDimClass::Angle : KOVDimClass::Length;
}

KOVDimClass IsLengthOrAngleOrRadiusDim(const KOVIDrwDimDimension_var& handle)
{
    // The figure that was really measured decides before the type does. A handle that yields no
    // Dimension, or a figure of another kind, falls through to the test by type.
    const Dimension* dimension = Dimension::From(handle);
    if (dimension && std::holds_alternative<Round>(dimension->Shown().measure.figure))
        return KOVDimClass::Radius;
    if (dimension && std::holds_alternative<Stretch>(dimension->Shown().measure.figure))
        return KOVDimClass::Curve;
    return IsLengthOrAngleDim(handle);
}

bool IsCtrOneSymbolDim(const KOVIDrwDimDimension_var& dimension)
{
    const Type type = TypeOf(dimension);
    // The dimension line is asked only once the type is known to be DiameterCenter, which an empty
    // handle can't have, so the handle needs no check of its own.
    return type == Type::RadiusCenter || type == Type::Fillet ||
           (type == Type::DiameterCenter && dimension->GetDimensionLine()->GetSymbolCount() == KOVDimSymbolCount::One);
}

bool CanBeHalfDim(const KOVIDrwDimDimension_var& handle)
{
    const Type type = TypeOf(handle);
    const Dimension* dimension = Dimension::From(handle);
    // Twice a reflex angle would be more than a full turn.
    const bool plainAngle = type == Type::Angle && handle->GetAngleSector() < KOVDimFirstReflexSector;
    // A half dimension needs two measured elements, one on either side of the middle, and must not
    // be part of a cumulated row.
    return dimension && (type == Type::Distance || plainAngle || type == Type::DiameterCylinder) &&
           dimension->GetMeasuredElements().size() == 2 && !dimension->IsCumulated();
}

KOVDimPickCode DecodeAnndSelection(int subElement)
{
    return static_cast<KOVDimPickCode>(subElement);
}

// A dimension can drive the geometry only if it has a known constraint type and its elements can
// be moved by a constraint.
bool KOVAnnDrivingDimServices::CanDrive(const KOVIDrwDimDimension_var& handle)
{
    const Dimension* dimension = Dimension::From(handle);
    if (!dimension || dimension->GetCstType() == KOVCstType::Unknown)
        return false;
    const std::vector<KOVBaseUnknown_var> elements = dimension->GetMeasuredElements();
    // A Length drives only when it measures a single line. The length of another curve, or one
    // taken between two elements, is refused.
    if (dimension->GetDimType() == Type::Length && (elements.size() > 1 || !KOVAnn2DGeometry::Of(elements[0]).AsLine()))
        return false;
    // One deleted or generated element is enough to refuse, since generated geometry follows its
    // view and not a constraint.
    return std::ranges::all_of(
        elements, [](const KOVBaseUnknown_var& element) { return element.IsAlive() && !KOVIDrawItem_var(element); });
}

namespace KOVDrwDimServices {

KOVIDrwDimSystem_var DimensionInASystem(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDftElementInSystem_var member = dimension;
    return member ? member->GetSystem() : nullptr;
}

// Normally gives the single point that the pick designates. Only a Distance between two selections
// offers the full list of candidates, because there the user can choose where it is attached.
std::vector<KOVAnnAnchor> GetListOfAnchorPoint(const KOVAnnSelection& selection, KOVDrwDimType type, int selectionCount,
                                               std::optional<KOVMathVector2D> direction)
{
    if (selection.Get2DType() == KOVAnn2DType::Unknown)
        return {};
    // Subject::Of raises an error for geometry that has no shape; a selection of unknown kind has
    // already been answered with an empty list.
    const Support support = Subject::Of({&selection}).definition.supports.front();

    std::vector<Point> points{AnchorOf(support, std::nullopt)};
    // A zero vector has no direction, so it is treated like a missing one and only the centre, the
    // ends or the pick can be offered.
    if (type == Type::Distance && selectionCount == 2)
        points = AnchorCandidates(support, direction && !direction->IsZero() ? std::optional<Direction>(*direction)
                                                                             : std::nullopt);

    std::vector<KOVAnnAnchor> anchors;
    const KOVIView_var brokenView = selection.GetType() == KOVAnnType::Linked ? selection.GetView() : nullptr;
    // The associativity is judged with the point as it was found on the support. The point after
    // unbreaking may lie elsewhere and would no longer match the centre or an end.
    for (const Point point : points)
        anchors.push_back({GetPointInUnbreakView(brokenView, point).value_or(point), AssociativityOf(support, point)});
    return anchors;
}

std::optional<std::array<KOVMathPoint2D, 2>> GetCurvesExtremitiesForPartialDim(const KOVAnnSelection& selection)
{
    // A closed curve has no two ends between which a part could be measured, so it gives nothing.
    const std::optional<Curve> curve = selection.GetKOVGeom();
    if (!curve || curve->IsClosed())
        return std::nullopt;
    return std::array{curve->StartPoint(), curve->EndPoint()};
}

bool IsInvertPartialDimPossible(const KOVIDrwDimDimension_var& handle)
{
    const Dimension* dimension = Dimension::From(handle);
    // Makes the inverted subject and throws it away, so the answer agrees with what
    // InvertPartialDim would hand to Redefine.
    return dimension && dimension->Shown().subject.Inverted();
}

bool InvertPartialDim(const KOVIDrwDimDimension_var& handle)
{
    Dimension* dimension = Dimension::From(handle);
    return dimension && dimension->Redefine(dimension->Shown().subject.Inverted());
}

std::optional<PossibleModes> GetListOfPossibleMeasureModesAndRepModes(const KOVIDrwDimDimension_var& handle)
{
    const Dimension* dimension = Dimension::From(handle);
    if (!dimension)
        return std::nullopt;

    const Subject& subject = dimension->Shown().subject;
    PossibleModes possible{{}, subject.PossibleRepresentations()};
    using enum KOVDrwDimMeasuringMode;
    // A mode is listed if Subject::As accepts it with the present type. The present representation
    // is passed along because a curvilinear type is refused without one; for other types As
    // replaces it. OnElement imposes no direction, whereas Horizontal and Vertical need a type
    // that takes one.
    for (const KOVDrwDimMeasuringMode mode : {OnElement, Horizontal, Vertical})
        if (subject.As(subject.definition.type, {mode, subject.orientation.representation, {}, 0}))
            possible.measuringModes.push_back(mode);
    return possible;
}

} // namespace KOVDrwDimServices

namespace KOVDrwDimDimensionGraphicServices {

std::optional<std::array<KOVMathPoint2D, 4>> GetTextBox(const KOVIDrwDimDimension_var& dimension)
{
    const Layout* layout = LayoutOf(dimension);
    return layout ? std::optional(layout->textBox) : std::nullopt;
}

DimLine GetDimLinePoints(const KOVIDrwDimDimension_var& dimension)
{
    const Layout* layout = LayoutOf(dimension);
    return layout ? DimLine{layout->points, layout->track.Shape()} : DimLine{};
}

std::optional<KOVMathLine2D> GetDimLineMiddlePoint(const KOVIDrwDimDimension_var& dimension)
{
    const Layout* layout = LayoutOf(dimension);
    return layout ? std::optional(layout->track.Middle()) : std::nullopt;
}

std::optional<std::array<KOVMathPoint2D, 2>> GetMainLeaderPartExtremities(const KOVIDrwDimDimension_var& dimension)
{
    // An empty handle counts as Regular, so HasLeader has to stay false for Regular: the next line
    // uses the handle without a check.
    if (!HasLeader(RepresentationOf(dimension)))
        return std::nullopt;
    const KOVDimPoints leader = dimension->GetDimensionLine()->GetLeaderPoints();
    return std::array{leader[0], leader[1]};
}

std::optional<KOVMathPoint2D> GetStartPointOfSecondaryPart(const KOVIDrwDimDimension_var& dimension)
{
    const KOVDimLineRepresentation representation = RepresentationOf(dimension);
    if (representation != KOVDimLineRepresentation::TwoParts &&
        representation != KOVDimLineRepresentation::LeaderTwoParts)
        return std::nullopt;
    // The second leader point is where the main part stops and the secondary part starts, the same
    // point that GetMainLeaderPartExtremities returns last.
    return dimension->GetDimensionLine()->GetLeaderPoints()[1];
}

std::optional<KOVMathPoint2D> GetValuePositionOnCarrierSubPart(const KOVIDrwDimDimension_var& dimension)
{
    const Layout* layout = LayoutOf(dimension);
    return layout ? std::optional(layout->valueAnchor) : std::nullopt;
}

std::optional<KOVDimSides> GetExtLineVisualOverruns(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? std::optional(dimension->GetExtensionLine()->GetOverruns()) : std::nullopt;
}

void SetExtLineVisualOverruns(const KOVIDrwDimDimension_var& dimension, KOVDimSides overruns)
{
    // An empty handle is ignored silently, and the caller isn't told that nothing was set.
    if (dimension)
        dimension->GetExtensionLine()->SetOverruns(overruns);
}

std::optional<KOVDimSides> GetExtLineVisualBlankings(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? std::optional(dimension->GetExtensionLine()->GetBlankings()) : std::nullopt;
}

void SetExtLineVisualBlankings(const KOVIDrwDimDimension_var& dimension, KOVDimSides blankings)
{
    if (dimension)
        dimension->GetExtensionLine()->SetBlankings(blankings);
}

} // namespace KOVDrwDimDimensionGraphicServices

bool KOVDrwDimServices::CheckVariableActivation(const char* name)
{
    // A null name is answered with false before the environment is asked.
    return name && KOVGetEnv(name);
}

// On failure none of the three outputs is touched, so the caller's values survive.
KOVResult KOVDrwDimServices::GetThreadKeyOrDescriptionFrom3DSpec(const KOVISpecObject_var& specification,
                                                                 KOVUnicodeString& prefix,
                                                                 KOVUnicodeString& description, bool& showDescription)
{
    const KOVIThreadSpecification_var thread = specification;
    if (!thread.IsAlive())
        return E_FAIL;
    // An empty designation leaves the caller's prefix as it was, unlike the description and its
    // flag, which are overwritten on each success.
    if (const KOVUnicodeString designation = thread->GetDesignation(); !designation.empty())
        prefix = designation;
    description = thread->GetDescription();
    showDescription = thread->IsDescriptionShown();
    return S_OK;
}
