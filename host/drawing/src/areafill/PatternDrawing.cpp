#include "areafill/PatternDrawing.h"

namespace host {

namespace {

/// Parallel rows of marks. Lengths are in pitches.
struct Rows
{
    KOVDrwPatternKind kind;
    /// From the pattern's angle.
    double turn = 0;
    double spacing = 1;
    /// From one mark to the next; 0 for unbroken lines.
    double period = 0;
    /// 0 for dots.
    double markLength = 0;
    /// How far each row is shifted along the one before.
    double stagger = 0;
};

constexpr Rows patternRows[] = {
    {.kind = KOVDrwPatternKind::Hatching},
    {.kind = KOVDrwPatternKind::Dotting, .period = 1},
    {.kind = KOVDrwPatternKind::Motif},
    {.kind = KOVDrwPatternKind::Motif, .turn = KOVHalfPi, .period = 2, .markLength = 1, .stagger = 1},
};

/// On paper.
constexpr double dotSize = 0.5;

/// The pitch is widened until the region is at most this many across, since broken rows cost the square of it.
double DrawablePitch(const KOVMathRegion2D& region, KOVDrwPatternKind kind, double pitch)
{
    constexpr double mostPitchesAcross = 200;
    if (kind == KOVDrwPatternKind::Hatching)
        return pitch;
    return pitch * std::ceil(region.BoundingBox().Diagonal() / pitch / mostPitchesAcross);
}

void DrawBrokenRow(KOV2DBagRep& bag, const KOVMathSegment2D& stretch, const KOVMathLine2D& baseRow, const Rows& rows,
                   double pitch)
{
    const double rowNumber = std::round(baseRow.SignedDistanceTo(stretch.start) / (rows.spacing * pitch));
    const double length = stretch.Length() / pitch;
    const double phase = baseRow.ParameterOf(stretch.start) / pitch - rowNumber * rows.stagger;
    const auto at = [&](double along) {
        return KOVInterpolate(stretch.start, stretch.end, std::clamp(along / length, 0.0, 1.0));
    };
    for (double along = -std::fmod(phase, rows.period) - rows.period; along < length; along += rows.period) {
        if (along + rows.markLength <= 0)
            continue;
        if (rows.markLength > 0)
            bag.Add<KOV2DLineRep>(at(along), at(along + rows.markLength));
        else
            bag.Add<KOV2DSymbolRep>(at(along), KOVSymbol::FullCircle, dotSize);
    }
}

} // namespace

void DrawPatternMarks(KOV2DBagRep& bag, const KOVMathRegion2D& region, KOVDrwPatternKind kind, double angle,
                      double pitch)
{
    pitch = DrawablePitch(region, kind, pitch);
    for (const Rows& rows : patternRows) {
        if (rows.kind != kind)
            continue;
        const KOVMathLine2D baseRow{{}, KOVMathVector2D::Polar(angle + rows.turn)};
        for (const KOVMathSegment2D& stretch : region.Hatch(baseRow, rows.spacing * pitch)) {
            if (rows.period > 0)
                DrawBrokenRow(bag, stretch, baseRow, rows, pitch);
            else
                bag.Add<KOV2DCurveRep>(stretch);
        }
    }
}

} // namespace host
