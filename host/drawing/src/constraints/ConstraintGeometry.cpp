/*
 * Decides which constraint types fit one, two or three elements, and moves geometry so that a
 * chosen constraint holds. Elements are resolved with KOVSupportOf and reduced to a CstShape; the
 * tables ForOne, ForTwo and ForThree then answer both the query about elements and the texts of
 * KOVCstTypeSuits. ApplyConstraint picks which element stays and which follows, Apply works out
 * the new place, and Mover writes it. A combination of shapes that Apply has no case for is left
 * as it is.
 */
#include "ConstraintGeometry.h"

#include "drawing/ConstructionLines.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "visualisation/PathObject.h"

#include <algorithm>
#include <cmath>

namespace host {

// The order of the tests matters for an element that answers to several interfaces: the general
// curve comes last so that a line or a circle is not taken for OtherCurve. A connector is itself a
// PUXCurve2D, which is why callers here resolve it to its support first.
CstShape ShapeOf(const KOVBaseUnknown_var& element)
{
    if (!element.IsAlive())
        return CstShape::None;
    if (PUXPoint2D_var(element))
        return CstShape::Point;
    if (PUXLine2D_var(element))
        return CstShape::Line;
    if (PUXCircle2D_var(element))
        return CstShape::Circle;
    if (PUXCurve2D_var(element))
        return CstShape::OtherCurve;
    return CstShape::None;
}

namespace {

using T = KOVCstType;

std::vector<KOVCstType> ForOne(CstShape shape)
{
    switch (shape) {
    case CstShape::Point:
        return {T::Fix};
    case CstShape::Line:
        return {T::Length, T::Horizontal, T::Vertical, T::Fix};
    case CstShape::Circle:
        return {T::Radius, T::Fix};
    case CstShape::OtherCurve:
        return {T::Fix};
    case CstShape::None:
        break;
    }
    return {};
}

std::vector<KOVCstType> ForTwo(CstShape first, CstShape second)
{
    // Matches the pair in either order, so circle and line get the same list as line and circle.
    // KOVCstTypeSuits relies on this when it visits each pair only once.
    const auto is = [&](CstShape a, CstShape b) { return (first == a && second == b) || (first == b && second == a); };
    if (is(CstShape::Line, CstShape::Line))
        return {T::Distance, T::Angle, T::Parallelism, T::Perpendicularity, T::On, T::Equal};
    if (is(CstShape::Line, CstShape::Circle))
        return {T::Distance, T::Tangency};
    if (is(CstShape::Circle, CstShape::Circle))
        return {T::Distance, T::Concentricity, T::Tangency, T::Equal};
    if (is(CstShape::Point, CstShape::Line))
        return {T::Distance, T::On, T::Midpoint};
    if (is(CstShape::Point, CstShape::Circle))
        return {T::Distance, T::Concentricity, T::On};
    if (is(CstShape::Point, CstShape::Point))
        return {T::Distance, T::On, T::Horizontal, T::Vertical};
    // No tangency, nor anything else that would move a spline or an ellipse.
    if (first != CstShape::None && second != CstShape::None)
        return {T::Distance};
    return {};
}

/// Symmetry: two points, lines or circles about a line.
std::vector<KOVCstType> ForThree(CstShape first, CstShape second, CstShape third)
{
    // The axis must come last: point, point, line gives Symmetry, but line, point, point gives
    // nothing. Three lines qualify, with the third as the axis.
    if (third == CstShape::Line && first == second && first != CstShape::OtherCurve && first != CstShape::None)
        return {T::Symmetry};
    return {};
}

// None is left out because no type suits it. The order here is also the order of the texts that
// KOVCstTypeSuits returns.
constexpr CstShape shapes[] = {CstShape::Point, CstShape::Line, CstShape::Circle, CstShape::OtherCurve};

bool Suits(const std::vector<KOVCstType>& types, KOVCstType type)
{
    return std::ranges::find(types, type) != types.end();
}

/// "a point", "two lines"; "an ellipse or a spline" for any other curve.
std::string Shape(CstShape shape, bool two = false)
{
    switch (shape) {
    case CstShape::Point:
        return two ? "two points" : "a point";
    case CstShape::Line:
        return two ? "two lines" : "a line";
    case CstShape::Circle:
        return two ? "two circles" : "a circle";
    case CstShape::OtherCurve:
    case CstShape::None:
        break;
    }
    return two ? "two ellipses or splines" : "an ellipse or a spline";
}

/// The segment turned about its midpoint onto the direction, in the sense nearer to its own.
KOVMathSegment2D TurnedOnto(const KOVMathSegment2D& segment, KOVMathVector2D direction)
{
    const KOVMathVector2D own = segment.end - segment.start;
    // Keeps start and end from trading places. For a segment from (0, 0) to (4, 0) and the
    // direction (-1, 1) the dot product is -4, so (1, -1) is used; the middle stays at (2, 0) and
    // the length at 4.
    if (own.Dot(direction) < 0)
        direction = -direction;
    const KOVMathPoint2D middle = segment.start + own * 0.5;
    const KOVMathVector2D half = direction.Normalized() * (own.Norm() / 2);
    return {middle - half, middle + half};
}

KOVMathSegment2D Translated(const KOVMathSegment2D& segment, KOVMathVector2D by)
{
    return {segment.start + by, segment.end + by};
}

// The centre of a circle, the point itself, or the middle of a line. The last case is not tested,
// so the element must be one of these three.
KOVMathPoint2D CentreOf(const KOVBaseUnknown_var& element)
{
    if (const PUXCircle2D_var circle = element)
        return circle->GetArc().centre;
    if (const PUXPoint2D_var point = element)
        return point->GetPoint();
    const KOVMathSegment2D segment = PUXLine2D_var(element)->GetSegment();
    return segment.start + (segment.end - segment.start) * 0.5;
}

/// Moves what may move: sketched geometry of the view, never a point that a curve lends.
class Mover
{
public:
    explicit Mover(const KOVBaseUnknown_var& element) : _element(element) {}

    bool CanMove() const { return KOVI2DWFGeometry_var(_element).IsAlive() && !IsLent(); }

    void MoveBy(KOVMathVector2D by)
    {
        // An element that is none of the three is left where it is.
        if (const KOVI2DPoint_var point = _element)
            point->SetPoint(point->GetPoint() + by);
        else if (const KOVI2DLine_var line = _element)
            line->SetCurve(Translated(line->GetSegment(), by));
        else if (const KOVI2DCircle_var circle = _element) {
            // This is a local copy, so the change takes effect only through SetCurve; the radius
            // goes back unchanged.
            KOVMathArc2D arc = circle->GetArc();
            arc.centre += by;
            circle->SetCurve(arc);
        }
    }

    void SetSegment(const KOVMathSegment2D& segment)
    {
        if (const KOVI2DLine_var line = _element)
            line->SetCurve(segment);
    }

    void SetRadius(double radius)
    {
        if (const KOVI2DCircle_var circle = _element) {
            KOVMathArc2D arc = circle->GetArc();
            arc.radius = radius;
            circle->SetCurve(arc);
        }
    }

private:
    bool IsLent() const
    {
        // Finds out by trying: the point is set to where it already is, which moves nothing, and
        // any result but S_OK means that it cannot be placed freely. An element that is not a
        // point does not count as lent.
        const KOVI2DPoint_var point = _element;
        return point.IsAlive() && point->SetPoint(point->GetPoint()) != S_OK;
    }

    KOVBaseUnknown_var _element;
};

/// The nearest translation of `moving` that makes it touch `fixed`, both given by shape.
std::optional<KOVMathVector2D> TangencyMove(const KOVBaseUnknown_var& fixed, const KOVBaseUnknown_var& moving)
{
    const CstShape fixedShape = ShapeOf(fixed);
    const CstShape movingShape = ShapeOf(moving);
    if (fixedShape == CstShape::Line && movingShape == CstShape::Circle) {
        const KOVMathLine2D line = PUXLine2D_var(fixed)->GetSegment().Line();
        const KOVMathArc2D arc = PUXCircle2D_var(moving)->GetArc();
        // Keeps the circle on the side where its centre lies; a centre on the line counts as the
        // positive side. With radius 2 and signed distance -5 the move is -2 + 5 = 3 along the
        // perpendicular, which leaves -2. This relies on the perpendicular pointing to the
        // positive side.
        const double side = line.SignedDistanceTo(arc.centre) < 0 ? -1 : 1;
        return line.direction.Perpendicular() * (side * arc.radius - line.SignedDistanceTo(arc.centre));
    }
    if (fixedShape == CstShape::Circle && movingShape == CstShape::Line) {
        const KOVMathLine2D line = PUXLine2D_var(moving)->GetSegment().Line();
        const KOVMathArc2D arc = PUXCircle2D_var(fixed)->GetArc();
        const double side = line.SignedDistanceTo(arc.centre) < 0 ? -1 : 1;
        // The opposite sign to the case above, since the line moves and not the circle. With
        // distance 5 and radius 2 the line goes 3 towards the centre, which leaves 2.
        return line.direction.Perpendicular() * (line.SignedDistanceTo(arc.centre) - side * arc.radius);
    }
    if (fixedShape == CstShape::Circle && movingShape == CstShape::Circle) {
        const KOVMathArc2D still = PUXCircle2D_var(fixed)->GetArc();
        const KOVMathArc2D arc = PUXCircle2D_var(moving)->GetArc();
        KOVMathVector2D apart = arc.centre - still.centre;
        // Circles with the same centre have no direction between them to normalise, so the x axis
        // is taken.
        if (apart.IsZero())
            apart = {1, 0};
        const double distance = apart.Norm();
        const double outside = still.radius + arc.radius;
        const double inside = std::abs(still.radius - arc.radius);
        // Circles touch from outside at the sum of their radii and from inside at the difference;
        // the nearer is taken, and outside on a tie. With radii 5 and 2 and centres 4 apart, 7 is
        // 3 away and 3 is 1 away, so the moving circle goes 1 towards the other.
        const double wanted = std::abs(distance - outside) <= std::abs(distance - inside) ? outside : inside;
        return apart.Normalized() * (wanted - distance);
    }
    return std::nullopt;
}

// `fixed` is null when the constraint is on one element, and `mirror` is given only for symmetry.
// Types without a case, such as Distance, Angle or Fix, move nothing.
void Apply(KOVCstType type, const KOVBaseUnknown_var& fixed, const KOVBaseUnknown_var& moving,
           const KOVBaseUnknown_var& mirror)
{
    Mover mover(moving);
    if (!mover.CanMove())
        return;
    const CstShape fixedShape = ShapeOf(fixed);
    const CstShape movingShape = ShapeOf(moving);
    const auto segmentOf = [](const KOVBaseUnknown_var& element) { return PUXLine2D_var(element)->GetSegment(); };

    switch (type) {
    case T::Parallelism:
    case T::Perpendicularity:
        if (fixedShape == CstShape::Line && movingShape == CstShape::Line) {
            KOVMathVector2D direction = segmentOf(fixed).end - segmentOf(fixed).start;
            if (type == T::Perpendicularity)
                direction = direction.Perpendicular();
            mover.SetSegment(TurnedOnto(segmentOf(moving), direction));
        }
        break;
    case T::Horizontal:
    case T::Vertical: {
        const KOVMathVector2D axis = type == T::Horizontal ? KOVMathVector2D{1, 0} : KOVMathVector2D{0, 1};
        // A null `fixed` marks the form for a single line; the other branch lines up two points.
        if (!fixed.IsAlive() && movingShape == CstShape::Line)
            mover.SetSegment(TurnedOnto(segmentOf(moving), axis));
        else if (fixedShape == CstShape::Point && movingShape == CstShape::Point) {
            const KOVMathVector2D apart = CentreOf(moving) - CentreOf(fixed);
            // Horizontal evens out y and leaves x alone, Vertical the reverse. With (1, 1) fixed
            // and (4, 3) moving, Horizontal moves by (0, -2) to (4, 1).
            mover.MoveBy(type == T::Horizontal ? KOVMathVector2D{0, -apart.y} : KOVMathVector2D{-apart.x, 0});
        }
        break;
    }
    case T::Concentricity:
        if (movingShape == CstShape::Circle || movingShape == CstShape::Point)
            mover.MoveBy(CentreOf(fixed) - CentreOf(moving));
        break;
    case T::Tangency:
        if (const auto by = TangencyMove(fixed, moving))
            mover.MoveBy(*by);
        break;
    case T::On:
        if (movingShape == CstShape::Point) {
            const KOVMathPoint2D at = CentreOf(moving);
            if (fixedShape == CstShape::Point)
                mover.MoveBy(CentreOf(fixed) - at);
            else if (fixedShape == CstShape::Line)
                mover.MoveBy(segmentOf(fixed).Line().Project(at) - at);
            else if (fixedShape == CstShape::Circle) {
                const KOVMathArc2D arc = PUXCircle2D_var(fixed)->GetArc();
                // The point slides along the ray from the centre, so one that is 8 away from a
                // circle of radius 5 moves 3 inwards. At the centre there is no ray, and the point
                // stays.
                const KOVMathVector2D out = at - arc.centre;
                if (!out.IsZero())
                    mover.MoveBy(out.Normalized() * (arc.radius - out.Norm()));
            }
        } else if (fixedShape == CstShape::Line && movingShape == CstShape::Line) {
            const KOVMathLine2D support = segmentOf(fixed).Line();
            // Read before the turn, and still right after it because TurnedOnto keeps the middle.
            // The line is first made parallel to the support and then shifted square to it, which
            // does not undo the turn.
            const KOVMathPoint2D middle = CentreOf(moving);
            mover.SetSegment(TurnedOnto(segmentOf(moving), support.direction));
            mover.MoveBy(support.Project(middle) - middle);
        } else if (fixedShape == CstShape::Point && movingShape == CstShape::Line) {
            // The line keeps its direction and shifts square to itself until its infinite
            // extension passes through the point, which need not fall between the ends.
            const KOVMathPoint2D at = CentreOf(fixed);
            const KOVMathLine2D line = segmentOf(moving).Line();
            mover.MoveBy(at - line.Project(at));
        }
        break;
    case T::Midpoint:
        // CentreOf gives the middle of a line, so one difference serves both ways round: the point
        // goes to the middle, or the line moves until its middle is at the point.
        if (movingShape == CstShape::Point && fixedShape == CstShape::Line)
            mover.MoveBy(CentreOf(fixed) - CentreOf(moving));
        else if (movingShape == CstShape::Line && fixedShape == CstShape::Point)
            mover.MoveBy(CentreOf(fixed) - CentreOf(moving));
        break;
    case T::Equal:
        if (fixedShape == CstShape::Line && movingShape == CstShape::Line) {
            const KOVMathSegment2D segment = segmentOf(moving);
            // Only the length changes; direction and middle are kept. A fixed line of length 6
            // puts the ends 3 to either side of the middle.
            const KOVMathVector2D half = (segment.end - segment.start).Normalized() * (segmentOf(fixed).Length() / 2);
            const KOVMathPoint2D middle = CentreOf(moving);
            mover.SetSegment({middle - half, middle + half});
        } else if (fixedShape == CstShape::Circle && movingShape == CstShape::Circle)
            mover.SetRadius(PUXCircle2D_var(fixed)->GetArc().radius);
        break;
    case T::Symmetry:
        if (ShapeOf(mirror) == CstShape::Line) {
            const KOVMathTransformation2D reflection = KOVMathTransformation2D::Reflection(segmentOf(mirror).Line());
            if (fixedShape == CstShape::Point && movingShape == CstShape::Point)
                mover.MoveBy(reflection * CentreOf(fixed) - CentreOf(moving));
            else if (fixedShape == CstShape::Line && movingShape == CstShape::Line) {
                const KOVMathSegment2D image{reflection * segmentOf(fixed).start, reflection * segmentOf(fixed).end};
                const KOVMathSegment2D own = segmentOf(moving);
                // The image may run against the moving line's own sense. Its ends are then
                // swapped, so that the start of the moving line stays its start.
                const bool reversed = (own.end - own.start).Dot(image.end - image.start) < 0;
                mover.SetSegment(reversed ? KOVMathSegment2D{image.end, image.start} : image);
            } else if (fixedShape == CstShape::Circle && movingShape == CstShape::Circle) {
                // Position and radius are written separately, and a mirrored circle needs both.
                mover.MoveBy(reflection * CentreOf(fixed) - CentreOf(moving));
                mover.SetRadius(PUXCircle2D_var(fixed)->GetArc().radius);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace

std::vector<KOVCstType> PossibleConstraintTypes(const std::vector<KOVBaseUnknown_var>& elements)
{
    std::vector<KOVBaseUnknown_var> given;
    for (const KOVBaseUnknown_var& each : elements) {
        // Dead elements are dropped before the count, so two elements of which one is gone get the
        // types for a single one. None left, or more than three, gives an empty list.
        if (each.IsAlive())
            given.push_back(KOVSupportOf(each));
    }
    if (given.size() == 1)
        return ForOne(ShapeOf(given[0]));
    if (given.size() == 2)
        return ForTwo(ShapeOf(given[0]), ShapeOf(given[1]));
    if (given.size() == 3)
        return ForThree(ShapeOf(given[0]), ShapeOf(given[1]), ShapeOf(given[2]));
    return {};
}

void ApplyConstraint(KOVCstType type, const std::vector<KOVCstLeg>& given)
{
    // Resolved in a copy, so the caller's legs keep their connectors.
    std::vector<KOVCstLeg> legs = given;
    for (KOVCstLeg& leg : legs)
        leg.element = KOVSupportOf(leg.element);
    if (legs.empty())
        return;
    if (legs.size() == 1) {
        Apply(type, nullptr, legs[0].element, nullptr);
        return;
    }
    // Handled before the general rule because the order has a meaning here: the first stays, the
    // second moves and the third is the axis. The first two are not swapped, even if the second
    // cannot move.
    if (type == T::Symmetry) {
        if (legs.size() == 3)
            Apply(type, legs[0].element, legs[1].element, legs[2].element);
        return;
    }
    // The last one that can move follows the other.
    const bool lastMoves = Mover(legs[1].element).CanMove();
    // If the second cannot move, the roles are swapped and the first follows it. If neither can,
    // Apply returns at its own CanMove test and nothing changes.
    Apply(type, lastMoves ? legs[0].element : legs[1].element, lastMoves ? legs[1].element : legs[0].element, nullptr);
}

} // namespace host

// Runs every shape through the same tables as PossibleConstraintTypes, so the texts follow any
// change to them. The three lists are for one, two and three elements, and an empty list means
// that the type does not suit that number. Tangency gives none for one, then "a line and a circle"
// and "two circles", and none for three.
std::array<std::vector<std::string>, 3> KOVCstTypeSuits(KOVCstType type)
{
    using namespace host;
    std::vector<std::string> ones;
    for (const CstShape shape : shapes) {
        if (Suits(ForOne(shape), type))
            ones.push_back(Shape(shape));
    }
    std::vector<std::string> twos;
    for (auto first = std::begin(shapes); first != std::end(shapes); ++first) {
        // Starting at `first` visits each unordered pair once, with pairs of equal shapes
        // included.
        for (auto second = first; second != std::end(shapes); ++second) {
            if (Suits(ForTwo(*first, *second), type))
                twos.push_back(first == second ? Shape(*first, true) : Shape(*first) + " and " + Shape(*second));
        }
    }
    std::vector<std::string> threes;
    for (const CstShape shape : shapes) {
        // ForThree accepts nothing but two equal shapes and a line, so no other triple has to be
        // tried.
        if (Suits(ForThree(shape, shape, CstShape::Line), type))
            threes.push_back(Shape(shape, true) + " then a line");
    }

    // A kind that suits every choice of so many elements says so in a word.
    constexpr std::size_t pairs = std::size(shapes) * (std::size(shapes) + 1) / 2;
    // Fix suits all four shapes and is reduced to this one phrase. For two elements there are 4 *
    // 5 / 2 = 10 pairs, and Distance suits them all.
    if (ones.size() == std::size(shapes))
        ones = {"any point or curve"};
    if (twos.size() == pairs)
        twos = {"any two points or curves"};
    return {ones, twos, threes};
}
