/*
 * Reads PostScript by letting Ghostscript run it behind a prologue that writes records of what is
 * painted, and turns those records into an image. ProgramOf first cuts the program out of its
 * wrapping; RecordReader keeps the current colour and path between records and hands what is
 * painted to its ImageBuilder, up to the end of the first page. The program's own comments give
 * the bounding box and help to tell a file that was cut short from one that is damaged.
 */
#include "readers/Ghostscript.h"
#include "readers/ImageBuilder.h"
#include "readers/PostScriptPrologue.h"
#include "readers/Text.h"
#include "system/Strings.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

constexpr double MillimetresPerPoint = 25.4 / 72;
constexpr KOVMathTransformation2D ToMillimetres{{MillimetresPerPoint, 0}, {0, MillimetresPerPoint}};

/// The PostScript of a file that may wrap it with a preview, or start with a printer's end-of-job character.
std::string_view ProgramOf(std::string_view bytes)
{
    constexpr std::size_t previewHeaderSize = 30;
    if (bytes.starts_with("\xC5\xD0\xD3\xC6") && bytes.size() >= previewHeaderSize) {
        const auto littleEndian = [&](std::size_t at) {
            std::size_t value = 0;
            // From the last byte down, since it is the highest: 1E 00 00 00 gives 30.
            for (std::size_t index = 4; index-- > 0;)
                value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
            return value;
        };
        if (littleEndian(4) + littleEndian(8) > bytes.size())
            throw KOVFileError{KOVFileFault::Truncated};
        bytes = bytes.substr(littleEndian(4), littleEndian(8));
    }
    while (!bytes.empty() && (bytes.front() == '\x04' || IsSpace(bytes.front())))
        bytes.remove_prefix(1);
    if (!bytes.starts_with("%!"))
        throw KOVFileError{KOVFileFault::WrongFormat};
    return bytes;
}

bool Mentions(std::string_view program, std::string_view comment)
{
    return program.find(comment) != std::string_view::npos;
}

/// A file that structures itself with comments also ends with one.
bool LacksItsEnd(std::string_view program)
{
    return (Mentions(program, "%%BeginProlog") || Mentions(program, "%%EndProlog") || Mentions(program, "%%Page")) &&
           !Mentions(program, "%%EOF") && !Mentions(program, "%%Trailer");
}

std::optional<KOVMathBox2D> BoundingBoxOf(std::string_view program)
{
    constexpr std::string_view comment = "%%BoundingBox:";
    // The first may only say that the box comes at the end.
    for (const std::size_t at : {program.find(comment), program.rfind(comment)}) {
        if (at == std::string_view::npos)
            break;
        Scanner scanner(program.substr(at + comment.size()));
        const std::optional<double> values[] = {scanner.Number(), scanner.Number(), scanner.Number(), scanner.Number()};
        // Only the last number is tested, relying on a failed read to make those after it fail
        // too. An empty or inverted box is passed over. 0 0 72 144 gives 25.4 by 50.8 millimetres.
        if (values[3] && *values[0] < *values[2] && *values[1] < *values[3])
            return KOVMathBox2D{ToMillimetres * KOVMathPoint2D{*values[0], *values[1]},
                                ToMillimetres * KOVMathPoint2D{*values[2], *values[3]}};
    }
    return std::nullopt;
}

/// The interpreter hands over `arc` as Bezier spans of a quarter turn at most. They are known by their handles.
std::optional<KOVMathPoint2D> MiddleOfCircularSpan(const std::vector<KOVMathPoint2D>& span)
{
    // The arc through both ends and the midpoint is the only candidate. The span counts as
    // circular when its handles lie where that arc's would: for a quarter turn they are 4/3
    // tan(22.5 degrees) = 0.552 radii long.
    const KOVMathCurve2D curve = KOVMathSpline2D::FromControlPoints(span);
    const KOVMathPoint2D middle = curve.PointAt(0.5);
    const std::optional<KOVMathArc2D> arc = KOVMathArc2D::Through(span[0], middle, span[3]);
    if (!arc || arc->sweep > KOVHalfPi * 1.01 || arc->sweep < 0.01)
        return std::nullopt;

    const double handle =
        4.0 / 3 * std::tan(arc->sweep / 4) * ((middle - span[0]).Cross(span[3] - middle) > 0 ? 1 : -1);
    const double tolerance = 0.002 + span[0].DistanceTo(span[3]) * 2e-4;
    const bool circular = span[1].IsNear(span[0] + (span[0] - arc->centre).Perpendicular() * handle, tolerance) &&
                          span[2].IsNear(span[3] - (span[3] - arc->centre).Perpendicular() * handle, tolerance);
    return circular ? std::optional(middle) : std::nullopt;
}

/// Reads what the prologue wrote. The file itself can write there too, so nothing is taken on trust.
class RecordReader
{
public:
    void Read(std::string_view output)
    {
        Scanner lines(output);
        while (const std::optional<std::string_view> line = lines.Until('\n')) {
            _record = Scanner(*line);
            // What the program itself prints shares this output, so lines without the mark are
            // passed over.
            if (!_record.Accept("@"))
                continue;
            const char kind = _record.Take();
            // The first page size ends the drawing: later records are only reported as further
            // pages, and a bare page end not even that.
            if (!_pageSize)
                ReadRecord(kind);
            else if (kind != 'P')
                _builder.Skip("pages after the first");
        }
    }

    bool EndedAPage() const { return _pageSize.has_value(); }
    // The box that the file declares goes before the page size; with neither, the builder measures
    // what was drawn.
    KOVVectorImage Finish(const std::optional<KOVMathBox2D>& box) { return _builder.Finish(box ? box : _pageSize); }

private:
    void ReadRecord(char kind)
    {
        // Kinds not listed are ignored. Colour and path stay in force until the next K or N.
        switch (kind) {
        case 'K':
            return ReadColor();
        case 'N':
            _path = Path(ToMillimetres);
            return;
        case 'M':
            return _path.MoveTo(Point());
        case 'L':
            return _path.LineTo(Point());
        case 'C':
            return ReadCurve();
        case 'Z':
            return _path.Close();
        case 'F':
            return _builder.Fill(_path, _color);
        case 'S':
            return ReadStroke();
        case 'T':
            return ReadText();
        case 'I':
            return ReadImage();
        case 'U':
            return _builder.Skip(Hexadecimal());
        case 'P':
            _pageSize = KOVMathBox2D::Between({}, ToMillimetres * Point());
            return;
        }
    }

    double Number()
    {
        const std::optional<double> number = _record.Number();
        if (!number)
            throw KOVFileError{KOVFileFault::BadNumber};
        return Checked(*number);
    }

    // Braces evaluate from left to right, so x is read before y; the other readers of several
    // numbers depend on this too.
    KOVMathPoint2D Point() { return {Number(), Number()}; }
    KOVMathVector2D Vector() { return {Number(), Number()}; }

    KOVMathTransformation2D Frame()
    {
        // The record states the origin first, while the transformation takes it last.
        const KOVMathVector2D origin = Vector();
        return ToMillimetres * KOVMathTransformation2D{Vector(), Vector(), origin};
    }

    std::string Hexadecimal()
    {
        std::string bytes;
        _record.Until('x');
        // Stops at the blank, so that the numbers after a name stay to be read. An odd last digit
        // is dropped; x4142 gives AB.
        while (_record.Rest().size() >= 2 && _record.Peek() != ' ') {
            const char digits[] = {_record.Take(), _record.Take()};
            unsigned char byte = 0;
            std::from_chars(digits, digits + 2, byte, 16);
            bytes += static_cast<char>(byte);
        }
        return bytes;
    }

    void ReadColor()
    {
        const double components[] = {Number(), Number(), Number()};
        _color = ColorFromFractions(components[0], components[1], components[2]);
    }

    void ReadCurve()
    {
        const std::vector<KOVMathPoint2D> span{_path.Current(), Point(), Point(), Point()};
        if (const std::optional<KOVMathPoint2D> middle = MiddleOfCircularSpan(span))
            _path.ArcThrough(*middle, span[3]);
        else
            _path.CubicTo(span[1], span[2], span[3]);
    }

    void ReadStroke()
    {
        // Width and dashes are in user units: with axes 2 0 0 2 a width of 3 becomes 3 * 2 *
        // 0.3528 = 2.117 millimetres. The dashes need no scaling, being compared with a width in
        // the same units.
        const double scale = (ToMillimetres * KOVMathTransformation2D{Vector(), Vector()}).Scale();
        const double width = std::abs(Number());
        std::vector<double> dashes;
        while (const std::optional<double> length = _record.Number())
            dashes.push_back(*length);
        _builder.Stroke(_path, {_color, width * scale, StyleOfDashes(dashes, width)});
    }

    void ReadText()
    {
        const KOVMathTransformation2D em = Frame();
        Text text{.color = _color};
        ChooseFont(text, Hexadecimal());
        // Without its sign and held to the limit of Checked, 1e9, a code fits char32_t; a negative
        // one would not convert.
        std::u32string characters;
        while (const std::optional<double> code = _record.Number())
            characters += static_cast<char32_t>(Checked(std::abs(*code)));
        text.characters = KOVText::Encode(characters);
        _builder.AddText(std::move(text), em);
    }

    void ReadImage()
    {
        // The frame spans one pixel, so the counts stretch it over the picture: 200 columns of
        // half a point make 100 points.
        const KOVMathVector2D pixels = Vector();
        _builder.AddBitmap(Frame() * KOVMathTransformation2D{{pixels.x, 0}, {0, pixels.y}}, static_cast<int>(pixels.x),
                           static_cast<int>(pixels.y));
    }

    ImageBuilder _builder;
    Scanner _record{""};
    Path _path{ToMillimetres};
    KOVColor _color;
    std::optional<KOVMathBox2D> _pageSize;
};

} // namespace
} // namespace host

KOVVectorImage KOVReadPostScript(std::string_view bytes, std::chrono::milliseconds timeLimit)
{
    using namespace host;

    const std::string_view program = ProgramOf(bytes);
    RecordReader reader;
    try {
        reader.Read(RunGhostscript(PostScriptPrologue, program, timeLimit));
    } catch (const KOVFileError& error) {
        // Damage in a file that also lacks its end is reported as truncation.
        if (error.fault == KOVFileFault::Corrupt && LacksItsEnd(program))
            throw KOVFileError{KOVFileFault::Truncated};
        throw KOVFileError{error.fault, ToUtf8(error.where.substr(0, 60))};
    }
    // A program need not end a page, as a picture made for embedding may not, so a missing page
    // counts only together with a missing end.
    if (!reader.EndedAPage() && LacksItsEnd(program))
        throw KOVFileError{KOVFileFault::Truncated};
    return reader.Finish(BoundingBoxOf(program));
}
