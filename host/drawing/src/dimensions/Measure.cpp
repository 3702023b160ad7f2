/*
 * Turns a definition, which is a dimension type with its picked supports and options, into a value
 * and the figure that shows it. MeasureOf picks a routine by type and number of supports, and most
 * routines end in Along, which builds a straight span and refuses one of no length. Angles and
 * cones first go through CornerOf, which finds the apex and the rays towards the picks. Curve
 * lengths are first cut down to a parameter range and then to a piece of curve. Nothing is kept
 * between calls, and an unsuitable support gives an empty result.
 */
#include "dimensions/Measure.h"

#include <algorithm>

namespace host::dimensions {
namespace {

using Type = KOVDrwDimType;
using Representation = KOVDrwDimRepresentationMode;
using Result = std::optional<Measure>;

// Affects only the polyline that is drawn for a curve other than an arc; its length is taken from
// the curve itself.
constexpr double StretchSag = 0.01;

Segment At(Point point)
{
    return {point, point};
}

// Measures the part of the link that lies along the direction, and turns the direction round if it
// leads backwards. From (0, 0) to (3, 4) with (-1, 0) imposed, the length is -3, so the value is 3
// and the direction (1, 0). Points that lie square to an imposed direction give nothing.
Result Along(Point from, Point to, std::optional<Direction> imposed)
{
    const Direction direction = imposed.value_or(to - from);
    const double length = direction.Dot(to - from);
    if (std::abs(length) < Negligible)
        return std::nullopt;
    return Measure{
        std::abs(length), Span{from, to, length > 0 ? direction : Direction(-direction)}, {At(from), At(to)}};
}

/// A radius that is drawn from the outline to an axis half-way across.
Result Halved(Result measure)
{
    // Expects a Span, as AcrossCylinder delivers; another figure would make std::get throw. The
    // second foot moves along with the end: for outlines 40 apart, the value is 20 and the foot
    // lies on the axis, no longer on the second outline.
    if (measure) {
        Span& span = std::get<Span>(measure->figure);
        measure->value /= 2;
        span.to = span.from + span.direction * measure->value;
        measure->feet[1] = At(span.to);
    }
    return measure;
}

Result StraightLength(const Definition& definition)
{
    const std::vector<Support>& supports = definition.supports;
    const std::optional<Direction>& direction = definition.direction;
    const Support& whole = supports.front();
    if (const Segment* line = whole.As<Segment>()) {
        if (supports.size() == 1)
            return Along(line->start, line->end, direction);
        if (!std::all_of(supports.begin() + 1, supports.end(), [](const Support& limit) { return limit.AsPoint(); }))
            return std::nullopt;
        // With one limit, the part runs from it to the picked end, or to the other end when
        // inverted. On a line from 0 to 100 with a limit at 30 and the pick near the start, that
        // is 30, or 70 when inverted. A second limit replaces the end, and inversion then has no
        // effect.
        const bool toStart = whole.PickedEnd().IsNear(line->start) != definition.inverted;
        const Point last = supports.size() > 2 ? line->Project(*supports[2].AsPoint())
                           : toStart           ? line->start
                                               : line->end;
        return Along(line->Project(*supports[1].AsPoint()), last, direction);
    }
    // Other curves are measured only as a whole. An arc is left to the circle and curve length
    // types.
    if (supports.size() > 1 || whole.AsPoint() || whole.As<Arc>())
        return std::nullopt;

    const Curve& curve = *whole.AsCurve();
    const auto* ellipse = whole.As<KOVMathEllipse2D>();
    // Without an imposed direction, an ellipse is measured along its major axis and another curve
    // along its chord. The extremes can lie beyond the curve's ends, so the value may exceed the
    // chord.
    const Direction along = direction.value_or(ellipse ? ellipse->majorAxis : curve.EndPoint() - curve.StartPoint());
    const auto [from, to] = Extremes(curve, along);
    return Along(from, to, along);
}

Result DistanceBetween(const Support& first, const Support& second, std::optional<Direction> direction)
{
    // The distance to a line is taken square to it, so any other direction is refused.
    for (const Support* support : {&first, &second}) {
        if (const Segment* line = support->As<Segment>()) {
            const Direction normal = line->Line().direction.Perpendicular();
            if (direction && !direction->IsParallel(normal, Negligible))
                return std::nullopt;
            // The first line's normal becomes the direction that the second line is checked
            // against, so two lines that are not parallel are refused here.
            direction = normal;
        }
    }

    std::optional<Direction> towardsFirst = direction;
    std::optional<Direction> towardsSecond = direction;
    if (!direction) {
        // With neither a line nor an imposed direction, the link between centres, or picked ends
        // where there is no centre, gives the direction. Only supports with a centre are then
        // anchored towards it.
        const Vector link = second.Centre().value_or(second.PickedEnd()) - first.Centre().value_or(first.PickedEnd());
        if (link.IsZero(Negligible))
            return std::nullopt;
        direction = link;
        towardsFirst = first.Centre() ? direction : std::nullopt;
        towardsSecond = second.Centre() ? direction : std::nullopt;
    }

    Result measure = Along(AnchorOf(first, towardsFirst), AnchorOf(second, towardsSecond), direction);
    // The whole line becomes the foot, so that the extension line can start from whichever of its
    // points is nearest to the dimension line.
    if (measure && first.As<Segment>())
        measure->feet[0] = *first.As<Segment>();
    if (measure && second.As<Segment>())
        measure->feet[1] = *second.As<Segment>();
    for (std::size_t side = 0; measure && side < 2; ++side) {
        const Arc* circle = (side == 0 ? first : second).As<Arc>();
        // Only a foot at the centre needs the hole; one on the outline is already outside the
        // circle. The branch ends stay empty here.
        if (circle && measure->feet[side].start.IsNear(circle->centre, Negligible) &&
            measure->feet[side].end.IsNear(circle->centre, Negligible))
            measure->holes[side] = Hole{*circle, {}};
    }
    return measure;
}

Result GapBetween(const Support& first, const Support& second, std::optional<Direction> direction)
{
    const Arc* a = first.As<Arc>();
    const Arc* b = second.As<Arc>();
    if (!a || !b || !a->centre.IsNear(b->centre, Negligible))
        return std::nullopt;

    const Vector picked = first.pick - a->centre;
    Direction radial = direction.value_or(picked);
    // The gap is shown on the side where the first circle was picked, even if the imposed
    // direction points away from it. Radii 20 and 35 give 15 in either order, since Along takes
    // care of the sign.
    if (radial.Dot(picked) < 0)
        radial = -radial;
    return Along(a->centre + radial * a->radius, a->centre + radial * b->radius, radial);
}

/// The two lines of an angle as rays from the apex, the second less than half a turn on from the first.
struct Corner
{
    Point apex;
    Direction first;
    Direction second;
    /// The second line was picked on the other side of the apex.
    bool secondReversed = false;
};

Direction RayTowardsPick(const Support& support, Point apex)
{
    const Segment& line = *support.As<Segment>();
    const Direction direction = line.Line().direction;
    double side = direction.Dot(line.Project(support.pick) - apex);
    // A pick that projects onto the apex shows no side, so the middle of the line decides.
    if (std::abs(side) < Negligible)
        side = direction.Dot(KOVMidpoint(line.start, line.end) - apex);
    return side < 0 ? Direction(-direction) : direction;
}

std::optional<Corner> CornerOf(const Support& first, const Support& second)
{
    if (!first.As<Segment>() || !second.As<Segment>())
        return std::nullopt;
    // The lines are extended without end, so the apex may lie off both segments. Parallel lines
    // have none.
    const std::optional<Point> apex = first.As<Segment>()->Line().Intersect(second.As<Segment>()->Line(), Negligible);
    if (!apex)
        return std::nullopt;

    const Direction a = RayTowardsPick(first, *apex);
    const Direction b = RayTowardsPick(second, *apex);
    // Turning the second ray round keeps the step from first to second counter-clockwise. With the
    // first at 0 degrees and the second picked at -60, the second becomes 120 and the corner is
    // marked as reversed.
    const bool reversed = a.Cross(b) < 0;
    return Corner{*apex, a, reversed ? Direction(-b) : b, reversed};
}

Result AngleBetween(const Support& first, const Support& second, int sector)
{
    const std::optional<Corner> corner = CornerOf(first, second);
    if (!corner)
        return std::nullopt;

    // Sector 0 uses both rays as they are, 1 reverses the first, 2 both and 3 the second, which
    // goes once round the apex. Rays at 0 and 60 degrees give 60, 120, 60 and 120.
    const int quadrant = sector % KOVDimFirstReflexSector;
    const Vector from = corner->first * (quadrant == 1 || quadrant == 2 ? -1 : 1);
    const Vector to = corner->second * (quadrant >= 2 ? -1 : 1);
    double sweep = from.GetAngleTo(to);
    // The reflex sector has the same sides but is swept the other way round: 60 degrees become
    // -300, with a value of 300.
    if (sector >= KOVDimFirstReflexSector)
        sweep -= std::copysign(KOVTwoPi, sweep);
    return Measure{
        std::abs(sweep), Sector{corner->apex, from.Angle(), sweep}, {*first.As<Segment>(), *second.As<Segment>()}};
}

/// Across a cone, at the picked end of its first outline.
Result AcrossCone(const Support& first, const Support& second)
{
    const std::optional<Corner> corner = CornerOf(first, second);
    if (!corner)
        return std::nullopt;

    const Point from = first.PickedEnd();
    // Both ends are equally far from the apex, which makes the chord square to the cone's axis.
    // Ends 50 from the apex on outlines 60 degrees apart give a diameter of 50.
    const Point to = corner->apex + RayTowardsPick(second, corner->apex) * corner->apex.DistanceTo(from);
    // The second outline may be too short to reach the matching point, and the diameter would then
    // end in empty space.
    if (second.As<Segment>()->DistanceTo(to) > Negligible)
        return std::nullopt;
    return Along(from, to, std::nullopt);
}

/// A generated line that stands for a thread is its axis.
Result AcrossThread(const Segment& axis, std::optional<double> diameter)
{
    if (!diameter || axis.Length() < Negligible)
        return std::nullopt;
    const Point middle = KOVMidpoint(axis.start, axis.end);
    const Vector half = Direction(axis.end - axis.start).Perpendicular() * (*diameter / 2);
    return Along(middle - half, middle + half, std::nullopt);
}

Result AcrossCylinder(const Support& first, const Support& second)
{
    return first.As<Segment>() && second.As<Segment>() ? DistanceBetween(first, second, std::nullopt) : std::nullopt;
}

Result OfCircle(const Support& support, Type type, std::optional<Direction> direction)
{
    const Arc* arc = support.As<Arc>();
    if (!arc || arc->radius < Negligible)
        return std::nullopt;

    if (type == Type::RadiusTangent || type == Type::DiameterTangent) {
        if (!direction)
            return std::nullopt;
        // The radius points to the picked side of the centre, whichever way the imposed direction
        // leads. The span starts there on the outline and ends at the centre or on the opposite
        // side.
        const Vector radius = *direction * std::copysign(arc->radius, direction->Dot(support.pick - arc->centre));
        return Along(arc->centre + radius, type == Type::RadiusTangent ? arc->centre : arc->centre - radius, direction);
    }
    // A full circle rounds no corner, so it can't be a fillet.
    if (type == Type::Fillet && arc->IsFull())
        return std::nullopt;

    const bool diameter = type == Type::DiameterCenter;
    return Measure{diameter ? 2 * arc->radius : arc->radius, Round{*arc, diameter}, {}};
}

/// The measured part of a curve, as increasing parameters. It wraps around the start of a closed curve when `to` is
/// the smaller.
struct Range
{
    double from = 0;
    double to = 0;
};

double LengthOf(const Curve& curve, Range range)
{
    const double between = curve.Length(range.from, range.to);
    // On a closed curve 100 long, a range from 80 to 10 along it has 70 between its limits, so the
    // wrapped part measures 30.
    return range.from <= range.to ? between : curve.Length() - between;
}

std::optional<Range> MeasuredRange(const Definition& definition)
{
    const std::vector<Support>& supports = definition.supports;
    const Curve& curve = *supports.front().AsCurve();
    std::vector<double> limits;
    for (size_t i = 1; i < supports.size(); ++i) {
        if (!supports[i].AsPoint())
            return std::nullopt;
        limits.push_back(curve.Project(*supports[i].AsPoint()).parameter);
    }

    const Range whole{curve.StartParameter(), curve.EndParameter()};
    if (limits.size() == 1) {
        // The limit to the picked end, or to the other end when inverted. This never wraps.
        const bool fromStart = supports.front().PickedEnd().IsNear(curve.StartPoint()) != definition.inverted;
        return fromStart ? Range{whole.from, limits[0]} : Range{limits[0], whole.to};
    }

    const Range range = limits.empty() ? whole : Range{std::ranges::min(limits), std::ranges::max(limits)};
    // Two limits split a closed curve in two, and the shorter part is measured unless inversion
    // asks for the other.
    const bool restIsShorter = curve.IsClosed() && !limits.empty() && 2 * LengthOf(curve, range) > curve.Length();
    // The rest of an open curve would be two separate pieces. An arc is exempt, because its rest
    // can run on round its circle.
    if (definition.inverted && !curve.IsClosed() && !curve.As<Arc>())
        return std::nullopt;
    if (definition.inverted && limits.empty() && curve.IsClosed())
        return std::nullopt;
    return restIsShorter != definition.inverted ? Range{range.to, range.from} : range;
}

Curve PartOf(const Curve& curve, Range range)
{
    const bool wraps = range.from > range.to;
    // An arc's parameters are angles, so a wrapped range needs a full turn added. The rest of an
    // arc from 0 to 90 degrees is the range 90 to 0, with a sweep of 270.
    if (const Arc* arc = curve.As<Arc>())
        return Arc{arc->centre, arc->radius, range.from, range.to - range.from + (wraps ? KOVTwoPi : 0)};

    std::vector<Point> points;
    const auto append = [&](double from, double to) {
        // A limit exactly at the curve's start or end leaves one side of the wrap empty, and that
        // side is skipped. The point where the two sides meet is added only once.
        if (from < to)
            for (const Point point : curve.Trimmed(from, to).Tessellate(StretchSag))
                if (points.empty() || !point.IsNear(points.back(), Negligible))
                    points.push_back(point);
    };
    append(range.from, wraps ? curve.EndParameter() : range.to);
    if (wraps)
        append(curve.StartParameter(), range.to);
    return KOVMathPolyline2D{std::move(points)};
}

Result AlongCurve(const Definition& definition)
{
    const Support& support = definition.supports.front();
    // Arcs belong to the circular length and all other curves to the curvilinear one, so a type
    // that doesn't match its curve is refused.
    if (support.AsPoint() || support.As<Segment>() ||
        !support.As<Arc>() != (definition.type == Type::CurvilinearLength))
        return std::nullopt;
    const std::optional<Range> range = MeasuredRange(definition);
    if (!range || range->from == range->to)
        return std::nullopt;

    const Curve part = PartOf(*support.AsCurve(), *range);
    // An arc is measured by its part, because the rest of an open arc lies outside the curve,
    // where LengthOf can't count it.
    const double length = part.As<Arc>() ? part.Length() : LengthOf(*support.AsCurve(), *range);
    if (length < 2 * Negligible)
        return std::nullopt;

    const Representation representation = definition.representation;
    if (representation == Representation::Parallel || representation == Representation::Offset)
        return Measure{length,
                       Stretch{part, representation == Representation::Parallel},
                       {At(part.StartPoint()), At(part.EndPoint())}};

    std::optional<Direction> direction = definition.direction;
    // These two representations override the direction of the measuring mode.
    if (representation == Representation::Horizontal)
        direction = Direction(1, 0);
    else if (representation == Representation::Vertical)
        direction = Direction(0, 1);
    Result measure = Along(part.StartPoint(), part.EndPoint(), direction);
    // The line is drawn straight between the ends but states the length along the curve: a half
    // circle of radius 10 shows 31.4 over a span of 20.
    if (measure)
        measure->value = length;
    return measure;
}

/// Of the chamfer line's two ends, the one nearer to the line comes first.
std::array<Point, 2> EndsTowards(const Segment& chamfer, const KOVMathLine2D& line)
{
    if (line.DistanceTo(chamfer.end) < line.DistanceTo(chamfer.start))
        return {chamfer.end, chamfer.start};
    return {chamfer.start, chamfer.end};
}

/// The chamfer line, then one or two base lines. Its figure runs along the chamfer, from its end on the first base.
Result OfChamfer(const std::vector<Support>& supports)
{
    const Segment* chamfer = supports[0].As<Segment>();
    const Segment* base1 = supports[1].As<Segment>();
    const Segment* base2 = supports.size() > 2 ? supports[2].As<Segment>() : nullptr;
    if (!chamfer || !base1 || (supports.size() > 2 && !base2) || chamfer->Length() < Negligible)
        return std::nullopt;

    const KOVMathLine2D along = chamfer->Line();
    const KOVMathLine2D first = base1->Line();
    if (along.direction.IsParallel(first.direction, Negligible))
        return std::nullopt;
    const auto [from, to] = EndsTowards(*chamfer, first);

    ChamferMeasure values;
    double across = std::abs(along.direction.Dot(first.direction));
    // Rounding can push the cosine of unit vectors just above 1, where acos has no result.
    values.angle = std::acos(std::min(1.0, across));
    if (base2) {
        const KOVMathLine2D second = base2->Line();
        const std::optional<Point> corner = first.Intersect(second, Negligible);
        const std::optional<Point> onFirst = along.Intersect(first, Negligible);
        const std::optional<Point> onSecond = along.Intersect(second, Negligible);
        if (!corner || !onFirst || !onSecond)
            return std::nullopt;
        // With two bases, each length runs from their corner to where the extended chamfer meets
        // that base, so the bases needn't be square to each other.
        values.lengths = {corner->DistanceTo(*onFirst), corner->DistanceTo(*onSecond)};
    } else {
        const Vector extent = chamfer->end - chamfer->start;
        // With one base, the second is taken as square to it. A chamfer from (0, 0) to (3, 4) on a
        // horizontal base has lengths 3 and 4 and an angle of 53.1 degrees.
        values.lengths = {std::abs(first.direction.Dot(extent)), std::abs(first.direction.Cross(extent))};
    }
    if (values.lengths[0] < Negligible || values.lengths[1] < Negligible)
        return std::nullopt;

    Result measure = Along(from, to, std::nullopt);
    if (measure) {
        // Along has put in the chamfer's own length, 5 in that example; the dimension states the
        // first length, 3.
        measure->value = values.lengths[0];
        measure->chamfer = values;
    }
    return measure;
}

Result OfOne(const Support& support, const Definition& definition)
{
    const Segment* line = support.As<Segment>();
    switch (definition.type) {
    case Type::Distance:
        return line ? Along(line->start, line->end, definition.direction) : std::nullopt;
    case Type::DiameterEdge:
        return line ? Along(line->start, line->end, std::nullopt) : std::nullopt;
    case Type::DiameterCylinder:
        // A single line is a cylinder only as the axis of a thread, which carries its diameter
        // with it.
        return line ? AcrossThread(*line, support.threadDiameter) : std::nullopt;
    case Type::RadiusEdge:
        // Half the edge, from the picked end to its middle.
        return line ? Along(support.PickedEnd(), KOVMidpoint(line->start, line->end), std::nullopt) : std::nullopt;
    case Type::RadiusCenter:
    case Type::RadiusTangent:
    case Type::DiameterCenter:
    case Type::DiameterTangent:
    case Type::Fillet:
        return OfCircle(support, definition.type, definition.direction);
    default:
        return std::nullopt;
    }
}

Result OfTwo(const Support& first, const Support& second, const Definition& definition)
{
    switch (definition.type) {
    case Type::Distance:
        return DistanceBetween(first, second, definition.direction);
    case Type::DistanceOffset:
        return GapBetween(first, second, definition.direction);
    case Type::Angle:
        return AngleBetween(first, second, definition.sector);
    case Type::DiameterCylinder:
        return AcrossCylinder(first, second);
    case Type::RadiusCylinder:
        return Halved(AcrossCylinder(first, second));
    case Type::DiameterCone:
        return AcrossCone(first, second);
    // The shortest link sets its own direction, so an imposed one is ignored.
    case Type::DistanceMin: {
        const Segment link = ShortestLink(first, second);
        return Along(link.start, link.end, std::nullopt);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Measure> MeasureOf(const Definition& definition)
{
    const std::vector<Support>& supports = definition.supports;
    // The routines below take the first support without asking, so an empty list must stop here.
    if (supports.empty())
        return std::nullopt;
    // Curve lengths, chamfers and lengths come first because they count their supports in their
    // own way; the remaining types take one or two.
    if (IsCurvilinear(definition.type))
        return AlongCurve(definition);
    if (definition.type == Type::Chamfer)
        return supports.size() == 2 || supports.size() == 3 ? OfChamfer(supports) : std::nullopt;
    if (definition.type == Type::Length)
        return StraightLength(definition);
    if (supports.size() == 1)
        return OfOne(supports[0], definition);
    return supports.size() == 2 ? OfTwo(supports[0], supports[1], definition) : std::nullopt;
}

int PickedSector(const Support& first, const Support& second)
{
    const std::optional<Corner> corner = CornerOf(first, second);
    // A reversed second ray is undone by the last sector before the reflex ones, which reverses it
    // again: the pick at -60 degrees is measured as 60. Lines without a corner also give 0.
    return corner && corner->secondReversed ? KOVDimFirstReflexSector - 1 : 0;
}

} // namespace host::dimensions
