/*
 * Supplies the property values that dimensions work with: the reference for cumulated texts from
 * the drafting standard, tolerance types and base units from their labels, values converted to a
 * base unit, and the deviations of an ISO fit. The fit is worked out from two tables that share
 * the same size steps, one for the width of the zone and one for its distance from the nominal
 * size.
 */
#include "drawing/DimensionValue.h"

#include "drawing/Standard.h"
#include "system/Settings.h"

#include <algorithm>

namespace {

constexpr size_t SizeSteps = 13;
using BySize = std::array<int, SizeSteps>;

// ISO 286-1. Each column holds the sizes up to and including that of the first row; the others are in micrometres.
constexpr BySize SizeLimits{3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};

// The grade of the first row, so grade 7 is row 2; the eight rows reach up to grade 12.
constexpr int FirstGrade = 5;
constexpr std::array<BySize, 8> Grades{{
    {4, 5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27},
    {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40},
    {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63},
    {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97},
    {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155},
    {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250},
    {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400},
    {100, 120, 150, 180, 210, 250, 300, 350, 400, 460, 520, 570, 630},
}};

/// How far a shaft's zone lies from the nominal size: under it up to h, over it beyond.
struct Position
{
    // Lower case, also when a hole is looked up.
    char letter;
    // In micrometres and without a sign, since the letter decides the side.
    BySize distance;
};

constexpr std::array<Position, 9> Positions{{
    {'d', {20, 30, 40, 50, 65, 80, 100, 120, 145, 170, 190, 210, 230}},
    {'e', {14, 20, 25, 32, 40, 50, 60, 72, 85, 100, 110, 125, 135}},
    {'f', {6, 10, 13, 16, 20, 25, 30, 36, 43, 50, 56, 62, 68}},
    {'g', {2, 4, 5, 6, 7, 9, 10, 12, 14, 15, 17, 18, 20}},
    {'h', {}},
    {'k', {0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5}},
    {'m', {2, 4, 6, 7, 8, 9, 11, 13, 15, 17, 20, 21, 23}},
    {'n', {4, 8, 10, 12, 15, 17, 20, 23, 27, 31, 34, 37, 40}},
    {'p', {6, 12, 15, 18, 22, 26, 32, 37, 43, 50, 56, 62, 68}},
}};

constexpr int LastGradeWithOffsetK = 7;
constexpr double Micrometre = 1e-3;

} // namespace

namespace KOVDrwPropertiesServices {

KOVDimCumulTextReference GetCUMLTextReference()
{
    using enum KOVDimCumulTextReference;
    const int reference =
        KOVReadSetting(KOVDraftingStandard, "Dimension.CUMLTextReference", static_cast<int>(ExtensionLine));
    // Any stored number other than that of DimensionLine counts as ExtensionLine, so a stray
    // setting never yields an invalid value.
    return reference == static_cast<int>(DimensionLine) ? DimensionLine : ExtensionLine;
}

KOVDimToleranceType GetToleranceTypeFromLabel(const KOVUnicodeString& label)
{
    if (label == KOVDimToleranceLabel::Numerical)
        return KOVDimToleranceType::Numerical;
    return label == KOVDimToleranceLabel::Alphanumerical ? KOVDimToleranceType::Alphanumerical
                                                         : KOVDimToleranceType::None;
}

KOVDimBaseUnit GetBaseUnitFromLabel(const KOVUnicodeString& label)
{
    static constexpr std::pair<const char*, KOVDimBaseUnit> Units[] = {
        {KOVDimFormatLabel::Millimetre, KOVDimBaseUnit::Millimetre},
        {KOVDimFormatLabel::Inch, KOVDimBaseUnit::Inch},
        {KOVDimFormatLabel::Degree, KOVDimBaseUnit::Degree},
        {KOVDimFormatLabel::Radian, KOVDimBaseUnit::Radian},
        {KOVDimFormatLabel::Grade, KOVDimBaseUnit::Grade},
    };
    for (const auto& [name, unit] : Units)
        if (label == name)
            return unit;
    // ConvertToBaseUnit passes a value with an unknown unit through unchanged.
    return KOVDimBaseUnit::Unknown;
}

// Takes millimetres for lengths and degrees for angles: 25.4 becomes 1 inch, and 90 becomes 100
// grades.
double ConvertToBaseUnit(double value, KOVDimBaseUnit unit)
{
    switch (unit) {
    case KOVDimBaseUnit::Inch:
        return value / 25.4;
    case KOVDimBaseUnit::Radian:
        return KOVToRadians(value);
    case KOVDimBaseUnit::Grade:
        return value / 90 * 100;
    default:
        return value;
    }
}

std::optional<Deviations> GetToleranceNumFromAlpha(double nominal, const KOVUnicodeString& fit)
{
    // A fit without digits gives npos, which substr would reject by throwing. Limited to the size,
    // it leaves an empty grade that reads as 0 and is refused below.
    const size_t digits = std::min(fit.find_first_of("0123456789"), fit.size());
    const std::string letters = fit.substr(0, digits);
    const int grade = KOVText::ConvertToInt(fit.substr(digits)).value_or(0);

    // A size that is a limit but for rounding belongs to the step that it closes.
    const size_t step = std::ranges::lower_bound(SizeLimits, nominal - 1e-9) - SizeLimits.begin();
    // Must come before the tables are indexed. The negated comparison also refuses a nominal size
    // that is not a number, and sizes over 500 have no step.
    if (!(nominal > 0) || step == SizeSteps || grade < FirstGrade || grade >= FirstGrade + std::ssize(Grades))
        return std::nullopt;

    const double width = Grades[grade - FirstGrade][step] * Micrometre;
    // Centred on the nominal size, so it has no entry among the positions: js6 at 30 is plus and
    // minus 0.0065.
    if (letters == "js" || letters == "JS")
        return Deviations{width / 2, -width / 2};

    // Holes D to H mirror the shafts of the same letter. Other capitals keep their case and find
    // no position, so they give nothing, like letter pairs.
    const bool hole = letters >= "D" && letters <= "H";
    const char letter = letters.size() != 1 ? '?' : hole ? static_cast<char>(letters[0] - 'A' + 'a') : letters[0];
    const auto position = std::ranges::find(Positions, letter, &Position::letter);
    if (position == Positions.end())
        return std::nullopt;

    // From grade 8 on, the zone of k starts at the nominal size itself.
    const double distance = letter == 'k' && grade > LastGradeWithOffsetK ? 0 : position->distance[step] * Micrometre;
    // At 30, H7 gives 0.021 and 0, k6 gives 0.015 and 0.002, and g6, which lies below the nominal
    // size, gives -0.007 and -0.020. The upper deviation comes first.
    if (hole || letter > 'h')
        return Deviations{distance + width, distance};
    return Deviations{-distance, -distance - width};
}

} // namespace KOVDrwPropertiesServices
