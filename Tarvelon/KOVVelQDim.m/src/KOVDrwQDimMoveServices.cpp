/*
 * Works out where a dragged dimension goes: which angle sector or measuring mode a pointer
 * position selects, which parts follow the pointer, and where the manipulator's handles sit. The
 * sector functions share one path, a table lookup followed by a write and an update, so a sector
 * outside the table changes nothing. Geometry is computed in the view; the handle positions, and
 * the text centre when a converter is given, are then carried to the sheet. S_FALSE reports a
 * valid request that needs no change, and is kept apart from the failure codes.
 */
#include "KOVDrwQDimMoveServices.h"

#include "KOVDimServices.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "drawing/Views.h"
#include "system/Check.h"

namespace Graphics = KOVDrwDimDimensionGraphicServices;
using KOVDimServices::IsAmong;
using enum KOVDrwDimType;

namespace {

constexpr double lengthTolerance = GetDrwTolerance(KOVDrwTolerance::Length);

using SectorMap = std::array<int, KOVDimSectorCount>;
// Indexed by the present sector. Sector 1 gives 5 and 5 gives 1, so inverting twice restores the
// sector.
constexpr SectorMap complements{4, 5, 6, 7, 0, 1, 2, 3};
// Two separate cycles: 0, 3, 2, 1 and back to 0, and 4, 5, 6, 7 and back to 4. A turn never
// crosses from one half of the sectors to the other.
constexpr SectorMap rotations{3, 0, 1, 2, 5, 6, 7, 4};

std::optional<int> MapSector(const SectorMap& map, int sector)
{
    return sector >= 0 && sector < KOVDimSectorCount ? std::optional(map[sector]) : std::nullopt;
}

KOVResult ChangeSector(const KOVIDrwDimDimension_var& dimension, const SectorMap& map)
{
    const std::optional<int> sector = dimension ? MapSector(map, dimension->GetAngleSector()) : std::nullopt;
    if (!sector)
        return E_FAIL;
    dimension->SetAngleSector(*sector);
    if (const KOVISpecObject_var object = dimension)
        object->Update();
    return S_OK;
}

/// The two points of a tangent dimension are level or plumb, and would leave no band for the other direction.
KOVMathBox2D MeasuredBox(KOVDrwDimType type, KOVMathPoint2D a, KOVMathPoint2D b)
{
    const KOVMathBox2D box = KOVMathBox2D::Between(a, b);
    if (!IsAmong(type, {RadiusTangent, DiameterTangent}))
        return box;
    // The flat box grows by the measured length to both sides. Points (0,5) and (10,5) give x from
    // 0 to 10 and y from -5 to 15, so there is a vertical band to test as well.
    if (box.Width() > box.Height())
        return {{box.min.x, box.min.y - box.Width()}, {box.max.x, box.min.y + box.Width()}};
    return {{box.min.x - box.Height(), box.min.y}, {box.min.x + box.Height(), box.max.y}};
}

std::optional<KOVMathPoint2D> SecondaryPoint(const KOVIDrwDimDimension_var& dimension)
{
    switch (dimension->GetDimensionLine()->GetRepresentation()) {
    case KOVDimLineRepresentation::TwoParts:
    case KOVDimLineRepresentation::LeaderTwoParts:
        return Graphics::GetStartPointOfSecondaryPart(dimension);
    case KOVDimLineRepresentation::LeaderOnePart:
        return Graphics::GetValuePositionOnCarrierSubPart(dimension);
    default:
        return std::nullopt;
    }
}

} // namespace

namespace KOVDrwQDimMoveServices {

std::optional<int> GetComplementaryAngleSector(int sector)
{
    return MapSector(complements, sector);
}

KOVResult InvertAngleSector(const KOVIDrwDimDimension_var& dimension)
{
    return ChangeSector(dimension, complements);
}

KOVResult RotateAngleSector(const KOVIDrwDimDimension_var& dimension)
{
    return ChangeSector(dimension, rotations);
}

KOVResult UpdateAngleSectorFromPosition(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point)
{
    if (!dimension || dimension->GetDimType() != Angle)
        return E_FAIL;
    // The sign test below can tell inside from outside only while the arms enclose less than a
    // half turn.
    if (std::abs(dimension->GetValue()->GetMeasuredValue()) >= KOVPi)
        return S_FALSE;
    const auto [first, second, apex] = dimension->GetDimensionLine()->GetPoints();
    const KOVMathVector2D toPoint = point - apex;
    // Like signs mean that both arms lie on the same side of the line to the point. With arms
    // (1,0) and (0,1), the point (1,1) gives -1 and 1 and stays, while (-1,1) gives -1 and -1 and
    // turns the sector. A point on an arm gives zero and stays.
    const bool outside = toPoint.Cross(first - apex) * toPoint.Cross(second - apex) > 0;
    return outside ? RotateAngleSector(dimension) : S_FALSE;
}

KOVResult ComputeMeasuringModeFromPosition(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point,
                                           KOVDrwDimMeasuringMode& mode)
{
    if (!KOV_CHECK_HANDLE(dimension))
        return E_UNEXPECTED;
    if (IsLengthOrAngleOrRadiusDim(dimension) != KOVDimClass::Length)
        return S_FALSE;
    const auto [a, b, middle] = dimension->GetMeasuredPoints();
    const KOVMathBox2D box = MeasuredBox(dimension->GetDimType(), a, b);
    if (box.Contains(point) || a.IsNear(b))
        return S_FALSE;

    const double length = a.DistanceTo(b);
    const double along = KOVMathLine2D::Through(a, b).ParameterOf(point);
    // The order is the priority when several bands hold the point. For the third, the sum is zero
    // between the two ends and twice the overshoot beyond them: with length 10, a foot at 12 gives
    // 12 + 2 - 10 = 4. From (0,0) to (10,5), the point (12,-2) misses the first two bands and
    // falls in the third.
    const std::pair<KOVDrwDimMeasuringMode, bool> bands[] = {
        {KOVDrwDimMeasuringMode::Horizontal, box.min.x <= point.x && point.x <= box.max.x},
        {KOVDrwDimMeasuringMode::Vertical, box.min.y <= point.y && point.y <= box.max.y},
        {KOVDrwDimMeasuringMode::OnElement, std::abs(along) + std::abs(along - length) - length <= lengthTolerance},
    };
    // The present mode is kept while its own band still holds the point, even if an earlier band
    // does too. Without this the mode would flip where bands overlap.
    if (std::ranges::count(bands, std::pair(mode, true)) > 0)
        return S_FALSE;
    for (const auto& [candidate, holdsPoint] : bands) {
        if (holdsPoint) {
            mode = candidate;
            return S_OK;
        }
    }
    return S_FALSE;
}

std::optional<PartsToMove> GetPartsToMove(const KOVBaseUnknown_var& element)
{
    if (KOVIDrwDimSystem_var(element))
        return PartsToMove{.whole = true};
    const KOVIDrwDimDimension_var dimension = element;
    if (!KOV_CHECK_HANDLE(dimension))
        return std::nullopt;

    const KOVIDftDimCumulate_var cumulate = dimension;
    if (cumulate && cumulate->IsCumulated() &&
        KOVDrwPropertiesServices::GetCUMLTextReference() == KOVDimCumulTextReference::ExtensionLine)
        return PartsToMove{.whole = true};

    // The comparison below relies on the declared order of KOVDrwDimType, so a type added after
    // DiameterEdge has to be listed here to move. An empty PartsToMove means that nothing follows
    // the pointer, whereas nullopt means that the element is no usable dimension.
    const KOVDrwDimType type = dimension->GetDimType();
    // A cone's diameter moves like the others: without a part it could neither be placed nor dragged.
    if (type > DiameterEdge && !IsAmong(type, {DiameterCone, Chamfer, CircularLength, Fillet, DistanceMin}))
        return PartsToMove{};
    using enum KOVDimLineRepresentation;
    const KOVDimLineRepresentation representation = dimension->GetDimensionLine()->GetRepresentation();
    return PartsToMove{.whole = true,
                       .value = representation == Regular || representation == LeaderOnePart,
                       .secondaryPart = representation == TwoParts,
                       .leader = representation == LeaderOnePart};
}

std::optional<HandlePositions> ComputeHandlePositions(const KOVIDrwDimDimension_var& dimension,
                                                      const KOVDrwCoordConverter& converter, double handleOffset)
{
    const KOVIDrwDimDimensionMdl_var model = dimension;
    const auto textBox = Graphics::GetTextBox(dimension);
    if (!KOV_CHECK_HANDLE(model) || !KOV_CHECK(textBox))
        return std::nullopt;
    const Graphics::DimLine line = Graphics::GetDimLinePoints(dimension);
    const std::optional<KOVMathLine2D> middle = Graphics::GetDimLineMiddlePoint(dimension);
    if (!KOV_CHECK_TEXT(line.shape != KOVDimLineShape::None && middle, "Failed to get dimension line shape"))
        return std::nullopt;

    const KOVMathTransformation2D toSheet = converter.GetViewToSheetMatrix();
    const auto [baseLeft, baseRight, topLeft, topRight] = *textBox;
    // Puts the side handles at mid-height. With an identity matrix, a base line from (0,0) to
    // (10,0), a height of 4 and an offset of 2, left is (-2,2), right is (12,2) and top is (5,4).
    const KOVMathVector2D halfHeight = toSheet * (topLeft - baseLeft) / 2;

    HandlePositions positions;
    // Normalised after the transformation, so handleOffset is a length on the sheet whatever the
    // view's scale.
    positions.offset = (toSheet * (baseRight - baseLeft)).Normalized() * handleOffset;
    positions.left = toSheet * baseLeft - positions.offset + halfHeight;
    positions.right = toSheet * baseRight + positions.offset + halfHeight;
    positions.top = toSheet * KOVMidpoint(topLeft, topRight);
    positions.middle = toSheet * middle->origin;
    positions.secondary = toSheet * SecondaryPoint(dimension).value_or(KOVMathPoint2D{});
    positions.valueAxis = toSheet * model->GetValueAxes()[1];

    // Needs top and valueAxis from above: a circular line takes a perpendicular to the direction
    // between points[2] and the text's top, and the remaining shapes fall back on the value's
    // axis.
    if (line.shape == KOVDimLineShape::Straight)
        positions.lineDirection = (toSheet * (line.points[1] - line.points[0])).Normalized();
    else if (line.shape == KOVDimLineShape::Circular)
        positions.lineDirection = -(positions.top - toSheet * line.points[2]).Normalized().Perpendicular();
    else
        positions.lineDirection = positions.valueAxis;
    positions.lineNormal = positions.lineDirection.Perpendicular();
    return positions;
}

std::optional<KOVMathPoint2D> GetTextBoxCenter(const KOVIDrwDimDimension_var& dimension,
                                               const KOVDrwCoordConverter* converter)
{
    const auto box = Graphics::GetTextBox(dimension);
    if (!box)
        return std::nullopt;
    const KOVMathPoint2D centre = KOVMidpoint((*box)[0], (*box)[1]);
    return converter ? converter->ViewToSheet(centre) : centre;
}

KOVResult MoveValueAlongDimensionLine(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point)
{
    if (!KOV_CHECK_HANDLE(dimension))
        return E_UNEXPECTED;
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KOV_CHECK_TEXT(line->GetRepresentation() == KOVDimLineRepresentation::LeaderTwoParts,
                        "Can not Get Representation"))
        return E_FAIL;

    const auto [start, knee, end] = line->GetLeaderPoints();
    // The knee slides along the first part to where a parallel to the shoulder through the point
    // cuts it. Start (0,0), knee (5,5), end (9,5) and point (20,8) give the new knee (8,8). When
    // the two parts are parallel there is no cut and nothing moves.
    const std::optional<KOVMathPoint2D> newKnee = KOVMathLine2D::Through(start, knee).Intersect({point, end - knee});
    if (!KOV_CHECK_TEXT(newKnee, "CANNOT INTERSECT"))
        return E_FAIL;
    return KOV_CHECK_TEXT(dimension->Move(*newKnee, KOVDimMove::LeaderEnd), "Cannot MoveValue") ? S_OK : E_FAIL;
}

KOVResult RestoreValuePosition(const KOVIDrwDimDimension_var& dimension)
{
    if (!dimension)
        return E_FAIL;
    if (dimension->GetValuePosition().IsNear(dimension->GetDefaultValuePosition(), lengthTolerance))
        return S_FALSE;
    dimension->RestoreValuePosition();
    return S_OK;
}

} // namespace KOVDrwQDimMoveServices
