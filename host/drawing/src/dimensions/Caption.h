#pragma once

#include "dimensions/Measure.h"
#include "drawing/DimensionValue.h"

namespace host::dimensions {

/// All that decides what is written for a value.
struct Wording
{
    KOVDimFormat format;
    KOVDimTexts texts;
    std::optional<KOVDimTolerance> tolerance;
    std::optional<KOVDimDualValue> dual;
    std::optional<KOVDimFakeValue> fake;
    /// None while the kind's own are written.
    std::optional<KOVDimKindTexts> kindTexts;
    KOVDftChamferFormat chamferFormat = KOVDftChamferFormat::LengthLength;

    bool operator==(const Wording&) const = default;
};

/// A value as it is lettered, in millimetres of the sheet from the left end of its main base line.
struct Caption
{
    struct Run
    {
        std::string text;
        Point start;
        double height = 0;
    };

    std::string mainLine;
    /// Of the main line.
    double width = 0;
    double height = 0;
    std::vector<Run> runs;
    /// The arc over a curvilinear length, the line under a number that is not to scale.
    std::vector<std::vector<Point>> marks;
};

/// What the kind writes around its number.
KOVDimKindTexts KindTextsOf(KOVDrwDimType type);

/// `value` is in millimetres or radians. What is written below the value passes under the dimension line, `gap` away.
/// A chamfer writes its value as its format says.
Caption Compose(KOVDrwDimType type, double value, const Wording& wording, double textHeight, double gap,
                const std::optional<ChamferMeasure>& chamfer = {});

constexpr bool IsAngle(KOVDrwDimType type)
{
    return type == KOVDrwDimType::Angle || type == KOVDrwDimType::AngleWithDirection;
}

constexpr bool IsRadius(KOVDrwDimType type)
{
    return (type >= KOVDrwDimType::RadiusCenter && type <= KOVDrwDimType::RadiusEdge) || type == KOVDrwDimType::Fillet;
}

constexpr bool IsDiameter(KOVDrwDimType type)
{
    return type >= KOVDrwDimType::DiameterCenter && type <= KOVDrwDimType::DiameterCone;
}

} // namespace host::dimensions
