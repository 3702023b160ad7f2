/*
 * Turns a dimension value and its wording into a Caption: runs of text with their places and
 * sizes, and marks such as the arc sign or an underline. Compose() decides what is written and in
 * which order, and Typesetter places it, moving the right end of the main line along with each
 * piece. The order of calls therefore sets the layout, and the lines above and below come last
 * because they are centred on the finished width. Lengths are handled in millimetres and angles in
 * degrees, until Number() converts them to the unit of the format.
 */
#include "dimensions/Caption.h"

#include "dimensions/Measure.h"
#include "visualisation/Text.h"

#include <algorithm>

namespace host::dimensions {
namespace {

using namespace KOVDrwPropertiesServices;

// Limits the decimals written and also sets the finest precision that Number() accepts, 1e-8.
constexpr int MostDecimals = 8;
constexpr double DeviationScale = 0.7;

// Counts how often the precision must be multiplied by ten to become whole: 0.25 goes to 2.5 and
// then 25, so it needs two decimals. The comparison is relative, so that the rounding remainders
// of binary fractions do not add decimals.
int DecimalsOf(double precision)
{
    int decimals = 0;
    for (; decimals < MostDecimals && std::abs(precision - std::round(precision)) > 1e-6 * precision; ++decimals)
        precision *= 10;
    return decimals;
}

// A label of the wrong sort, such as a length unit on an angle, falls back to degrees or
// millimetres. The test relies on the angular units standing from Degree onwards in the
// enumeration.
KOVDimBaseUnit UnitOf(const KOVDimFormat& format, bool angle)
{
    const KOVDimBaseUnit unit = GetBaseUnitFromLabel(format.label);
    if (unit != KOVDimBaseUnit::Unknown && (unit >= KOVDimBaseUnit::Degree) == angle)
        return unit;
    return angle ? KOVDimBaseUnit::Degree : KOVDimBaseUnit::Millimetre;
}

const char* SuffixOf(KOVDimBaseUnit unit)
{
    switch (unit) {
    case KOVDimBaseUnit::Inch:
        return "\"";
    case KOVDimBaseUnit::Degree:
        return "°";
    case KOVDimBaseUnit::Radian:
        return " rad";
    case KOVDimBaseUnit::Grade:
        return " gon";
    default:
        return "";
    }
}

/// `value` is in millimetres or degrees.
std::string Number(double value, const KOVDimFormat& format, bool angle)
{
    const KOVDimBaseUnit unit = UnitOf(format, angle);
    // A precision that is zero, negative, not finite or finer than 1e-8 is replaced by the default
    // one; zero would otherwise be divided by below.
    const bool usable = std::isfinite(format.precision) && format.precision >= std::pow(10, -MostDecimals);
    const double precision = usable ? format.precision : KOVDimFormat().precision;
    // Converts before rounding, so the precision counts in the unit that is written. At a
    // precision of 0.5 a value of 12.34 is 24.68 steps, rounded to 25, which gives 12.5.
    const double rounded = std::round(ConvertToBaseUnit(value, unit) / precision) * precision;

    const int decimals = DecimalsOf(precision);
    std::string text =
        format.trailingZeros ? KOVText::BuildFromNum(rounded, decimals) : KOVText::BuildTrimmed(rounded, decimals);
    // Runs before the unit is appended, so it touches the digits only.
    if (format.decimalComma)
        std::ranges::replace(text, '.', ',');
    return text + SuffixOf(unit);
}

// Takes the format by value because it overrides the precision and trailing zeros while keeping
// unit and decimal sign. A positive value gets its plus here, a negative one has its minus from
// the number, and zero has no sign.
std::string Deviation(double value, KOVDimFormat format, bool angle)
{
    constexpr double DeviationPrecision = 1e-4;
    format.precision = DeviationPrecision;
    format.trailingZeros = false;
    return (value > 0 ? "+" : "") + Number(value, format, angle);
}

/// Letters the main line from left to right.
class Typesetter
{
public:
    explicit Typesetter(double height) { _caption.height = height; }

    double Position() const { return _caption.width; }

    /// `attached` leaves out the blank that parts it from what stands before, as a closing bracket does.
    void Write(const std::string& text, bool attached = false)
    {
        // An empty text must not leave a blank behind, so callers can pass optional parts without
        // testing them.
        if (text.empty())
            return;
        if (!attached && text.front() != ')')
            Blank();
        _caption.runs.push_back({text, {_caption.width, 0}, _caption.height});
        _caption.width += KOVTextWidth(text, _caption.height);
        _caption.mainLine += text;
    }

    // Sets two small texts one over the other in the room of the wider one. At a height of 10 both
    // are 7 high, the upper one raised by 8.75. In the plain text of the main line they read as
    // "upper/lower".
    void WriteStacked(const std::string& upper, const std::string& lower)
    {
        Blank();
        const double height = DeviationScale * _caption.height;
        _caption.runs.push_back({upper, {_caption.width, 1.25 * height}, height});
        _caption.runs.push_back({lower, {_caption.width, 0}, height});
        _caption.width += std::max(KOVTextWidth(upper, height), KOVTextWidth(lower, height));
        _caption.mainLine += upper + "/" + lower;
    }

    /// Centres a text on the finished main line.
    void WriteLine(const std::string& text, double level)
    {
        // Leaves the width alone. A text wider than the main line starts left of it: 30 over a
        // width of 20 starts at -5.
        if (!text.empty())
            _caption.runs.push_back(
                {text, {(_caption.width - KOVTextWidth(text, _caption.height)) / 2, level}, _caption.height});
    }

    void Underline(double from)
    {
        // Reaches to the present end of the line, so it has to be called right after the text to
        // be underlined.
        const double level = -0.14 * _caption.height;
        _caption.marks.push_back({{from, level}, {_caption.width, level}});
    }

    void WriteArcSign()
    {
        // The sign adds width but no letters to the main line text. It spans 2 radii and takes
        // 2.4, which leaves a small space before the number.
        Blank();
        const double radius = 0.5 * _caption.height;
        const Arc sign{{_caption.width + radius, radius / 2}, radius, 0, KOVPi};
        _caption.marks.push_back(Curve(sign).Tessellate(radius / 100));
        _caption.width += 2.4 * radius;
    }

    // Moves the caption out, so nothing may be written afterwards.
    Caption Finish() { return std::move(_caption); }

private:
    void Blank()
    {
        // Nor does an opening bracket stand apart from what it encloses.
        if (_caption.mainLine.empty() || _caption.mainLine.back() == ' ' || _caption.mainLine.back() == '(')
            return;
        _caption.width += KOVTextWidth(" ", _caption.height);
        _caption.mainLine += ' ';
    }

    Caption _caption;
};

// Labels that are neither alphanumerical nor numerical write nothing. Texts "H7" and "g6" become
// "H7/g6", and the slash is left out when one of them is empty.
void WriteTolerance(Typesetter& line, const KOVDimTolerance& tolerance, const KOVDimFormat& format, bool angle)
{
    const KOVDimToleranceType type = GetToleranceTypeFromLabel(tolerance.label);
    if (type == KOVDimToleranceType::Alphanumerical) {
        const bool both = !tolerance.upperText.empty() && !tolerance.lowerText.empty();
        line.Write(tolerance.upperText + (both ? "/" : "") + tolerance.lowerText);
    } else if (type == KOVDimToleranceType::Numerical) {
        // Equal deviations of 0.1 and -0.1 become "±0.1", where substr(1) drops the plus that
        // Deviation() wrote. The test for a positive value ensures that this plus is there: with
        // both at zero it would cut off the digit.
        if (tolerance.upper > 0 && tolerance.upper == -tolerance.lower)
            line.Write("±" + Deviation(tolerance.upper, format, angle).substr(1));
        else
            line.WriteStacked(Deviation(tolerance.upper, format, angle), Deviation(tolerance.lower, format, angle));
    }
}

std::string ChamferNumbers(const ChamferMeasure& chamfer, KOVDftChamferFormat chamferFormat, const KOVDimFormat& format)
{
    const std::string length = Number(chamfer.lengths[0], format, false);
    // The chamfer's angle comes in radians, while Number() expects degrees.
    const std::string angle = Number(KOVToDegrees(chamfer.angle), format, true);
    switch (chamferFormat) {
    case KOVDftChamferFormat::Length:
        return length;
    case KOVDftChamferFormat::LengthAngle:
        return length + " x " + angle;
    case KOVDftChamferFormat::AngleLength:
        return angle + " x " + length;
    default:
        return length + " x " + Number(chamfer.lengths[1], format, false);
    }
}

} // namespace

KOVDimKindTexts KindTextsOf(KOVDrwDimType type)
{
    return {IsRadius(type) ? "R" : IsDiameter(type) ? "Ø" : "", ""};
}

/// What a thread's designation is shown as: that of a metric thread.
constexpr const char* ThreadDesignation = "M";

namespace {

/// A sign that a kind writes before its number, when it is written by hand before the number of another kind (a half
/// dimension of a diameter), stands against the number as the kind's own does; words such as "2x" stay apart.
bool IsSizeSign(const std::string& text)
{
    using enum KOVDrwDimType;
    return text == KindTextsOf(RadiusCenter).before || text == KindTextsOf(DiameterCenter).before;
}

/// The words before a thread's designation, such as a count ("6x"), when the text before the value ends in the
/// designation, as its token or written out on a diameter; nothing when it is no thread's.
std::optional<std::string> BeforeThread(KOVDrwDimType type, const std::string& before)
{
    const std::size_t blank = before.find_last_of(' ');
    const std::string designation = blank == std::string::npos ? before : before.substr(blank + 1);
    if (designation != KOVDimTexts::ThreadPrefix && !(IsDiameter(type) && designation == ThreadDesignation))
        return std::nullopt;
    // "6x M" on a diameter gives "6x", without the blanks in front of the designation. If only
    // blanks precede it, find_last_not_of() returns npos, and adding 1 wraps to 0, which gives an
    // empty text. That still marks a thread, unlike nullopt.
    return blank == std::string::npos ? std::string() : before.substr(0, before.find_last_not_of(' ', blank) + 1);
}

} // namespace

Caption Compose(KOVDrwDimType type, double value, const Wording& wording, double textHeight, double gap,
                const std::optional<ChamferMeasure>& chamfer)
{
    const bool angle = IsAngle(type);
    if (angle)
        value = KOVToDegrees(value);
    const std::optional<KOVDimFakeValue>& fake = wording.fake;
    // A numerical fake value keeps the signs of its kind and is underlined; any other fake value
    // replaces the number as plain text.
    const bool outOfScale = fake && fake->mode == KOVDimFakeValue::Mode::Numerical;
    // A thread's designation stands in place of the diameter sign, also when it was written out, and after a count.
    const std::optional<std::string> beforeThread = BeforeThread(type, wording.texts.before);
    const bool thread = beforeThread.has_value();
    const KOVDimKindTexts kindTexts = wording.kindTexts.value_or(KindTextsOf(type));
    const bool plain = (fake && !outOfScale) || thread;
    const std::string prefix = plain ? "" : kindTexts.before;
    const std::string suffix = plain ? "" : kindTexts.after;

    Typesetter line(textHeight);
    if (thread)
        line.Write(*beforeThread);
    line.Write(thread ? ThreadDesignation : wording.texts.before);
    if (IsCurvilinear(type))
        line.WriteArcSign();
    const double numberStart = line.Position();
    const std::string number = chamfer ? ChamferNumbers(*chamfer, wording.chamferFormat, wording.format)
                                       : Number(value, wording.format, angle);
    // Written without a blank after the arc sign, a thread's "M" or a hand-written size sign, so
    // that "M" and 8 read "M8".
    line.Write(prefix + (fake ? fake->main : number) + suffix,
               IsCurvilinear(type) || thread || IsSizeSign(wording.texts.before));
    // Must precede the tolerance and the dual value, or the line would run on under them.
    if (outOfScale)
        line.Underline(numberStart);
    if (wording.tolerance)
        WriteTolerance(line, *wording.tolerance, wording.format, angle);

    std::string dual;
    // The dual value repeats the signs of the main one. It stays empty when there is none, and
    // Write() and WriteLine() skip it then.
    if (wording.dual)
        dual = "[" + prefix + (fake ? fake->dual : Number(value, wording.dual->format, angle)) + suffix + "]";
    const bool dualBelow = wording.dual && wording.dual->mode == KOVDimDualValue::Mode::Below;
    if (!dualBelow)
        line.Write(dual);
    line.Write(wording.texts.after);

    const double lineSpacing = KOVFontMetrics::LineSpacing * textHeight;
    // With a gap of 1 and letters 3.5 high this is -5.5, so the tops of the letters lie at -2,
    // twice the gap under the main base line.
    const double underLine = -2 * gap - textHeight;
    line.WriteLine(wording.texts.above, lineSpacing);
    if (dualBelow)
        line.WriteLine(dual, underLine);
    // A dual value set below takes the first line there and pushes this text one line further
    // down.
    line.WriteLine(wording.texts.below, dualBelow ? underLine - lineSpacing : underLine);
    return line.Finish();
}

} // namespace host::dimensions
