/*
 * Turns the text of SVG attributes into numbers, lengths, transformations and path segments, and
 * fits a view box to its viewport. Text is read from left to right through a Scanner; what can't
 * be read ends in Refuse, which throws KOVFileError, so no reader returns a partial result. Path
 * data differs in that its segments go straight into the caller's path, where those before a fault
 * stay. The path reader also carries the last command and control point along, since the meaning
 * of the next command depends on them.
 */
#include "readers/SvgValues.h"

#include "readers/Text.h"

#include <algorithm>

namespace host::svg {
namespace {

/// The fault of a text that should have been a number.
[[noreturn]] void Refuse(std::string_view text)
{
    const std::string word = Lowered(Trimmed(text).substr(0, 24));
    // A sign may come first, so position 0 or 1 counts: "-inf" is found at 1. When the word is
    // missing, find gives npos, which is far above 1.
    const bool notFinite = word.find("nan") <= 1 || word.find("inf") <= 1;
    throw KOVFileError{notFinite ? KOVFileFault::BadNumber : KOVFileFault::Corrupt, ToUtf8(text.substr(0, 24))};
}

double Required(Scanner& scanner)
{
    const std::optional<double> number = scanner.Number();
    if (!number)
        Refuse(scanner.Rest());
    return *number;
}

// The braced pairs are where the x axis goes, where the y axis goes and, if given, the shift. A
// known name with the wrong count of values falls through to the same refusal as an unknown name.
KOVMathTransformation2D OneTransform(std::string_view name, const std::vector<double>& values)
{
    const std::size_t count = values.size();
    if (name == "matrix" && count == 6)
        return {{values[0], values[1]}, {values[2], values[3]}, {values[4], values[5]}};
    if (name == "translate" && (count == 1 || count == 2))
        return KOVMathTransformation2D::Translation({values[0], count == 2 ? values[1] : 0});
    if (name == "scale" && (count == 1 || count == 2))
        return {{values[0], 0}, {0, values.back()}};
    if (name == "rotate" && (count == 1 || count == 3))
        return KOVMathTransformation2D::Rotation(KOVToRadians(values[0]),
                                                 count == 3 ? KOVMathPoint2D{values[1], values[2]} : KOVMathPoint2D{});
    if (name == "skewX" && count == 1)
        return {{1, 0}, {std::tan(KOVToRadians(values[0])), 1}};
    if (name == "skewY" && count == 1)
        return {{1, std::tan(KOVToRadians(values[0]))}, {0, 1}};
    Refuse(name);
}

/// SVG names an arc by its ends; radii too small to join them grow until they do.
void ArcTo(Path& path, KOVMathVector2D radii, double rotation, bool large, bool positive, KOVMathPoint2D end)
{
    const KOVMathPoint2D start = path.Current();
    // Zero radii would be divided by below, and a chord without length has no direction to place
    // the centre by.
    if (radii.x == 0 || radii.y == 0 || start == end)
        return path.LineTo(end);

    // Turned into the ellipse's own axes and divided by its radii, the ellipse becomes a unit
    // circle; `toStart` leads from the chord's middle to the start.
    const KOVMathVector2D half = ((start - end) / 2).Rotated(-rotation);
    KOVMathVector2D toStart{half.x / std::abs(radii.x), half.y / std::abs(radii.y)};
    // From (0,0) to (10,0) with radii of 2, `toStart` is 2.5 long, so the radii grow to 5 and the
    // chord becomes a diameter.
    const double growth = std::max(toStart.Norm(), 1.0);
    toStart = toStart / growth;
    const KOVMathVector2D u = KOVMathVector2D::Polar(rotation, std::abs(radii.x) * growth);
    const KOVMathVector2D v = KOVMathVector2D::Polar(rotation, std::abs(radii.y) * growth).Perpendicular();

    // On the unit circle, with the middle of the chord at the origin.
    const double halfChord = std::min(toStart.Norm(), 1.0);
    // Half the chord and this distance from its middle to the centre form a right triangle with
    // hypotenuse 1. The limit above keeps rounding from making the root's argument negative.
    const double offset = std::sqrt(1 - halfChord * halfChord);
    const KOVMathVector2D centre = toStart.Normalized().Perpendicular() * (large == positive ? offset : -offset);
    // Half a chord of 0.5 gives 60 degrees the short way, and so 300 the long way.
    const double shortWay = 2 * std::asin(halfChord);
    const double sweep = large ? KOVTwoPi - shortWay : shortWay;
    path.Arc(KOVMidpoint(start, end) + u * centre.x + v * centre.y, u, v, (toStart - centre).Angle(),
             positive ? sweep : -sweep);
    // The arc's end is computed and may be off by rounding; this brings the path to the exact
    // point given.
    path.LineTo(end);
}

class PathDataReader
{
public:
    PathDataReader(std::string_view text, Path& path) : _scanner(text), _path(path) {}

    void Read()
    {
        // Kept between turns, so that further numbers without a letter repeat the command. After a
        // move they mean lines; after a close they are refused, as Z reads nothing and the loop
        // would never advance.
        char command = 0;
        for (_scanner.SkipSeparators(); !_scanner.AtEnd(); _scanner.SkipSeparators()) {
            const std::string_view rest = _scanner.Rest();
            if (IsLetter(_scanner.Peek()))
                command = _scanner.Take();
            else if (_previous == 'M')
                command = _relative ? 'l' : 'L';
            else if (_previous == 'Z')
                Refuse(rest);

            _relative = command >= 'a';
            const char absolute = static_cast<char>(_relative ? command - 'a' + 'A' : command);
            if ((_previous == 0 && absolute != 'M') || !Run(absolute))
                Refuse(rest);
            // Set only after Run, which needs the command before its own to decide whether a curve
            // continues.
            _previous = absolute;
        }
    }

private:
    bool Run(char command)
    {
        const KOVMathPoint2D from = _path.Current();
        switch (command) {
        case 'M':
            _path.MoveTo(Point());
            return true;
        case 'L':
            _path.LineTo(Point());
            return true;
        case 'H':
            _path.LineTo({Required(_scanner) + (_relative ? from.x : 0), from.y});
            return true;
        case 'V':
            _path.LineTo({from.x, Required(_scanner) + (_relative ? from.y : 0)});
            return true;
        case 'C':
            return Cubic(Point());
        case 'S':
            return Cubic(Reflection(_previous == 'C' || _previous == 'S'));
        case 'Q':
            return Quadratic(Point());
        case 'T':
            return Quadratic(Reflection(_previous == 'Q' || _previous == 'T'));
        case 'A':
            return Arc();
        case 'Z':
            _path.Close();
            return true;
        }
        return false;
    }

    KOVMathPoint2D Point()
    {
        // Braces fix the order of evaluation, so x is read before y; call arguments would not.
        const KOVMathVector2D given{Required(_scanner), Required(_scanner)};
        return (_relative ? _path.Current() : KOVMathPoint2D{}) + given;
    }

    // Mirrors the last control point in the current one: at (10,0) with control (8,3) it gives
    // (12,-3). After any other kind of command the current point itself serves.
    KOVMathPoint2D Reflection(bool continuesCurve) const
    {
        return continuesCurve ? _path.Current() + (_path.Current() - _control) : _path.Current();
    }

    bool Cubic(KOVMathPoint2D first)
    {
        // Read in a statement of its own, since the order of call arguments is unspecified. The
        // path has not moved yet, so relative points all count from the segment's start.
        _control = Point();
        _path.CubicTo(first, _control, Point());
        return true;
    }

    bool Quadratic(KOVMathPoint2D control)
    {
        _control = control;
        _path.QuadraticTo(control, Point());
        return true;
    }

    /// Flags are single characters, and need nothing between them.
    bool Flag()
    {
        // In "0110 5" the flags are 0 and 1, and the point is (10,5); reading numbers here would
        // swallow "0110" whole.
        _scanner.SkipSeparators();
        if (_scanner.Peek() != '0' && _scanner.Peek() != '1')
            Refuse(_scanner.Rest());
        return _scanner.Take() == '1';
    }

    bool Arc()
    {
        const KOVMathVector2D radii{Required(_scanner), Required(_scanner)};
        const double rotation = KOVToRadians(Required(_scanner));
        const bool large = Flag();
        const bool positive = Flag();
        ArcTo(_path, radii, rotation, large, positive, Point());
        return true;
    }

    Scanner _scanner;
    Path& _path;
    KOVMathPoint2D _control;
    char _previous = 0;
    bool _relative = false;
};

} // namespace

std::vector<double> ReadNumbers(std::string_view text)
{
    std::vector<double> numbers;
    Scanner scanner(text);
    for (scanner.SkipSeparators(); !scanner.AtEnd(); scanner.SkipSeparators())
        numbers.push_back(Required(scanner));
    return numbers;
}

// The result is in user units, 96 to the inch: "10mm" gives about 37.8, and "50%" of 200 gives
// 100. Empty text and unknown units are refused.
double ReadLength(std::string_view text, double hundredPercent, double fontSize)
{
    Scanner scanner(text);
    const double number = Required(scanner);
    if (scanner.Accept("%"))
        return number * hundredPercent / 100;

    const std::pair<std::string_view, double> units[] = {
        {"", 1},           {"px", 1},  {"mm", 96 / 25.4}, {"cm", 96 / 2.54},    {"in", 96},
        {"pt", 96.0 / 72}, {"pc", 16}, {"em", fontSize},  {"ex", fontSize / 2}, {"rem", 16}};
    const std::string unit = Lowered(scanner.Letters());
    for (const auto& [name, pixels] : units)
        if (name == unit)
            return number * pixels;
    Refuse(text);
}

KOVMathTransformation2D ReadTransform(std::string_view text)
{
    KOVMathTransformation2D transformation;
    Scanner scanner(Trimmed(text) == "none" ? "" : text);
    for (scanner.SkipSeparators(); !scanner.AtEnd(); scanner.SkipSeparators()) {
        const std::optional<std::string_view> name = scanner.Until('(');
        const std::optional<std::string_view> values = scanner.Until(')');
        if (!name || !values)
            Refuse(text);
        // Later operations go on the right, so they reach a point first: "translate(10) scale(2)"
        // takes x = 1 to 12.
        transformation = transformation * OneTransform(Trimmed(*name), ReadNumbers(*values));
    }
    return transformation;
}

void ReadPathData(std::string_view text, Path& path)
{
    PathDataReader(Trimmed(text) == "none" ? "" : text, path).Read();
}

// The view box must have a width and height other than zero, as both are divided by.
KOVMathTransformation2D FitViewBox(const KOVMathBox2D& viewBox, KOVMathVector2D viewport, std::string_view aspect)
{
    const auto says = [&](std::string_view word) { return aspect.find(word) != std::string_view::npos; };
    KOVMathVector2D scale{viewport.x / viewBox.Width(), viewport.y / viewBox.Height()};
    // A box of 100 by 50 in a viewport of 200 by 200 has scales 2 and 4: the smaller shows it
    // whole, while "slice" takes the larger and fills the viewport.
    if (!says("none"))
        scale.x = scale.y = says("slice") ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y);

    // The part of the spare room that goes before the box, half unless `aspect` says otherwise. In
    // that example 100 is spare in height, so the margin is 50; with "slice" the width overflows
    // and its margin is -100.
    const auto share = [&](std::string_view start, std::string_view end) {
        return says(start) ? 0 : says(end) ? 1 : 0.5;
    };
    const KOVMathVector2D margin{(viewport.x - viewBox.Width() * scale.x) * share("xMin", "xMax"),
                                 (viewport.y - viewBox.Height() * scale.y) * share("YMin", "YMax")};
    return {{scale.x, 0}, {0, scale.y}, margin - KOVMathVector2D{viewBox.min.x * scale.x, viewBox.min.y * scale.y}};
}

} // namespace host::svg
