#pragma once

#include "readers/ImageBuilder.h"

#include <optional>
#include <string_view>
#include <vector>

// The small languages of SVG's attributes. Each throws KOVFileError on a text that it cannot read.

namespace host::svg {

inline constexpr double MillimetresPerPixel = 25.4 / 96;

std::vector<double> ReadNumbers(std::string_view text);
/// In user units. Of a list of lengths, the first.
double ReadLength(std::string_view text, double hundredPercent, double fontSize);
KOVMathTransformation2D ReadTransform(std::string_view text);
void ReadPathData(std::string_view text, Path& path);
/// Nothing for a colour that is not known.
std::optional<KOVColor> ReadColor(std::string_view text);
/// Whether a colour has an opacity of zero.
bool IsTransparent(std::string_view text);

/// Takes a view box into a viewport as a `preserveAspectRatio` says.
KOVMathTransformation2D FitViewBox(const KOVMathBox2D& viewBox, KOVMathVector2D viewport, std::string_view aspect);

} // namespace host::svg
