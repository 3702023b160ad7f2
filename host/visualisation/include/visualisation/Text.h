#pragma once

#include "geometry/Math.h"

#include <string>
#include <string_view>
#include <vector>

/// The point of a text that stands at its position. Base is the baseline of the first line, top the top of its
/// capitals, bottom the foot of the last line's descenders, middle half-way between the top and the last baseline.
enum class KOVTextAnchor : int
{
    BaseLeft = 0,
    BaseCenter,
    BaseRight,
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight
};

/// The proportions of the viewer's font, as multiples of a text's height, which is that of its capitals.
namespace KOVFontMetrics {
inline constexpr double Em = 1 / 0.718;
inline constexpr double Descent = 0.3;
inline constexpr double LineSpacing = 1.6;
} // namespace KOVFontMetrics

/// The width of the longest line of a UTF-8 text. Layout, picking and drawing all measure with it.
double KOVTextWidth(std::string_view text, double height);
/// How far a line of UTF-8 text reaches below its baseline: the descent of the font when it holds a letter or a sign
/// that descends, such as "g" or a bracket, and nothing otherwise.
double KOVTextDepth(std::string_view line, double height);

/// A UTF-8 text of one or more lines, placed in the plane.
struct KOVTextShape
{
    std::string text;
    KOVMathPoint2D position;
    double height = 3.5;
    double angle = 0;
    KOVTextAnchor anchor = KOVTextAnchor::BaseLeft;
    /// Stretches the letters along the line.
    double widthFactor = 1;
    bool bold = false;
    bool italic = false;

    struct Line
    {
        std::string text;
        /// The left end of the baseline, in the text's own axes.
        KOVMathPoint2D start;
    };

    /// From the text's own axes, which stand at its position and turn with it.
    KOVMathTransformation2D Placement() const { return KOVMathTransformation2D::Placement(position, angle); }
    std::vector<Line> Lines() const;
    /// In the text's own axes, descenders included.
    KOVMathBox2D LocalBox() const;
};
