/*
 * Draws an SVG document, or a fragment held by other XML, into an ImageBuilder. Constructing a
 * Reader walks the whole tree once for ids and style sheets, because an element may depend on one
 * further on. Drawing then goes down the tree with a Context; Draw takes it by value, so what an
 * element changes reaches its own content and not its siblings. Shapes are traced into a Path in
 * millimetres, while text gathers in a TextRun until a new position or the end of the text element
 * sends it off.
 */
#include "readers/Svg.h"

#include "readers/SvgStyle.h"
#include "readers/SvgValues.h"
#include "readers/Text.h"
#include "readers/Xml.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace host::svg {
namespace {

/// Of elements within elements, `use` included.
constexpr int MaxDepth = 256;
/// What a browser gives a picture that states no size.
constexpr KOVMathVector2D DefaultViewport{300, 150};

/// They draw nothing where they stand.
constexpr std::string_view SilentElements[] = {"defs",    "title",  "desc",           "metadata",      "style",
                                               "symbol",  "marker", "clipPath",       "mask",          "filter",
                                               "pattern", "view",   "linearGradient", "radialGradient"};

/// What an element inherits.
struct Context
{
    KOVMathTransformation2D toMillimetres;
    KOVMathVector2D viewport = DefaultViewport;
    Style style;
    int depth = 0;

    void Apply(const KOVMathTransformation2D& inner) { toMillimetres = toMillimetres * inner; }
    // What percentages refer to when they belong to neither direction: a viewport of 300 by 400
    // gives 500 / 1.414 = 353.6.
    double Diagonal() const { return viewport.Norm() / std::numbers::sqrt2; }

    double Length(std::string_view text, double hundredPercent, double absent = 0) const
    {
        return Trimmed(text).empty() || text == "auto" ? absent : ReadLength(text, hundredPercent, style.fontSize);
    }

    KOVMathVector2D Vector(const Element& element, std::string_view x, std::string_view y,
                           KOVMathVector2D absent = {}) const
    {
        return {Length(element.Attribute(x), viewport.x, absent.x), Length(element.Attribute(y), viewport.y, absent.y)};
    }

    KOVMathPoint2D Point(const Element& element, std::string_view x, std::string_view y) const
    {
        return KOVMathPoint2D{} + Vector(element, x, y);
    }

    /// One radius stands for the other when that is absent.
    KOVMathVector2D Radii(const Element& element) const
    {
        // The first reading takes an absent radius as 0, the second puts the other in its place:
        // rx=5 alone gives (5, 0), then (5, 5).
        const KOVMathVector2D given = Vector(element, "rx", "ry");
        return Vector(element, "rx", "ry", {given.y, given.x});
    }
};

std::optional<KOVMathBox2D> ViewBoxOf(const Element& element)
{
    const std::vector<double> values = ReadNumbers(element.Attribute("viewBox"));
    if (values.empty())
        return std::nullopt;
    if (values.size() != 4 || values[2] <= 0 || values[3] <= 0)
        throw KOVFileError{KOVFileFault::Corrupt, "viewBox"};
    return KOVMathBox2D{{values[0], values[1]}, {values[0] + values[2], values[1] + values[3]}};
}

// Percentages inside then refer to the view box, not to the size it is shown at: a box of 100 by
// 50 shown at 200 by 100 doubles all lengths, and 50% of its width is 50 units.
void EnterViewport(const Element& element, KOVMathVector2D size, Context& context)
{
    // A box so small that what it holds would be magnified past any drawing.
    constexpr double maxMagnification = 1e9;
    context.viewport = size;
    if (const std::optional<KOVMathBox2D> viewBox = ViewBoxOf(element)) {
        if (!(viewBox->Width() * maxMagnification >= size.x && viewBox->Height() * maxMagnification >= size.y))
            throw KOVFileError{KOVFileFault::TooSmall, "viewBox"};
        context.Apply(FitViewBox(*viewBox, size, element.Attribute("preserveAspectRatio")));
        context.viewport = viewBox->max - viewBox->min;
    }
}

void TraceRectangle(const Element& element, const Context& context, Path& path)
{
    const KOVMathPoint2D min = context.Point(element, "x", "y");
    const KOVMathVector2D size = context.Vector(element, "width", "height");
    const KOVMathVector2D radii = context.Radii(element);
    if (size.x <= 0 || size.y <= 0)
        return;
    if (radii.x <= 0 || radii.y <= 0)
        return path.AddRectangle(min, min + size);

    // A radius is cut to half its side: 100 by 40 with rx=30 alone gets 30 and 20. The first
    // corner's arc begins at half a turn and each later one a quarter turn further, so the order
    // of the corners must match. Arc draws the straight sides between them, and Close the last.
    const KOVMathVector2D inset{std::min(radii.x, size.x / 2), std::min(radii.y, size.y / 2)};
    double start = KOVPi;
    for (const KOVMathPoint2D centre : KOVMathBox2D{min + inset, min + size - inset}.Corners()) {
        path.Arc(centre, {inset.x, 0}, {0, inset.y}, start, KOVHalfPi);
        start += KOVHalfPi;
    }
    path.Close();
}

void TraceEllipse(const Element& element, const Context& context, Path& path)
{
    const double radius = context.Length(element.Attribute("r"), context.Diagonal());
    const KOVMathVector2D radii =
        element.LocalName() == "circle" ? KOVMathVector2D{radius, radius} : context.Radii(element);
    if (radii.x > 0 && radii.y > 0)
        path.AddEllipse(context.Point(element, "cx", "cy"), {radii.x, 0}, {0, radii.y});
}

void TraceLine(const Element& element, const Context& context, Path& path)
{
    path.AddPolyline({context.Point(element, "x1", "y1"), context.Point(element, "x2", "y2")});
}

void TracePoints(const Element& element, const Context&, Path& path)
{
    const std::vector<double> values = ReadNumbers(element.Attribute("points"));
    // An odd last number is left out: 0,0 10,0 10 gives two points. On the fresh path the first
    // LineTo only moves.
    for (std::size_t index = 0; index + 1 < values.size(); index += 2)
        path.LineTo({values[index], values[index + 1]});
    if (element.LocalName() == "polygon")
        path.Close();
}

void TracePath(const Element& element, const Context&, Path& path)
{
    ReadPathData(element.Attribute("d"), path);
}

struct Shape
{
    std::string_view name;
    void (*trace)(const Element&, const Context&, Path&);
};

constexpr Shape Shapes[] = {{"line", TraceLine},      {"path", TracePath},       {"rect", TraceRectangle},
                            {"circle", TraceEllipse}, {"ellipse", TraceEllipse}, {"polyline", TracePoints},
                            {"polygon", TracePoints}};

/// Characters that flow from one position.
struct TextRun
{
    std::string characters;
    KOVMathPoint2D at;
    /// That of the first character.
    Style style;

    // Folds white space across spans too, since it looks at the last character kept: "a " and then
    // " b" give "a b". A trailing blank stays, as more text may follow, and Flush trims it. A
    // piece of blanks alone leaves an empty run empty, so the next piece still sets the style.
    void Append(std::string_view more, const Style& moreStyle)
    {
        if (characters.empty())
            style = moreStyle;
        for (const char character : more) {
            if (!IsSpace(character))
                characters += character;
            else if (!characters.empty() && characters.back() != ' ')
                characters += ' ';
        }
    }
};

class Reader
{
public:
    explicit Reader(Element root) : _root(root), _cascade(_builder)
    {
        Index(root);
        // By id and then by order, since the sort alone need not keep equal ids in the order of
        // the document, on which ById relies.
        std::ranges::sort(_byId, {}, [](const Identified& each) { return std::pair(IdOf(each), each.order); });
    }

    KOVVectorImage ReadDocument()
    {
        // SVG's y axis points down and the picture's up, so y changes its sign and the page below
        // reaches from minus its height to 0.
        Context context{.toMillimetres = {{MillimetresPerPixel, 0}, {0, -MillimetresPerPixel}}};
        const std::optional<KOVMathVector2D> size = SizeOfDocument();
        if (size)
            context.viewport = *size;
        if (Enter(_root, context)) {
            EnterViewport(_root, context.viewport, context);
            DrawChildren(_root, context);
        }
        if (!size)
            return _builder.Finish(std::nullopt);
        return _builder.Finish(KOVMathBox2D{{0, -size->y * MillimetresPerPixel}, {size->x * MillimetresPerPixel, 0}});
    }

    KOVVectorImage ReadFragment()
    {
        // Set before drawing, for Draw then takes an outermost svg element as a plain group,
        // without a viewport that would move or scale its content.
        _isFragment = true;
        DrawChildren(_root, {});
        return _builder.FinishInPlace();
    }

private:
    void Index(const Element& element)
    {
        // Parents are entered before their children, so the running number follows the order of
        // the document. The entry points to the attribute's characters and holds no copy.
        if (const std::string_view id = element.Attribute("id"); !id.empty())
            _byId.push_back(
                {id.data(), static_cast<std::uint32_t>(id.size()), static_cast<std::uint32_t>(_byId.size()), element});
        if (element.LocalName() == "style")
            _cascade.AddStyleSheet(element.Text());
        for (const Element& child : element.GetChildren())
            Index(child);
    }

    /// In pixels. A side that is absent, or relative to a window that we don't have, follows the view box.
    std::optional<KOVMathVector2D> SizeOfDocument() const
    {
        // A viewport of zero turns percentages into 0, so that they count as absent.
        KOVMathVector2D size = Context{.viewport = {}}.Vector(_root, "width", "height");
        if (size.x < 0 || size.y < 0)
            throw KOVFileError{KOVFileFault::Corrupt, size.x < 0 ? "width" : "height"};
        if (size.x > 0 && size.y > 0)
            return size;
        const std::optional<KOVMathBox2D> viewBox = ViewBoxOf(_root);
        if (!viewBox)
            return std::nullopt;
        // One given side sets the scale for both: width 200 with a view box of 100 by 50 gives 200
        // by 100. With neither, a unit of the box is a pixel.
        const double scale = size.x > 0 ? size.x / viewBox->Width() : size.y > 0 ? size.y / viewBox->Height() : 1;
        return (viewBox->max - viewBox->min) * scale;
    }

    // Counted at each visit, not once per element, because uses can repeat a subtree: ten levels
    // that each use the next one twice draw the last 1024 times. The fixed 64 makes even an empty
    // element count: a bare g costs 65 / 8 = 8.
    void Charge(const Element& element)
    {
        std::size_t bytes = 64 + element.Name().size() + element.Text().size() + element.Tail().size();
        for (const auto& [name, value] : element.GetAttributes())
            bytes += 8 + name.size() + value.size();
        _builder.Spend(bytes / 8);
    }

    /// Takes the element's style and transform into the context; false when it is not displayed.
    bool Enter(const Element& element, Context& context)
    {
        // Counts nesting through uses too, which the depth of the XML doesn't show.
        if (++context.depth > MaxDepth)
            throw KOVFileError{KOVFileFault::TooComplex, std::string(element.Name())};
        const std::optional<Style> style = _cascade.StyleOf(element, context.style, context.Diagonal());
        if (!style)
            return false;
        context.style = *style;
        context.Apply(ReadTransform(element.Attribute("transform")));
        return true;
    }

    void DrawChildren(const Element& element, const Context& context)
    {
        for (const Element& child : element.GetChildren())
            Draw(child, context);
    }

    /// Keeps the element among those being drawn while it lives.
    class Drawing
    {
    public:
        Drawing(std::vector<Element>& drawn, const Element& element) : _drawn(drawn) { _drawn.push_back(element); }
        // Runs on early returns and exceptions too, so the list matches what is still being drawn.
        ~Drawing() { _drawn.pop_back(); }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

    private:
        std::vector<Element>& _drawn;
    };

    void Draw(const Element& element, Context context)
    {
        const Drawing drawing(_drawn, element);
        Charge(element);
        const std::string_view name = element.LocalName();
        // Silent elements are left with all that they hold, though a use can still reach into them
        // by id.
        if (std::ranges::count(SilentElements, name) > 0 || !Enter(element, context))
            return;

        if (const Shape* shape = std::ranges::find(Shapes, name, &Shape::name); shape != std::end(Shapes))
            DrawShape(*shape, element, context);
        else if (name == "g" || name == "a" || (name == "svg" && _isFragment && context.depth == 1))
            DrawChildren(element, context);
        else if (name == "svg")
            DrawViewport(element, element, context);
        else if (name == "switch")
            DrawFirstChoice(element, context);
        else if (name == "use")
            DrawUse(element, context);
        else if (name == "text")
            DrawText(element, context);
        else if (name == "image")
            DrawImage(element, context);
        // Editors keep their own settings in elements with a prefix.
        else if (name == element.Name())
            _builder.Skip(name);
    }

    void DrawShape(const Shape& shape, const Element& element, const Context& context)
    {
        Path path(context.toMillimetres);
        shape.trace(element, context, path);

        const Style& style = context.style;
        if (const std::optional<KOVColor> color = style.ColorOf(style.fill))
            _builder.Fill(path, *color);
        // The path is in millimetres already, while the stroke's width is still in the element's
        // units and has to be scaled.
        if (const std::optional<KOVColor> color = style.ColorOf(style.stroke); color && style.strokeWidth > 0)
            _builder.Stroke(path, {*color, style.strokeWidth * context.toMillimetres.Scale(), style.dashes});
    }

    // Draws the content of an svg or symbol element in a viewport of its own. When a use refers to
    // it, the use is `sizedBy`, and its width and height go before the element's: a symbol 10
    // wide, used with width 40, is 40 wide. A side that neither states takes that of the
    // surrounding viewport.
    void DrawViewport(const Element& element, const Element& sizedBy, Context context)
    {
        context.Apply(KOVMathTransformation2D::Translation(context.Vector(element, "x", "y")));
        const KOVMathVector2D ownSize = context.Vector(element, "width", "height", context.viewport);
        EnterViewport(element, context.Vector(sizedBy, "width", "height", ownSize), context);
        DrawChildren(element, context);
    }

    // Takes the first child that needs no extension and looks no further, even when that child
    // turns out not to be displayed. Those passed over are charged as well.
    void DrawFirstChoice(const Element& element, const Context& context)
    {
        for (const Element& child : element.GetChildren()) {
            Charge(child);
            if (child.Attribute("requiredExtensions").empty() && child.LocalName() != "foreignObject")
                return Draw(child, context);
        }
    }

    void DrawUse(const Element& use, Context context)
    {
        const Element::Attributes attributes = use.GetAttributes();
        const auto href = std::ranges::find_if(attributes, [](const Element::AttributeItf& attribute) {
            return attribute.first == "href" || attribute.first.ends_with(":href");
        });
        const std::string_view reference = href == attributes.end() ? std::string_view() : Trimmed((*href).second);
        // Only references within the document are followed; any other, or an unknown id, is
        // reported.
        const std::optional<Element> found = reference.starts_with('#') ? ById(reference.substr(1)) : std::nullopt;
        if (!found)
            return _builder.Skip("use " + std::string(reference));

        const Element target = *found;
        // The use lies within what it refers to, or within another use of it.
        if (std::ranges::count(_drawn, target) > 0)
            return _builder.Skip("use " + std::string(reference) + ", which refers to itself");
        // Enter has applied the use's own transform before, so this shift is in the transformed
        // units.
        context.Apply(KOVMathTransformation2D::Translation(context.Vector(use, "x", "y")));
        if (target.LocalName() != "symbol" && target.LocalName() != "svg")
            return Draw(target, context);
        // Draw would pass over a symbol, and would not give an svg element the size that the use
        // states, so its first steps are repeated here.
        const Drawing drawing(_drawn, target);
        Charge(target);
        if (Enter(target, context))
            DrawViewport(target, use, context);
    }

    void DrawImage(const Element& element, const Context& context)
    {
        const KOVMathVector2D size = context.Vector(element, "width", "height");
        // Takes the unit square to the picture's place. Its pixels are not read, so it is handed
        // on as one column and one row.
        const KOVMathTransformation2D frame{{size.x, 0}, {0, size.y}, context.Vector(element, "x", "y")};
        if (context.style.visible)
            _builder.AddBitmap(context.toMillimetres * frame, 1, 1);
    }

    void DrawText(const Element& element, const Context& context)
    {
        TextRun run;
        CollectText(element, context, run);
        Flush(run, context);
    }

    /// A span that states a position starts a new text; any other flows on in the style that the text began with.
    void CollectText(const Element& element, const Context& context, TextRun& run)
    {
        const KOVMathVector2D shift = context.Vector(element, "dx", "dy");
        if (!element.Attribute("x").empty() || !element.Attribute("y").empty()) {
            Flush(run, context);
            // The coordinate that isn't stated is kept: after (10, 20), x=30 alone starts the new
            // text at (30, 20).
            run.at = KOVMathPoint2D{} + context.Vector(element, "x", "y", run.at.AsVector());
        }
        // A run has one position, so a shift in the middle of it has no effect.
        if (run.characters.empty())
            run.at += shift;

        run.Append(element.Text(), context.style);
        for (const Element& child : element.GetChildren()) {
            Charge(child);
            Context inner = context;
            const std::string_view name = child.LocalName();
            if (name != "tspan" && name != "a" && name != "title" && name != "desc")
                _builder.Skip(name);
            else if ((name == "tspan" || name == "a") && Enter(child, inner))
                CollectText(child, inner, run);
            // The text after a child belongs to the parent and takes its style, even when the
            // child was skipped or not displayed.
            run.Append(child.Tail(), context.style);
        }
    }

    void Flush(TextRun& run, const Context& context)
    {
        const Style& style = run.style;
        Text text{.characters = std::string(Trimmed(run.characters)),
                  .alignment = Alignment(style.anchor, style.baseline)};
        // Comes before the return below, so that text without a colour isn't carried into the next
        // run.
        run.characters.clear();
        const std::optional<KOVColor> color = style.ColorOf(style.ColorOf(style.fill) ? style.fill : style.stroke);
        if (!color)
            return;

        // Each run may inherit the same long list of fonts, so its length is charged every time.
        _builder.Spend(style.fontFamily.size() / 8);
        ChooseFont(text, style.fontFamily);
        // The font's name may have set these already; the style adds to them and takes neither
        // away.
        text.bold |= style.bold;
        text.italic |= style.italic;
        text.color = *color;
        _builder.AddText(std::move(text),
                         context.toMillimetres * KOVMathTransformation2D::Placement(run.at, 0, style.fontSize));
    }

    const Element _root;
    ImageBuilder _builder;
    // Constructed with the builder, so it must stay declared after it.
    Cascade _cascade;
    /// An element that has an id, and its place among them in the document.
    struct Identified
    {
        const char* id;
        std::uint32_t length;
        std::uint32_t order;
        Element element;
    };
    static std::string_view IdOf(const Identified& identified) { return {identified.id, identified.length}; }
    /// The first element of the id in the document, which is the one that it names.
    std::optional<Element> ById(std::string_view id) const
    {
        const auto found = std::ranges::lower_bound(_byId, id, {}, IdOf);
        return found != _byId.end() && IdOf(*found) == id ? std::optional(found->element) : std::nullopt;
    }
    /// By id, each in the order of the document.
    std::deque<Identified> _byId;
    /// From the root to the element being drawn, through the targets of uses.
    std::vector<Element> _drawn;
    bool _isFragment = false;
};

} // namespace
} // namespace host::svg

KOVVectorImage host::ReadSvgFragment(const KOVLightXmlElementItf& holder)
{
    return svg::Reader(holder).ReadFragment();
}

KOVVectorImage KOVReadSvg(std::string_view bytes)
{
    // Owns the tree that the reader's elements and ids refer to, so it must live until the drawing
    // is done.
    const std::unique_ptr<KOVLightXmlDocument> document = host::ReadXml(bytes);
    const KOVLightXmlElementItf root = document->Root();
    if (root.LocalName() != "svg")
        throw KOVFileError{KOVFileFault::WrongFormat};
    return host::svg::Reader(root).ReadDocument();
}
