#pragma once

#include <cstdint>
#include <optional>

struct KOVColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const KOVColor&) const = default;
};

/// The colours that have a role in the viewer, each with its index in the viewer's palette.
namespace KOVColors {
inline constexpr KOVColor Black{0, 0, 0};
inline constexpr KOVColor White{255, 255, 255};
inline constexpr KOVColor Red{255, 0, 0};
inline constexpr KOVColor Construction{140, 140, 140};
inline constexpr KOVColor Axis{0, 90, 200};          // 245
inline constexpr KOVColor Handle{0, 140, 70};        // 246
inline constexpr KOVColor Preview{0, 130, 220};      // 252
inline constexpr KOVColor CursorLabel{110, 60, 170}; // 253
inline constexpr KOVColor Highlight{235, 110, 0};    // 255
} // namespace KOVColors

/// Any other index is drawn solid.
enum class KOVLineType : int
{
    Solid = 1,
    Dotted = 2,
    Dashed = 3,
    Chain = 4,
    Phantom = 5,
    SmallDotted = 6,
    ShortChain = 7,
    Last = ShortChain
};

/// Whether the host has a line type of that index.
constexpr bool KOVIsLineType(int index)
{
    return index >= static_cast<int>(KOVLineType::Solid) && index <= static_cast<int>(KOVLineType::Last);
}

/// Indices of line thicknesses.
namespace KOVThickness {
inline constexpr int Thin = 1;
inline constexpr int Medium = 2;
inline constexpr int Thick = 3;
inline constexpr int ExtraThick = 4;
inline constexpr int Last = 63;
} // namespace KOVThickness

/// The width on paper of a thickness index, which is kept within 1 to `KOVThickness::Last`.
double KOVGetMMThickness(int thickness);

/// What has the higher priority is drawn on top.
namespace KOVPriority {
inline constexpr int Picture = -2;
inline constexpr int Fill = -1;
inline constexpr int Geometry = 0;
inline constexpr int Annotation = 1;
inline constexpr int Preview = 18;
} // namespace KOVPriority

enum class KOVSymbol : int
{
    Cross = 1,
    Plus = 2,
    Concentric = 3,
    Coincident = 4,
    FullCircle = 5,
    FullSquare = 6,
    Star = 7,
    Dot = 8,
    SmallDot = 9,
    Square = 15,
    Diamond = 16,
    FullDiamond = 17,
    Circle = 18,
    FullTriangle = 19,
    DiagonalCross = 20
};

/// How a representation is drawn. What it leaves unset comes from the nearest bag above that sets it; failing that it
/// is black, solid, thin and at the priority of geometry.
struct KOVGraphicAttributeSet
{
    std::optional<KOVColor> color;
    std::optional<KOVLineType> lineType;
    std::optional<int> thickness;
    std::optional<int> priority;

    /// These attributes, completed by the inherited ones.
    constexpr KOVGraphicAttributeSet Over(const KOVGraphicAttributeSet& inherited) const
    {
        return {color ? color : inherited.color, lineType ? lineType : inherited.lineType,
                thickness ? thickness : inherited.thickness, priority ? priority : inherited.priority};
    }
    constexpr bool operator==(const KOVGraphicAttributeSet&) const = default;
};

/// The look of the construction lines that commands show while the pointer moves.
inline constexpr KOVGraphicAttributeSet KOVPreviewAttributes{KOVColors::Preview, KOVLineType::SmallDotted,
                                                             KOVThickness::Thin, KOVPriority::Preview};
