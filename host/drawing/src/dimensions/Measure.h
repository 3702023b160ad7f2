#pragma once

#include "dimensions/Support.h"
#include "drawing/DimensionTypes.h"

namespace host::dimensions {

/// All that decides a dimension's value.
struct Definition
{
    KOVDrwDimType type = KOVDrwDimType::Undecided;
    /// One or two; or, for a partial length, the curve and its one or two limits.
    std::vector<Support> supports;
    /// Imposed by the measuring mode.
    std::optional<Direction> direction;
    KOVDrwDimRepresentationMode representation = KOVDrwDimRepresentationMode::Linear;
    int sector = 0;
    /// The rest of the curve is measured instead of the part.
    bool inverted = false;

    bool operator==(const Definition&) const = default;
};

/// Between two points, along a direction that leads from the first towards the second.
struct Span
{
    Point from;
    Point to;
    Direction direction;
};

/// From the first side to the second; a clockwise sweep is negative.
struct Sector
{
    Point apex;
    double startAngle = 0;
    double sweep = 0;
};

/// A radius or a diameter through the centre.
struct Round
{
    Arc arc;
    bool diameter = false;
};

/// A piece of curve that the dimension line follows: an arc or a polyline.
struct Stretch
{
    Curve curve;
    /// At a constant distance; otherwise as a shifted copy.
    bool parallel = true;
};

/// What a chamfer measures besides its value, which is its first length.
struct ChamferMeasure
{
    std::array<double, 2> lengths{};
    /// In radians.
    double angle = 0;
};

/// A circle from whose centre an extension line starts. The line keeps out of it: it carries on the straight branch of
/// a center line that it prolongs from where the branch ends, and otherwise starts outside the circle.
struct Hole
{
    Arc circle;
    /// Where the straight branches of the circle's center lines end.
    std::vector<Point> branchEnds;
};

/// A dimension's value and the figure that shows it, wherever its line is put.
struct Measure
{
    /// In the view's units, or radians.
    double value = 0;
    std::variant<Span, Sector, Round, Stretch> figure;
    /// What each extension line starts from, at its nearest point.
    std::array<Segment, 2> feet;
    /// Of a foot at a circle's centre.
    std::array<std::optional<Hole>, 2> holes;
    std::optional<ChamferMeasure> chamfer;
};

/// Nothing when the supports have no such dimension, or it would be zero.
std::optional<Measure> MeasureOf(const Definition& definition);

/// The sector between the places where the two lines were picked. It is never reflex.
int PickedSector(const Support& first, const Support& second);

constexpr bool IsCurvilinear(KOVDrwDimType type)
{
    return type == KOVDrwDimType::CurvilinearLength || type == KOVDrwDimType::CircularLength;
}

/// Whether the measuring mode has a say in the value.
constexpr bool TakesDirection(KOVDrwDimType type)
{
    using enum KOVDrwDimType;
    return type == Distance || type == DistanceOffset || type == Length || type == RadiusTangent ||
           type == DiameterTangent;
}

} // namespace host::dimensions
