/*
 * Interprets the elements of a binary CGM file in order and builds a vector image from them.
 * Elements either change the state, draw with the state as it stands at that moment, or are noted
 * as skipped. Primitives are traced into a path, which is stroked or painted at once or, while a
 * figure is open, joined to that figure and painted when it ends. A KOVFileError abandons the
 * whole read, so no partial image is returned.
 */
#include "readers/CgmState.h"

#include <algorithm>
#include <utility>

namespace host::cgm {
namespace {

constexpr int MaxSplineOrder = 16;

// Run checks this list first, so these kinds reach neither Draw nor the state. The names end up in
// the list of skipped parts.
constexpr std::pair<Kind, std::string_view> SkippedElements[] = {
    {Kind::Polymarker, "POLYMARKER"},    {Kind::GeneralizedPrimitive, "GENERALIZED DRAWING PRIMITIVE"},
    {Kind::Polysymbol, "POLYSYMBOL"},    {Kind::HyperbolicArc, "HYPERBOLIC ARC"},
    {Kind::BitonalTile, "BITONAL TILE"}, {Kind::Tile, "TILE"},
    {Kind::CopySegment, "COPY SEGMENT"}};

/// From the ray along one vector, turning from u towards v, to the ray along the next.
void ArcBetweenRays(Parameters& parameters, Path& path, KOVMathPoint2D centre, KOVMathVector2D u, KOVMathVector2D v,
                    KOVMathVector2D from, KOVMathVector2D to)
{
    // Dividing out the sign of u x v makes the angles below run from u towards v, whichever way
    // round the two vectors lie.
    const double orientation = u.Cross(v) < 0 ? -1 : 1;
    // Gives the angle in the ellipse's own parameter, not the angle on paper. With u = (2, 0) and
    // v = (0, 1), the ray (2, 1) is one u plus one v, so both cross products are 2 and the angle
    // is 45 degrees. A zero ray has no direction and is refused.
    const auto angleOf = [&](KOVMathVector2D ray) {
        if (ray == KOVMathVector2D{})
            parameters.Refuse();
        return std::atan2(u.Cross(ray) * orientation, ray.Cross(v) * orientation);
    };
    const double sweep = KOVPositiveAngle(Checked(angleOf(to) - angleOf(from)));
    // Rays that coincide mean a full turn, so a sweep of almost zero becomes KOVTwoPi and the arc
    // does not vanish.
    path.Arc(centre, u, v, angleOf(from), sweep < KOVMathAngleTolerance ? KOVTwoPi : sweep);
}

// Holds the state of one reading; each file needs a fresh instance.
class Interpreter
{
public:
    // BeginMetafile has the value 1, so a file must start with a zero byte and then one from 0x20
    // to 0x3F. Anything else is WrongFormat before any element is taken.
    KOVVectorImage Read(std::string_view bytes)
    {
        // The first eleven bits name the element.
        if (bytes.size() < 2 || bytes[0] != 0 ||
            static_cast<unsigned char>(bytes[1]) >> 5 != static_cast<int>(Kind::BeginMetafile))
            throw KOVFileError{KOVFileFault::WrongFormat};

        bool pictureEnded = false;
        // The loop ends only at EndMetafile. If the bytes run out before it, TakeElement throws.
        for (Element element = TakeElement(bytes); element.kind != Kind::EndMetafile; element = TakeElement(bytes)) {
            if (!pictureEnded)
                Run(element);
            else if (element.kind == Kind::BeginPicture)
                _builder.Skip("pictures after the first");
            // Set after Run, so that EndPicture itself is still handled. Later elements are taken
            // but not run.
            pictureEnded |= element.kind == Kind::EndPicture;
        }
        return _builder.Finish(_state.Page());
    }

private:
    // Sorts an element into skipped, drawn or applied. Kinds without a case of their own go to the
    // state.
    void Run(const Element& element)
    {
        for (const auto& [kind, name] : SkippedElements)
            if (kind == element.kind)
                return _builder.Skip(name);

        Parameters parameters(element, _state.precisions);
        if (element.IsPrimitive())
            return Draw(element, parameters);
        switch (element.kind) {
        case Kind::DefaultsReplacement:
            // The parameters are themselves a row of encoded elements. Each goes straight to the
            // state and not through Run, so nothing in here draws.
            for (std::string_view bytes = element.parameters; !bytes.empty();)
                _state.Apply(TakeElement(bytes));
            break;
        case Kind::ColourModel:
            // Another colour model is noted, and reading goes on.
            if (constexpr int rgb = 1; parameters.Index() != rgb)
                _builder.Skip("COLOUR MODEL");
            break;
        case Kind::BeginFigure:
            // Replaces any figure still open. The transformation is the one in force when the
            // figure begins.
            _figure = Path(_state.ToMillimetres());
            break;
        case Kind::NewRegion:
        case Kind::EndFigure:
            EndRegion(element.kind == Kind::EndFigure);
            break;
        default:
            _state.Apply(element);
        }
    }

    // Both elements close the current region; only the end of the figure paints it. Without an
    // open figure they do nothing.
    void EndRegion(bool isLast)
    {
        if (!_figure)
            return;
        _figure->Close();
        _figure->AddPolyline({});
        // _figure must be empty before PaintArea runs, because PaintArea appends to an open figure
        // and would not paint.
        if (isLast)
            PaintArea(*std::exchange(_figure, std::nullopt));
    }

    void Draw(const Element& element, Parameters& parameters)
    {
        switch (element.kind) {
        case Kind::Text:
        case Kind::RestrictedText:
        case Kind::AppendText:
            return DrawText(element.kind, parameters);
        case Kind::CellArray:
            return DrawCellArray(parameters);
        case Kind::BSpline:
        case Kind::RationalBSpline:
            return DrawSpline(element.kind == Kind::RationalBSpline, parameters);
        case Kind::PolygonSet:
            return DrawPolygonSet(parameters);
        // Accepted without drawing and without a note among the skipped parts.
        case Kind::ConnectingEdge:
            return;
        default:
            break;
        }

        // Inside a figure, open primitives join into its boundary.
        Path path(_state.ToMillimetres());
        // Inside a figure the trace goes to _figure and path stays empty, so Stroke gets no line.
        // When TraceOpen answers false it has read no parameters, so TraceClosed can start from
        // the first one.
        if (TraceOpen(element.kind, parameters, _figure ? *_figure : path))
            _builder.Stroke(path, _state.PenOf(_state.line));
        else if (TraceClosed(element.kind, parameters, path))
            PaintArea(path);
        else
            _builder.Skip(element.Name());
    }

    // Answers whether the kind is an open primitive, and reads parameters only if it is.
    static bool TraceOpen(Kind kind, Parameters& parameters, Path& path)
    {
        switch (kind) {
        case Kind::Polyline:
            // The first point uses LineTo as well, which joins the line to what a figure already
            // holds. A leftover half point runs past the end and is refused.
            while (!parameters.AtEnd())
                path.LineTo(parameters.Point());
            return true;
        case Kind::DisjointPolyline:
            // Braces guarantee that the two points are read from left to right, which plain
            // function arguments would not.
            while (!parameters.AtEnd())
                path.AddPolyline({parameters.Point(), parameters.Point()});
            return true;
        case Kind::Arc3Point:
            TraceArcThroughPoints(parameters, path);
            return true;
        case Kind::ArcCentre:
        case Kind::ArcCentreReversed:
            TraceArcAroundCentre(parameters, path, kind == Kind::ArcCentreReversed);
            return true;
        case Kind::EllipticalArc:
            TraceEllipticalArc(parameters, path);
            return true;
        case Kind::ParabolicArc: {
            // The control point comes first in the data, so it is kept until the start point has
            // been placed.
            const KOVMathPoint2D control = parameters.Point();
            path.LineTo(parameters.Point());
            path.QuadraticTo(control, parameters.Point());
            return true;
        }
        case Kind::Polybezier:
            TraceBeziers(parameters, path);
            return true;
        default:
            return false;
        }
    }

    static bool TraceClosed(Kind kind, Parameters& parameters, Path& path)
    {
        switch (kind) {
        case Kind::Polygon:
            path.AddPolyline(parameters.Points());
            path.Close();
            return true;
        case Kind::Rectangle: {
            // Read in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed.
            const KOVMathPoint2D corner = parameters.Point();
            path.AddRectangle(corner, parameters.Point());
            return true;
        }
        case Kind::Circle: {
            const KOVMathPoint2D centre = parameters.Point();
            const double radius = parameters.Vdc();
            path.AddEllipse(centre, {radius, 0}, {0, radius});
            return true;
        }
        case Kind::Ellipse: {
            const KOVMathPoint2D points[] = {parameters.Point(), parameters.Point(), parameters.Point()};
            // The second and third points are ends of radii, so subtracting the centre turns them
            // into the two axis vectors.
            path.AddEllipse(points[0], points[1] - points[0], points[2] - points[0]);
            return true;
        }
        case Kind::Arc3PointClose:
            // The arc is traced while the argument is evaluated, so its parameters are used up
            // before CloseArc reads the closing type that follows them.
            return CloseArc(TraceArcThroughPoints(parameters, path), parameters, path);
        case Kind::ArcCentreClose:
            return CloseArc(TraceArcAroundCentre(parameters, path, false), parameters, path);
        case Kind::EllipticalArcClose:
            return CloseArc(TraceEllipticalArc(parameters, path), parameters, path);
        default:
            return false;
        }
    }

    // Type 0 goes through the centre and gives a pie slice; any other value closes with the
    // straight chord.
    static bool CloseArc(KOVMathPoint2D centre, Parameters& parameters, Path& path)
    {
        if (constexpr int pie = 0; parameters.Enumeration() == pie)
            path.LineTo(centre);
        path.Close();
        return true;
    }

    /// This and the next two answer the centre.
    static KOVMathPoint2D TraceArcThroughPoints(Parameters& parameters, Path& path)
    {
        const KOVMathPoint2D points[] = {parameters.Point(), parameters.Point(), parameters.Point()};
        path.LineTo(points[0]);
        path.ArcThrough(points[1], points[2]);
        const std::optional<KOVMathArc2D> arc = KOVMathArc2D::Through(points[0], points[1], points[2]);
        // Points without a common circle have no centre. The arc's own end takes its place, so a
        // pie closure adds no wedge.
        return arc ? arc->centre : points[2];
    }

    static KOVMathPoint2D TraceArcAroundCentre(Parameters& parameters, Path& path, bool reversed)
    {
        const KOVMathPoint2D centre = parameters.Point();
        const KOVMathVector2D rays[] = {parameters.Vector(), parameters.Vector()};
        // The sign is dropped because a negative radius would turn both axes round.
        const double radius = std::abs(parameters.Vdc());
        // Flipping the second axis makes the arc run the other way: from ray (1, 0) to ray (0, 1)
        // it sweeps 90 degrees normally and 270 degrees when reversed.
        ArcBetweenRays(parameters, path, centre, {radius, 0}, {0, reversed ? -radius : radius}, rays[0], rays[1]);
        return centre;
    }

    static KOVMathPoint2D TraceEllipticalArc(Parameters& parameters, Path& path)
    {
        const KOVMathPoint2D centre = parameters.Point();
        // The first two are points, made relative to the centre; the last two are already
        // directions and are taken as they are.
        const KOVMathVector2D vectors[] = {parameters.Point() - centre, parameters.Point() - centre,
                                           parameters.Vector(), parameters.Vector()};
        ArcBetweenRays(parameters, path, centre, vectors[0], vectors[1], vectors[2], vectors[3]);
        return centre;
    }

    static void TraceBeziers(Parameters& parameters, Path& path)
    {
        constexpr int continuous = 2;
        // With shared ends, each curve after the first lists three points and not four, so two
        // curves take 7 points where separate ones take 8.
        const bool sharesEnds = parameters.Index() == continuous;
        for (bool first = true; !parameters.AtEnd(); first = false) {
            if (first)
                path.LineTo(parameters.Point());
            else if (!sharesEnds)
                if (const KOVMathPoint2D start = parameters.Point(); start != path.Current())
                    path.MoveTo(start);
            const KOVMathPoint2D points[] = {parameters.Point(), parameters.Point(), parameters.Point()};
            path.CubicTo(points[0], points[1], points[2]);
        }
    }

    void PaintArea(const Path& area) { PaintArea(area, area); }

    void PaintArea(const Path& area, const Path& edges)
    {
        // Only the area joins the figure. Its edges are dropped, and fill and edge attributes are
        // those in force when the figure ends.
        if (_figure)
            return _figure->Append(area);

        const KOVColor color = _state.ColorOf(_state.fillColor);
        const Interior interior = _state.interior;
        if (interior == Interior::Solid)
            _builder.Fill(area, color);
        else if (interior != Interior::Hollow && interior != Interior::Empty)
            _builder.Skip(interior == Interior::Hatch ? "INTERIOR STYLE hatch" : "INTERIOR STYLE pattern");

        // A visible edge uses the edge pen. Otherwise hollow, hatched and patterned areas are
        // outlined in the fill colour, so they still show, while solid and empty ones get no
        // outline.
        if (_state.edgeIsVisible)
            _builder.Stroke(edges, _state.PenOf(_state.edge));
        else if (interior != Interior::Solid && interior != Interior::Empty)
            _builder.Stroke(area, _state.PenOf({.color = color}));
    }

    // The area gets every side of each contour, the edges only the visible ones. A square with
    // flags 1, 0, 1, 3 is filled whole, but its side from the second to the third point is not
    // stroked.
    void DrawPolygonSet(Parameters& parameters)
    {
        constexpr int visible = 1;
        constexpr int closes = 2;

        Path area(_state.ToMillimetres());
        Path edges(_state.ToMillimetres());
        std::vector<KOVMathPoint2D> points;
        // Each point says what becomes of the edge that leaves it.
        for (int previous = 0; !parameters.AtEnd();) {
            points.push_back(parameters.Point());
            (previous & visible) ? edges.LineTo(points.back()) : edges.MoveTo(points.back());
            previous = parameters.Enumeration();
            // A contour ends at a closing flag, or at the end of the parameters even without one.
            if (!(previous & closes) && !parameters.AtEnd())
                continue;

            // The last point's flag decides on the edge back to the first. The reset to 0 keeps
            // the next contour from being linked to this one.
            if (std::exchange(previous, 0) & visible)
                edges.LineTo(points.front());
            area.AddPolyline(std::exchange(points, {}));
            area.Close();
        }
        PaintArea(area, edges);
    }

    void DrawText(Kind kind, Parameters& parameters)
    {
        // Restricted text starts with an extent. It is not used, but must be read to reach the
        // position behind it.
        if (kind == Kind::RestrictedText)
            parameters.Vector();
        // Appended text keeps the position and attributes that the first part set.
        if (kind != Kind::AppendText) {
            _textBody = _state.FontBodyAt(parameters.Point());
            _text = _state.NewText();
        }
        const bool isFinal = parameters.Enumeration() == 1;
        _text.characters += parameters.String();
        // Text that is not final waits in _text for its next part.
        if (isFinal)
            _builder.AddText(std::exchange(_text, {}), _textBody);
    }

    void DrawCellArray(Parameters& parameters)
    {
        const KOVMathPoint2D corner = parameters.Point();
        const KOVMathPoint2D opposite = parameters.Point();
        const KOVMathPoint2D endOfRow = parameters.Point();
        // Maps the unit square onto the cells: first axis along a row, second across the rows.
        // Corners (0, 0) and (40, 30) with a row ending at (40, 0) give the axes (40, 0) and (0,
        // 30).
        const KOVMathTransformation2D frame{endOfRow - corner, opposite - endOfRow, corner.AsVector()};
        const int columns = parameters.Integer();
        _builder.AddBitmap(_state.ToMillimetres() * frame, columns, parameters.Integer());
    }

    void DrawSpline(bool rational, Parameters& parameters)
    {
        KOVVectorImage::Nurbs nurbs{.order = parameters.Integer(), .pen = _state.PenOf(_state.line)};
        const int count = parameters.Integer();
        // A negative count fails against the order before it is cast to an unsigned type. A
        // control point takes more than one byte, so a count above the bytes left cannot be met
        // and is refused before memory is spent on it.
        if (nurbs.order < 1 || nurbs.order > MaxSplineOrder || count < nurbs.order ||
            static_cast<std::size_t>(count) > parameters.BytesLeft())
            parameters.Refuse();

        const auto real = [&] { return static_cast<float>(Checked(parameters.Real())); };
        const KOVMathTransformation2D toMillimetres = _state.ToMillimetres();
        for (int index = 0; index < count; ++index)
            nurbs.controlPoints.push_back(toMillimetres * parameters.Point());
        // Four control points of order 4 need 8 knots. The parameter range and then the weights
        // follow in the data, so these reads must keep their order.
        std::generate_n(std::back_inserter(nurbs.knots), count + nurbs.order, real);
        nurbs.start = real();
        nurbs.end = real();
        std::generate_n(std::back_inserter(nurbs.weights), rational ? count : 0, real);
        // Descending knots or a negative weight refuse the whole file, not just this curve.
        if (!std::ranges::is_sorted(nurbs.knots) ||
            std::ranges::any_of(nurbs.weights, [](float weight) { return weight < 0; }))
            parameters.Refuse();
        _builder.AddNurbs(std::move(nurbs));
    }

    ImageBuilder _builder;
    State _state;
    /// The boundary of the closed figure that is being defined.
    std::optional<Path> _figure;
    /// The text that appended parts may still follow.
    Text _text;
    // Set by the first part of a text and used when the final part arrives.
    KOVMathTransformation2D _textBody;
};

} // namespace
} // namespace host::cgm

KOVVectorImage KOVReadCgm(std::string_view bytes)
{
    return host::cgm::Interpreter().Read(bytes);
}
