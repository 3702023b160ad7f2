/*
 * Computes the drawn form of one dimension: strokes, placed texts and characteristic points, from
 * the measure, a point the line passes through, the look, the caption and the paper. The track of
 * the line comes first, then its ends, the value, the extension lines and last the dimension line,
 * which must know how far the value reaches. Places along the line are abscissae counted from its
 * first end, so negative ones lie before it and those above its length lie beyond. Style sizes are
 * sheet millimetres and pass through Mm before they meet view coordinates. The finished strokes
 * are cut at the very end.
 */
#include "dimensions/Layout.h"

#include <algorithm>

namespace host::dimensions {
namespace {

using Part = KOVDimPickCode;
using Representation = KOVDimLineRepresentation;

// In millimetres of the sheet.
constexpr double ArrowLength = 3;
// Half of the base: a filled arrow is 3 long and 1 wide, an open one 1.5 times as wide.
constexpr double ArrowHalfWidth = 0.5;
constexpr double DotRadius = 0.6;
constexpr double OriginRadius = 1.25;
/// The line behind an arrow that stands outside, the arrow included.
constexpr double Tail = 2 * ArrowLength;
/// How far a line with one symbol passes the axis or the centre.
constexpr double Overshoot = 5;
// Serves as spare room beside the value, as the margin at both ends of a shoulder and as the least
// half length of a carrier.
constexpr double TextMargin = 1;
/// How far outside a circle an extension line from its centre starts, when no center line carries it.
constexpr double OutsideCircle = 1;

// Indexed by side. The symbol at an end gets the same pick code as the extension line there.
constexpr std::array<Part, 2> EndParts{Part::FirstExtensionLine, Part::SecondExtensionLine};

/// Lays out one dimension. The members are what its steps hand on to each other.
class Draughtsman
{
public:
    // Keeps references to the arguments and a pointer into the measure's figure, so they must
    // outlive the object. The pointer is null for a figure that is not round, and doubles as the
    // test for it.
    Draughtsman(KOVDrwDimType type, const Measure& measure, const Appearance& look, const Caption& caption,
                const Paper& paper)
        : _type(type), _measure(measure), _round(std::get_if<Round>(&measure.figure)), _look(look), _caption(caption),
          _paper(paper)
    {}

    // The steps depend on this order: FindEnds needs the track, PlaceValue needs the ends, and
    // DrawDimensionLine needs the stretch that the value takes up. The layout is moved out, so one
    // object draws once.
    Layout Draw(Point through)
    {
        _layout.track = Track::Through(_measure, through);
        FindPoints();
        FindEnds();
        PlaceValue();
        for (const int side : {0, 1})
            _round ? DrawExtensionArc(side) : DrawExtensionLine(side);
        DrawDimensionLine();
        return std::move(_layout);
    }

private:
    const Track& Line() const { return _layout.track; }
    // The unit is the view length of one sheet millimetre: at 2, an arrow of 3 mm becomes 6 long
    // in the view.
    double Mm(double size) const { return size * _paper.unit; }
    double TextWidth() const { return Mm(_caption.width); }
    // Meaningful only after FindEnds, which clears the first symbol of radii and of diameters with
    // one symbol.
    bool HasOneRoundSymbol() const { return _round && !_hasSymbol[0]; }
    // A diameter ignores the foreshortening setting. The callers also rely on this test before
    // they dereference it.
    bool IsForeshortened() const { return _round && !_round->diameter && _look.foreshortening; }

    void FindPoints()
    {
        const Point first = Line().End(0);
        const Point second = Line().End(1);
        _layout.points = {first, second, Line().Centre().value_or(KOVMidpoint(first, second))};

        // A span brings its own end points and a round figure its centre; for the rest, the ends
        // of the line are projected onto the feet.
        const auto& feet = _measure.feet;
        if (const auto* span = std::get_if<Span>(&_measure.figure))
            _layout.measuredPoints = {span->from, span->to, KOVMidpoint(span->from, span->to)};
        else if (_round)
            _layout.measuredPoints = {first, second, _round->arc.centre};
        else
            _layout.measuredPoints = {feet[0].Project(first), feet[1].Project(second), _layout.points[2]};
    }

    /// How far the funnel sets an end of the line aside, away from the other end.
    double FunnelShift(int side) const
    {
        const std::optional<FunnelData>& funnel = _look.funnel;
        if (!funnel || !std::holds_alternative<Span>(_measure.figure))
            return 0;
        // In a cumulated dimension the first end is the common origin and stays put, while the
        // second is shifted without asking which sides the funnel covers.
        if (_look.cumulated ? side == 0 : !funnel->Covers(side))
            return 0;
        return Mm(funnel->OutwardShift());
    }

    /// Which ends have a symbol, and how much of the line is always drawn.
    void FindEnds()
    {
        // Shifts point away from the line: with a length of 50 and a shift of 4 on both sides, the
        // ends are -4 and 54.
        _ends = {-FunnelShift(0), Line().Length() + FunnelShift(1)};
        _body = _ends;
        // A foreshortened radius is drawn straight only from halfway between the given point and
        // the circle, leaving the rest to the zigzag. A line with one symbol that does not extend
        // to the centre gets an empty body, and DrawDimensionLine later gives its arrow a tail. A
        // diameter with one symbol starts a little past the centre: at radius 20 and unit 1 at
        // abscissa 15, at radius 6 at 3, because half the radius is the lower limit for small
        // circles.
        if (_round) {
            _hasSymbol[0] = _round->diameter && _look.symbolCount == KOVDimSymbolCount::Two;
            if (IsForeshortened())
                _body[0] = (Line().AbscissaOf(_look.foreshortening->point) + _ends[1]) / 2;
            else if (!_hasSymbol[0] && !ExtendsToCenter(_type, _look.extendToCenter))
                _body[0] = _ends[1];
            else if (!_hasSymbol[0] && _round->diameter)
                _body[0] = std::max(_round->arc.radius - Mm(Overshoot), _round->arc.radius / 2);
        } else if (_look.half) {
            // Tested before the cumulated case, so a half dimension has its symbol only at the
            // second end and runs 5 mm past the first.
            _hasSymbol[0] = _hasExtension[0] = false;
            _body[0] = -Mm(Overshoot);
        } else if (_look.cumulated) {
            // The first end gets the origin circle in place of a symbol.
            _hasSymbol[0] = false;
        } else if (IsRadius(_type)) {
            // Reached by a radius type whose figure is not round; its symbol stands at the first
            // end.
            _hasSymbol[1] = false;
            _hasExtension[1] = _type == KOVDrwDimType::RadiusTangent;
        } else if (_type == KOVDrwDimType::Chamfer && _look.chamferSymbols == KOVDftChamferRepresentation::OneSymbol) {
            // It points at the chamfer's end on its first base line, and runs on to the other without a symbol.
            _hasSymbol[1] = _hasExtension[1] = false;
        }
    }

    double DefaultAbscissa() const
    {
        if (_look.cumulated) {
            // On the line, the value ends where the arrow's body begins: with the end at 50, a
            // width of 10 and unit 1, its middle is at 42 and it covers 37 to 47.
            const bool inLine = _paper.cumulTextReference == KOVDimCumulTextReference::ExtensionLine;
            return inLine ? _ends[1] : _ends[1] - Mm(ArrowLength) - TextWidth() / 2;
        }
        // Inside a circle the value must also clear the arrows, since the outline curves in above them.
        const double room = _body[1] - _body[0] - Mm(_round ? 2 * ArrowLength : TextMargin);
        // With unit 1 and a width of 10, a straight body from 0 to 20 has room for 19 and the
        // value goes to 10. A body from 0 to 8 has room for only 7, so the value moves beyond the
        // second end to 8 + 4 + 5 = 17.
        return room >= TextWidth() ? (_body[0] + _body[1]) / 2
                                   : _ends[1] + Mm(ArrowLength + TextMargin) + TextWidth() / 2;
    }

    /// The direction or its opposite, whichever is read from the bottom or from the right of the sheet.
    Direction Readable(Direction direction) const
    {
        // For a direction at right angles to the sheet's horizontal the dot product has no usable
        // sign, so the cross product decides and the text runs upwards.
        const double along = _paper.horizontal.Dot(direction);
        const bool backwards = std::abs(along) < Negligible ? _paper.horizontal.Cross(direction) < 0 : along < 0;
        return backwards ? Direction(-direction) : direction;
    }

    Direction ReadingOn(Direction carrier) const
    {
        using Value = KOVDimValueLayout;
        const Value& value = _look.value;
        const Direction reference = value.reference == Value::Reference::Sheet ? _paper.horizontal : Readable(carrier);
        // A fixed angle is applied as given and not turned to the readable side afterwards.
        if (value.orientation == Value::Orientation::FixedAngle)
            return reference.Rotated(KOVToRadians(value.angle));
        return value.orientation == Value::Orientation::Parallel ? reference : Readable(reference.Perpendicular());
    }

    /// How far the main line and what stands above it reach below the main line's base line, in millimetres.
    double Depth() const
    {
        // Runs with a negative start lie under the carrier and do not count. A run at 0 whose text
        // reaches 0.8 down gives 0.8; one at 1 with the same text gives nothing, as the result is
        // never below zero.
        double depth = 0;
        for (const Caption::Run& run : _caption.runs) {
            if (run.start.y >= 0)
                depth = std::max(depth, KOVTextDepth(run.text, run.height) - run.start.y);
        }
        return depth;
    }

    /// The middle of the base line of a value that stands clear of its carrier, on the side `up`, descenders and all.
    Point PositionAbove(Point anchor, Vector up, Direction reading, double gap) const
    {
        // Half the text box is projected onto `up`, so the gap holds at whatever angle the text is
        // read. The last term goes from the middle of the box back to the base line. With unit 1,
        // height 3.5, depth 1, gap 1 and text along the carrier, the reach is 2.25 and the base
        // line lands at 1 + 2.25 - 1.25 = 2, which leaves exactly the gap under the descenders.
        // `up` must have length one.
        const Direction across = reading.Perpendicular();
        const double height = Mm(_caption.height);
        const double depth = Mm(Depth());
        const Vector halfHeight = across * ((height + depth) / 2);
        const double reach = std::abs(up.Dot(reading)) * TextWidth() / 2 + std::abs(up.Dot(halfHeight));
        return anchor + up * (Mm(gap) + reach) - across * ((height - depth) / 2);
    }

    Point PositionOn(Point anchor, Direction carrier) const
    {
        // Taken from the readable carrier, so the value stands on the same side whichever way the
        // line runs.
        const Vector up = Readable(carrier).Perpendicular();
        Point position = PositionAbove(anchor, up, ReadingOn(carrier), _look.value.gap);

        // Inside an arc, the line rises towards both ends of the value.
        const std::optional<Point> centre = Line().Centre();
        if (centre && _look.representation == Representation::Regular && up.Dot(*centre - anchor) > Negligible) {
            // The height of an arc over a chord as long as the text: a width of 10 at radius 25
            // gives 100 / 200 = 0.5. On a tight arc this grows fast, so the text height caps it.
            // The condition above also keeps the distance from being zero.
            const double sag = TextWidth() * TextWidth() / (8 * centre->DistanceTo(anchor));
            position += up * std::min(sag, Mm(_caption.height));
        }
        return position;
    }

    void PlaceValue()
    {
        // Set before the cases part, because PlaceValueOnLine starts from it. The leader points
        // are filled too, so that they are defined for a value without a leader.
        _layout.defaultAbscissa = DefaultAbscissa();
        _layout.leader.fill(Line().Middle().origin);
        if (_look.representation == Representation::Regular) {
            if (_look.cumulated && _paper.cumulTextReference == KOVDimCumulTextReference::ExtensionLine)
                PlaceValueOnExtensionLine();
            else
                PlaceValueOnLine();
            return;
        }

        if (_look.representation == Representation::TwoParts) {
            // Counted from the second end. With a length of 40 and unit 1, a knee of 10 lies at
            // 50; one of -50 lies at -10, before the line, and the heading is then reversed to
            // lead away from it. Carrying the knee makes DrawDimensionLine run out to it.
            const double knee = Line().Length() + Mm(_look.knee);
            _carried = {knee, knee};
            _layout.leader[0] = Line().At(knee);
            PlaceValueOnShoulder(Line().At(knee), Line().TangentAt(knee) * (knee < 0 ? -1 : 1), Part::SecondaryPart);
        } else {
            PlaceValueOnLeader();
        }
        // Neither of these forms uses the value's shift, so the place just written is also the
        // default.
        _layout.defaultValuePosition = _layout.ValuePosition();
    }

    void PlaceValueOnLine()
    {
        const double home = _layout.defaultAbscissa;
        const double abscissa = home + _look.value.shift;
        const Direction tangent = Line().TangentAt(abscissa);
        // Only the part of the width that lies along the line counts. Text read along it at 17
        // with a width of 10 needs 12 to 22; text across it needs just the anchor.
        const double halfWidth = std::abs(tangent.Dot(ReadingOn(tangent))) * TextWidth() / 2;
        _carried = {abscissa - halfWidth, abscissa + halfWidth};

        Write(Line().At(abscissa), tangent);
        // Must follow Write, which resets the carrier without a centre. The default position below
        // leaves out the user's shift.
        _layout.carrier.centre = Line().Centre();
        _layout.defaultValuePosition = PositionOn(Line().At(home), Line().TangentAt(home));
    }

    void PlaceValueOnExtensionLine()
    {
        const Point anchor = Line().At(_ends[1]);
        const Direction outward = ExtensionDirection(1);
        const Direction reading = ReadingOn(outward);
        // The overrun is added to the gap so that the value clears the tip of the extension line.
        // Nothing is carried here, so the dimension line is not lengthened.
        Write(anchor, outward, PositionAbove(anchor, outward, reading, _look.overruns.second + _look.value.gap));
        _layout.defaultValuePosition = _layout.ValuePosition();
    }

    void PlaceValueOnLeader()
    {
        // PlaceValue has put this point at the middle of the line, and the leader's angle is
        // counted from the line's direction there.
        const Point start = _layout.leader[0];
        const Direction direction = Line().Middle().direction.Rotated(KOVToRadians(_look.leaderAngle));
        const Point reached = start + direction * Mm(_look.leaderLength);
        if (_look.representation == Representation::LeaderTwoParts) {
            Add({start, reached}, Part::SecondaryPart);
            PlaceValueOnShoulder(reached, direction, Part::LeaderShoulder);
        } else {
            // The value is centred on the reached point, so the leader runs on by half its width
            // to underline it to the end.
            _layout.leader[1] = _layout.leader[2] = reached + direction * TextWidth() / 2;
            Add({start, _layout.leader[2]}, Part::SecondaryPart);
            Write(reached, direction);
        }
        AddCircle(start, DotRadius, Part::SecondaryPart, true);
    }

    void PlaceValueOnShoulder(Point knee, Vector heading, Part part)
    {
        // The shoulder follows the sheet's horizontal to the side the heading leans to. A heading
        // straight up or down has no such side and gets the positive one.
        const Direction level = _paper.horizontal * (_paper.horizontal.Dot(heading) < -Negligible ? -1 : 1);
        _layout.leader[1] = knee;
        _layout.leader[2] = knee + level * (TextWidth() + Mm(2 * TextMargin));
        Add({knee, _layout.leader[2]}, part);
        Write(KOVMidpoint(knee, _layout.leader[2]), level);
    }

    void Write(Point anchor, Direction carrier) { Write(anchor, carrier, PositionOn(anchor, carrier)); }

    void Write(Point anchor, Direction carrier, Point position)
    {
        const Direction reading = ReadingOn(carrier);
        // `position` is the middle of the base line, while the caption's own coordinates start at
        // its left end and are in millimetres; the transformation takes both into account.
        const Point left = position - reading * TextWidth() / 2;
        const auto toView = KOVMathTransformation2D::Placement(left, reading.Angle(), _paper.unit);
        // The minimum keeps the carrier from shrinking to a point when the caption has no width.
        const Vector halfCarrier = Readable(carrier) * std::max(TextWidth() / 2, Mm(TextMargin));

        _layout.valueAnchor = anchor;
        _layout.carrier = {anchor - halfCarrier, anchor + halfCarrier, std::nullopt};
        _layout.reading = reading;
        _layout.textBox = {left, toView * Point{_caption.width, 0}, toView * Point{0, _caption.height},
                           toView * Point{_caption.width, _caption.height}};
        // What is written under the carrier keeps its distance from it when the main line rises over its descenders.
        const Vector under{0, -Depth()};
        for (const Caption::Run& run : _caption.runs) {
            const Point start = run.start.y < 0 ? run.start + under : run.start;
            _layout.texts.push_back({run.text, toView * start, Mm(run.height), reading.Angle()});
        }
        // Each mark is taken by copy, since its points are transformed in place and the caption is
        // only borrowed.
        for (std::vector<Point> mark : _caption.marks) {
            for (Point& point : mark)
                point = toView * point;
            Add(std::move(mark), Part::Value);
        }
    }

    /// From the geometry to the line; to the line's left where the two touch.
    Direction ExtensionDirection(int side) const
    {
        const Point end = Line().End(side);
        const Vector reach = end - _measure.feet[side].Project(end);
        return reach.IsZero(Negligible) ? Line().TangentAt(side * Line().Length()).Perpendicular() : reach;
    }

    /// How far from a circle's centre its extension line starts: where the center line's branch that it carries on
    /// ends, else just outside the circle. Nothing for a line that does not cross the circle.
    double Clearance(int side, Direction direction) const
    {
        // A branch counts only if it points the same way, not the opposite way: one that ends 12
        // from the centre gives 12. Without one, a circle of radius 10 gives 11 at unit 1, and an
        // arc that does not reach this direction gives 0.
        const std::optional<Hole>& hole = _measure.holes[side];
        if (!hole)
            return 0;
        for (const Point tip : hole->branchEnds) {
            const Vector branch = tip - hole->circle.centre;
            if (!branch.IsZero(Negligible) && Direction(branch).Dot(direction) > 1 - Negligible)
                return branch.Norm();
        }
        if (!hole->circle.ContainsAngle(direction.Angle(), Negligible))
            return 0;
        return hole->circle.radius + Mm(OutsideCircle);
    }

    void DrawExtensionLine(int side)
    {
        const Point end = Line().End(side);
        const Point foot = _measure.feet[side].Project(end);
        const double length = foot.DistanceTo(end);
        const Direction direction = ExtensionDirection(side);
        const double start = std::max(Mm(_look.blankings[side]), Clearance(side, direction));
        // The start may lie beyond the dimension line as long as it comes before the tip of the
        // overrun. With length 10 and overrun 2, a start at 11 still draws the piece from 10 to
        // 12, while a start at 12 draws nothing.
        const bool drawn = _hasExtension[side] && length > Negligible && start < length + Mm(_look.overruns[side]);

        ExtensionLine& line = _layout.extensionLines[side];
        // Filled in even when the form is None, so that the points and the direction are there in
        // either case.
        line = {drawn ? KOVExtensionLineForm::Linear : KOVExtensionLineForm::None,
                foot + direction * std::min(start, length), end + direction * Mm(_look.overruns[side]), direction};

        // Differs from zero only where FunnelShift moved this end, which is why the funnel can be
        // dereferenced below.
        const Vector aside = Line().At(_ends[side]) - end;
        if (drawn && aside.IsZero()) {
            Add({line.blankingPoint, line.overrunPoint}, EndParts[side]);
        } else if (!aside.IsZero()) {
            // The angle stops at 85 degrees because the tangent grows without bound towards 90.
            // For a shift of 4, an angle of 45, a height of 5 and enough room, the line leaves its
            // course 9 before the end and runs parallel again from 5 before it. Both are limited
            // by the room, so the bend does not start before the blanking point.
            const double slope = std::tan(KOVToRadians(std::clamp(_look.funnel->angle, 0.0, 85.0)));
            const double room = line.blankingPoint.DistanceTo(end);
            const double top = std::min(Mm(_look.funnel->height), room);
            const double bottom = std::min(top + aside.Norm() * slope, room);
            Add({line.blankingPoint, end - direction * bottom, end + aside - direction * top,
                 line.overrunPoint + aside},
                EndParts[side]);
        }
    }

    /// Prolongs an arc to the symbol that points beside it.
    void DrawExtensionArc(int index)
    {
        const Arc& arc = _round->arc;
        // A radius has its symbol at the second end, but its prolongation is stored as the first
        // extension line; the call with index 1 then returns early.
        const int side = _round->diameter ? index : 1;
        const Point end = Line().End(side);
        const double angle = (end - arc.centre).Angle();

        ExtensionLine& line = _layout.extensionLines[index];
        line = {KOVExtensionLineForm::None, end, end, (end - arc.centre).Perpendicular()};
        if (arc.ContainsAngle(angle, Negligible) || !_hasSymbol[side] || (index == 1 && !_round->diameter))
            return;

        // The arc is prolonged from whichever of its ends is nearer. For an arc from 0 to 90
        // degrees, a symbol at 120 is 30 onwards from the end; one at 300 is 60 back from the
        // start, which gives a negative sweep.
        const double onwards = KOVPositiveAngle(angle - arc.EndAngle());
        const double backwards = KOVPositiveAngle(arc.startAngle - angle);
        const Track prolongation(onwards <= backwards ? Sector{arc.centre, arc.EndAngle(), onwards}
                                                      : Sector{arc.centre, arc.startAngle, -backwards},
                                 arc.radius);
        const double length = prolongation.Length();
        // The blanking is limited to the length, so a short prolongation does not start beyond its
        // symbol.
        std::vector<Point> points =
            prolongation.Between(std::min(Mm(_look.blankings[index]), length), length + Mm(_look.overruns[index]));
        line = {KOVExtensionLineForm::Circular, points.front(), points.back(), prolongation.TangentAt(length)};
        Add(std::move(points), EndParts[side]);
    }

    bool StandsOutside(int side) const
    {
        using enum KOVDimSymbolOrientation;
        // An explicit orientation wins over what the room would suggest, also for cumulated and
        // round dimensions.
        if (_look.symbolOrientation != Automatic)
            return _look.symbolOrientation == BothOutside ||
                   _look.symbolOrientation == (side == 0 ? FirstOutside : SecondOutside);
        if (_look.cumulated)
            return false;
        // A single arrow on a circle turns outside only when the value lies wholly beyond the
        // circle. This reads what PlaceValue carried and is false for a value on a leader.
        if (HasOneRoundSymbol())
            return _carried && (*_carried)[0] > _ends[1];
        // Two arrows of 3 mm and the margin need 7 mm, one needs 4; anything shorter turns them
        // outside.
        return _body[1] - _body[0] < Mm((_hasSymbol[0] + _hasSymbol[1]) * ArrowLength + TextMargin);
    }

    void DrawDimensionLine()
    {
        auto [from, to] = _body;
        // The line is stretched to lie under the value, wherever the user has shifted it.
        if (_carried) {
            from = std::min(from, (*_carried)[0]);
            to = std::max(to, (*_carried)[1]);
        }
        for (const int side : {0, 1}) {
            if (!_hasSymbol[side])
                continue;
            const double outwards = side == 0 ? -1 : 1;
            const double behind = StandsOutside(side) ? outwards : -outwards;
            DrawSymbol(_ends[side], behind, EndParts[side]);
            // An arrow outside needs a line behind it, and so does one inside when the body is
            // empty. With ends at 0 and 5, both arrows outside and unit 1, the line grows to -6
            // and 11.
            if (behind == outwards || _body[0] == _body[1]) {
                from = std::min(from, _ends[side] + behind * Mm(Tail));
                to = std::max(to, _ends[side] + behind * Mm(Tail));
            }
        }

        // The line is split at the symbols so that each stretch has its own pick code: in the
        // example, -6 to 0, 0 to 5 and 5 to 11. Stretches that do not occur come out empty or
        // reversed, and AddLine drops them.
        AddLine(from, std::min(to, _ends[0]), Part::FirstProlongation);
        AddLine(std::max(from, _ends[0]), std::min(to, _ends[1]), Part::DimensionLine);
        AddLine(std::max(from, _ends[1]), to, Part::SecondProlongation);
        if (_look.cumulated)
            AddCircle(Line().At(0), OriginRadius, EndParts[0], false);
        if (IsForeshortened())
            DrawZigzag();
    }

    /// `behind` tells on which side of the tip, by abscissa, the body of an arrow lies.
    void DrawSymbol(double abscissa, double behind, Part part)
    {
        const Point tip = Line().At(abscissa);
        // Aims at a point of the track one arrow length away instead of along the tangent, so that
        // on an arc the arrow follows the curve.
        const Direction back = Line().At(abscissa + behind * Mm(ArrowLength)) - tip;
        const Point base = tip + back * Mm(ArrowLength);
        const Vector across = back.Perpendicular() * Mm(ArrowHalfWidth);
        switch (_look.symbol) {
        case KOVDimSymbol::FilledArrow:
            return Add({tip, base + across, base - across}, part, true);
        case KOVDimSymbol::OpenArrow:
            return Add({base + across * 1.5, tip, base - across * 1.5}, part);
        case KOVDimSymbol::Slash: {
            // Half on each side of the tip, so the stroke is one arrow length long and crosses the
            // line at 45 degrees.
            const Vector half = back.Rotated(KOVPi / 4) * Mm(ArrowLength / 2);
            return Add({tip - half, tip + half}, part);
        }
        case KOVDimSymbol::Dot:
            return AddCircle(tip, DotRadius, part, true);
        }
    }

    void DrawZigzag()
    {
        // Joins the start of the straight part to the given point. The middle corner lies on the
        // parallel through that point, set forward by half the distance between the two lines: 2
        // for a distance of 4. It needs the body that FindEnds shortened.
        const Point centre = _look.foreshortening->point;
        const Point bend = Line().At(_body[0]);
        const KOVMathLine2D beside{centre, Line().TangentAt(0)};
        Add({bend, beside.Project(bend) + beside.direction * beside.DistanceTo(bend) / 2, centre}, Part::DimensionLine);
    }

    void AddLine(double from, double to, Part part)
    {
        if (to - from > Negligible)
            Add(Line().Between(from, to), part);
    }

    void AddCircle(Point centre, double radius, Part part, bool filled)
    {
        Add(Curve(Arc{centre, Mm(radius)}).Tessellate(Mm(radius) / 100), part, filled);
    }

    void Add(std::vector<Point> points, Part part, bool filled = false)
    {
        _layout.strokes.push_back({std::move(points), part, filled});
    }

    KOVDrwDimType _type;
    const Measure& _measure;
    // Null unless the figure is round.
    const Round* _round;
    const Appearance& _look;
    const Caption& _caption;
    const Paper& _paper;

    Layout _layout;
    std::array<bool, 2> _hasSymbol{true, true};
    std::array<bool, 2> _hasExtension{true, true};
    /// The abscissae of the symbols, of the stretch that is always drawn, and of the stretch that the value needs.
    std::array<double, 2> _ends{};
    std::array<double, 2> _body{};
    // Empty while the value stands on a leader or an extension line; the line then keeps to its
    // body and its arrows.
    std::optional<std::array<double, 2>> _carried;
};

} // namespace

Layout LayOut(KOVDrwDimType type, const Measure& measure, Point through, const Appearance& appearance,
              const Caption& caption, const Paper& paper)
{
    Layout layout = Draughtsman(type, measure, appearance, caption, paper).Draw(through);
    // Comes last because it works on the complete list of strokes, with the value and the symbols
    // already in place.
    CutStrokes(layout, appearance);
    return layout;
}

} // namespace host::dimensions
