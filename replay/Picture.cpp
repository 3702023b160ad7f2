/*
 * Turns what a viewer draws into one SVG text. DrawPicture hands the viewer an SvgPainter, whose
 * draw calls become element strings filed under the pen's priority and highlight; afterwards the
 * clip definitions and the layers are joined inside a page frame. Input arrives in sheet
 * millimetres with y pointing up, and _toPage flips it as coordinates and transforms are written.
 * Clips form a stack, and an element names the innermost one open when it is drawn.
 */
#include "Picture.h"

#include "visualisation/Painter.h"
#include "visualisation/Viewer.h"

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/transform_width.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <span>

namespace {

/// How far a drawn chord may leave its curve, in millimetres.
constexpr double Sag = 0.005;
constexpr double PixelsPerMillimetre = 4;

std::string Number(double value)
{
    return KOVText::BuildTrimmed(value, 3);
}

// Does not escape the value, so text from outside must go through Escaped first, as the media type
// does in DrawImage.
std::string Attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + '"';
}

// Expects channels from 0 to 255, as each is split into two hexadecimal digits that index the
// string: 200 gives 12 and 8, so "c8".
std::string ColorOf(const KOVPen& pen)
{
    const KOVColor color = pen.highlighted ? KOVColors::Highlight : pen.color;
    std::string text = "#";
    for (const int channel : {color.red, color.green, color.blue})
        for (const int digit : {channel / 16, channel % 16})
            text += "0123456789abcdef"[digit];
    return text;
}

/// Dashes and gaps in millimetres, empty for a solid line.
std::span<const double> PatternOf(KOVLineType lineType)
{
    // Static, because the returned span only points at these arrays and is read after the function
    // has returned. Each holds dash and gap in turn, so its length is even.
    static constexpr double dotted[] = {1.2, 1.2}, dashed[] = {3.5, 1.4}, chain[] = {7, 1.1, 0.7, 1.1},
                            phantom[] = {7, 1.1, 0.7, 1.1, 0.7, 1.1}, smallDotted[] = {0.6, 0.8},
                            shortChain[] = {3.5, 0.8, 0.5, 0.8};
    switch (lineType) {
    case KOVLineType::Dotted:
        return dotted;
    case KOVLineType::Dashed:
        return dashed;
    case KOVLineType::Chain:
        return chain;
    case KOVLineType::Phantom:
        return phantom;
    case KOVLineType::SmallDotted:
        return smallDotted;
    case KOVLineType::ShortChain:
        return shortChain;
    default:
        return {};
    }
}

/// The pattern along a curve, stretched or shrunk a little so that an open curve begins and ends on its first dash and
/// a closed one holds a whole number of patterns: a hidden line that ended on a scrap of a dash would read as a dot.
std::string DashesAlong(std::span<const double> pattern, const KOVMathCurve2D& curve)
{
    // For an open curve of 50 with 3.5 and 1.4, the period is 4.9, (50 - 3.5) / 4.9 rounds from
    // 9.49 to 9, and 9 periods plus the end dash make 47.6. The scale 50 / 47.6 then gives dashes
    // of 3.676 and gaps of 1.471.
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    const double end = curve.IsClosed() ? 0 : pattern.front();
    const double length = curve.Length();
    // A curve shorter than the pattern still gets one whole period, shrunk to fit, instead of
    // none.
    const double periods = std::max(1.0, std::round((length - end) / period));
    const double scale = length > 0 ? length / (periods * period + end) : 1;
    std::string dashes;
    for (const double dash : pattern)
        dashes += (dashes.empty() ? "" : " ") + Number(dash * scale);
    return dashes;
}

/// Characters that XML cannot hold become the replacement character.
std::string Escaped(std::string_view text)
{
    std::u32string escaped;
    for (const char32_t character : KOVText::Decode(text)) {
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character == '&')
            escaped += U"&amp;";
        else if (character == '<')
            escaped += U"&lt;";
        else if (character == '>')
            escaped += U"&gt;";
        else if (character == '"')
            escaped += U"&quot;";
        else if (character == '\t' || character == '\r')
            escaped += U' ';
        else if (character < ' ' || isSurrogate || character == 0xFFFE || character == 0xFFFF)
            escaped += U'\uFFFD';
        else
            escaped += character;
    }
    return KOVText::Encode(escaped);
}

std::string Base64(const std::string& bytes)
{
    namespace iterators = boost::archive::iterators;
    using Encoder = iterators::base64_from_binary<iterators::transform_width<std::string::const_iterator, 6, 8>>;
    // The encoder emits one character per six bits and no padding. Four bytes make 32 bits and so
    // 6 characters, and (3 - 4 % 3) % 3 adds the two '=' that complete a group of four.
    return std::string(Encoder(bytes.begin()), Encoder(bytes.end())).append((3 - bytes.size() % 3) % 3, '=');
}

/// A symbol one unit in radius.
struct SymbolShape
{
    std::vector<KOVMathCurve2D> curves;
    bool filled = false;
};

// Shapes lie around the origin, within the square from -1 to 1. Symbols without a case of their
// own get an upright plus.
SymbolShape ShapeOf(KOVSymbol symbol)
{
    const auto circle = [](double radius) { return KOVMathArc2D{{}, radius}; };
    const auto ring = [](std::vector<KOVMathPoint2D> points) { return KOVMathPolyline2D{std::move(points), true}; };
    const KOVMathSegment2D across{{-1, 0}, {1, 0}}, upright{{0, -1}, {0, 1}};
    const KOVMathSegment2D rising{{-1, -1}, {1, 1}}, falling{{-1, 1}, {1, -1}};

    switch (symbol) {
    case KOVSymbol::Cross:
    case KOVSymbol::DiagonalCross:
        return {{rising, falling}};
    case KOVSymbol::Star:
        return {{across, upright, rising, falling}};
    case KOVSymbol::Concentric:
        return {{circle(1), circle(0.5)}};
    case KOVSymbol::Coincident:
        return {{circle(1), across, upright}};
    case KOVSymbol::Circle:
    case KOVSymbol::FullCircle:
        return {{circle(1)}, symbol == KOVSymbol::FullCircle};
    case KOVSymbol::Dot:
    case KOVSymbol::SmallDot:
        return {{circle(symbol == KOVSymbol::Dot ? 0.4 : 0.2)}, true};
    case KOVSymbol::Square:
    case KOVSymbol::FullSquare:
        return {{ring({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})}, symbol == KOVSymbol::FullSquare};
    case KOVSymbol::Diamond:
    case KOVSymbol::FullDiamond:
        return {{ring({{0, -1}, {1, 0}, {0, 1}, {-1, 0}})}, symbol == KOVSymbol::FullDiamond};
    case KOVSymbol::FullTriangle:
        return {{ring({{-1, -0.7}, {1, -0.7}, {0, 1}})}, true};
    default:
        return {{across, upright}};
    }
}

/// Collects SVG elements by priority. SVG's y points down from the top of the sheet.
class SvgPainter : public KOVRepPainter
{
public:
    // On a sheet 297 high, a point at y = 20 lands at 297 - 20 = 277 on the page.
    explicit SvgPainter(double sheetHeight) : _toPage{{1, 0}, {0, -1}, {0, sheetHeight}} {}

    void DrawCurve(const KOVMathCurve2D& curve, const KOVPen& pen) override
    {
        const std::span<const double> pattern = PatternOf(pen.lineType);
        // Butt caps override the group's round ones, which would lengthen each dash by the line's
        // thickness and narrow the gaps.
        Add(pen, "<path" + Attribute("d", PathOf(curve)) + Stroke(pen) +
                     (pattern.empty() ? ""
                                      : Attribute("stroke-dasharray", DashesAlong(pattern, curve)) +
                                            Attribute("stroke-linecap", "butt")) +
                     "/>");
    }

    // Scales the shape by half the size, so a size of 3 gives a circle of radius 1.5. A filled
    // symbol takes a fill and no stroke.
    void DrawSymbol(KOVMathPoint2D centre, KOVSymbol symbol, double size, const KOVPen& pen) override
    {
        const SymbolShape shape = ShapeOf(symbol);
        std::string path;
        for (const KOVMathCurve2D& curve : shape.curves)
            path += PathOf(KOVMathTransformation2D::Placement(centre, 0, size / 2) * curve);
        Add(pen,
            "<path" + Attribute("d", path) + (shape.filled ? Attribute("fill", ColorOf(pen)) : Stroke(pen)) + "/>");
    }

    void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>& rings, const KOVPen& pen) override
    {
        // The rings share one path, so the group's even-odd rule leaves a ring inside another as a
        // hole.
        std::string path;
        for (const std::vector<KOVMathPoint2D>& ring : rings)
            path += PathThrough(ring, true);
        Add(pen, "<path" + Attribute("d", path) + Attribute("fill", ColorOf(pen)) + "/>");
    }

    void DrawText(const KOVTextShape& text, const KOVPen& pen) override
    {
        const std::string style = Attribute("font-size", Number(text.height * KOVFontMetrics::Em)) +
                                  Attribute("fill", ColorOf(pen)) +
                                  (text.bold ? Attribute("font-weight", "bold") : "") +
                                  (text.italic ? Attribute("font-style", "italic") : "");
        for (const KOVTextShape::Line& line : text.Lines()) {
            // SVG lays out glyphs with y pointing down, so y is flipped here and again by _toPage;
            // without this first flip the text would come out mirrored.
            const KOVMathTransformation2D letters{{text.widthFactor, 0}, {0, -1}, line.start.AsVector()};
            Add(pen, "<text" + Transform(text.Placement() * letters) + style + ">" + Escaped(line.text) + "</text>");
        }
    }

    void DrawImage(const KOVEncodedImage& image, const KOVMathTransformation2D& placement, const KOVPen& pen) override
    {
        // Renderers rasterise a nested picture at its stated size, so a unit square would come out blurred.
        constexpr double side = 1000;
        // Maps the picture's box, counted from its top left, to the unit square with y up: row 0
        // goes to 1 and row 1000 to 0. Without it the image would be placed upside down.
        const KOVMathTransformation2D rows{{1 / side, 0}, {0, -1 / side}, {0, 1}};
        Add(pen, "<image" + Attribute("width", Number(side)) + Attribute("height", Number(side)) +
                     Attribute("preserveAspectRatio", "none") + Transform(placement * rows) +
                     Attribute("href", "data:" + Escaped(image.mediaType) + ";base64," + Base64(image.bytes)) + "/>");
        // The pen's colour has no effect on the embedded pixels, so a highlight shows as a frame
        // around them.
        if (pen.highlighted) {
            const KOVMathCurve2D frame = KOVMathPolyline2D{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true};
            DrawCurve(placement * frame, pen);
        }
    }

    // Elements are kept by priority rather than in the order of the scene, so each one names its clip.
    void PushClip(const KOVMathRegion2D& region) override
    {
        // The count only grows, so a popped clip keeps its id for the elements that name it.
        const std::string id = "clip" + std::to_string(++_clipCount);
        std::string path;
        for (const KOVMathRegion2D::Contour& contour : region.contours)
            path += PathThrough(contour, true);
        // Within still names the enclosing clip here, because the new id is pushed only
        // afterwards. The clip path is thereby clipped itself, and nested clips intersect.
        _clipPaths += "<clipPath" + Attribute("id", id) + Within() + "><path" + Attribute("d", path) +
                      Attribute("clip-rule", "evenodd") + "/></clipPath>\n";
        _clips.push_back(id);
    }

    // Each call must match an earlier PushClip; popping an empty vector is undefined.
    void PopClip() override { _clips.pop_back(); }

    /// The clipping paths that the elements name.
    std::string Definitions() const { return _clipPaths.empty() ? "" : "<defs>\n" + _clipPaths + "</defs>\n"; }

    // The map sorts by priority, then plain before highlighted, and later elements cover earlier
    // ones: a highlighted pen at 2 lies over a plain one at 2 but under those at 3. Within one
    // layer the drawing order holds.
    std::string Elements() const
    {
        std::string all;
        for (const auto& [order, elements] : _layers)
            all += elements;
        return all;
    }

private:
    /// A group rather than the element itself takes the clip, which is then unaffected by the element's transform.
    void Add(const KOVPen& pen, const std::string& element)
    {
        std::string& layer = _layers[{pen.priority, pen.highlighted}];
        layer += _clips.empty() ? element : "<g" + Within() + ">" + element + "</g>";
        layer += '\n';
    }

    /// The attribute that clips to the innermost clip, or nothing outside all clips.
    std::string Within() const { return _clips.empty() ? "" : Attribute("clip-path", "url(#" + _clips.back() + ")"); }

    static std::string Stroke(const KOVPen& pen)
    {
        return Attribute("stroke", ColorOf(pen)) + Attribute("stroke-width", Number(KOVGetMMThickness(pen.thickness)));
    }

    std::string Transform(const KOVMathTransformation2D& toSheet) const
    {
        const KOVMathTransformation2D toPage = _toPage * toSheet;
        std::string matrix = "matrix(";
        // The factors keep six decimals because they multiply large coordinates. An image 25.4
        // wide has a factor of 0.0254 over its 1000 units; at three decimals, 0.025 would make it
        // 25 wide.
        for (const double factor : {toPage.xAxis.x, toPage.xAxis.y, toPage.yAxis.x, toPage.yAxis.y})
            matrix += KOVText::BuildTrimmed(factor, 6) + ' ';
        // Coordinates applies _toPage itself, so it takes the origin on the sheet; the origin of
        // toPage would be flipped twice.
        return Attribute("transform", matrix + Coordinates(toSheet.Origin()) + ')');
    }

    std::string Coordinates(KOVMathPoint2D sheetPoint) const
    {
        const KOVMathPoint2D point = _toPage * sheetPoint;
        return Number(point.x) + ' ' + Number(point.y);
    }

    // No points give an empty string, even when closed, so no lone 'Z' is written.
    std::string PathThrough(const std::vector<KOVMathPoint2D>& points, bool closed) const
    {
        std::string path;
        for (const KOVMathPoint2D point : points)
            path += (path.empty() ? 'M' : 'L') + Coordinates(point);
        return closed && !path.empty() ? path + 'Z' : path;
    }

    std::string PathOf(const KOVMathCurve2D& curve) const
    {
        const KOVMathArc2D* arc = curve.As<KOVMathArc2D>();
        if (!arc)
            return PathThrough(curve.Tessellate(Sag), curve.IsClosed());

        // An SVG arc cannot close on itself, and a half turn is ill-conditioned.
        const int steps = std::max(1, static_cast<int>(std::ceil(arc->sweep / KOVHalfPi - KOVMathAngleTolerance)));
        // Steps span about a quarter turn at most: a full circle takes four, and 100 degrees takes
        // two of 50. The tolerance keeps a quarter that is a hair too long from being split.
        std::string path = 'M' + Coordinates(curve.StartPoint());
        // The flags ask for the short arc that runs anticlockwise on the page, which matches a
        // positive sweep on a sheet whose y points up.
        for (int step = 1; step <= steps; ++step)
            path += 'A' + Number(arc->radius) + ' ' + Number(arc->radius) + " 0 0 0 " +
                    Coordinates(arc->PointAt(arc->startAngle + arc->sweep * step / steps));
        return path;
    }

    KOVMathTransformation2D _toPage;
    std::map<std::pair<int, bool>, std::string> _layers;
    std::string _clipPaths;
    std::vector<std::string> _clips;
    int _clipCount = 0;
};

} // namespace

std::string DrawPicture(KOVViewer& viewer, double sheetWidth, double sheetHeight)
{
    SvgPainter painter(sheetHeight);
    // Drawing must come first, as Definitions and Elements return only what the painter has
    // collected so far.
    viewer.Draw(painter);

    const std::string width = Number(sheetWidth);
    const std::string height = Number(sheetHeight);
    // The viewBox is in millimetres, so the painter's coordinates need no scaling to pixels: a
    // sheet 420 wide is stated as 1680 pixels. The group sets defaults for its elements: no fill,
    // even-odd holes, round caps, and spaces kept as written.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" +
           Attribute("width", Number(sheetWidth * PixelsPerMillimetre)) +
           Attribute("height", Number(sheetHeight * PixelsPerMillimetre)) +
           Attribute("viewBox", "0 0 " + width + ' ' + height) + ">\n<rect" + Attribute("width", width) +
           Attribute("height", height) + " fill=\"#ffffff\" stroke=\"#999999\" stroke-width=\"0.5\"/>\n" +
           painter.Definitions() +
           "<g fill=\"none\" fill-rule=\"evenodd\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "xml:space=\"preserve\" font-family=\"Helvetica, Arial, 'Liberation Sans', 'Nimbus Sans', sans-serif\">\n" +
           painter.Elements() + "</g>\n</svg>\n";
}
