#pragma once

#include "files/VectorImage.h"
#include "readers/Path.h"
#include "visualisation/Text.h"

#include <optional>
#include <span>

namespace host {

using Pen = KOVVectorImage::Pen;
using Text = KOVVectorImage::Text;

/// The height of a capital over the body size, for formats that size their texts by the former.
inline constexpr double CapitalHeight = 1 / KOVFontMetrics::Em;

enum class Across
{
    Left,
    Center,
    Right
};

enum class Up
{
    Bottom,
    Base,
    Half,
    Top
};

/// From components between 0 and 1; others are brought into that range.
KOVColor ColorFromFractions(double red, double green, double blue);
KOVPrintAlignment Alignment(Across across, Up up);
/// The host's typeface that is nearest to a font, with the weight and slant that the font's name states.
void ChooseFont(Text& text, std::string_view fontName);
/// The line style nearest to a pattern of dash and gap lengths.
KOVPrintLineAttribute StyleOfDashes(std::span<const double> pattern, double lineWidth);

/// Gathers what a reader finds, in millimetres, and holds it to the limits that all formats share.
class ImageBuilder
{
public:
    /// Straight runs become polylines, arcs of one circle one arc, and Bezier spans that meet smoothly one spline.
    void Stroke(const Path& path, const Pen& pen);
    void Fill(const Path& path, KOVColor color);
    /// `em` takes the unit square, standing on the baseline at the text's position, to the font's body.
    void AddText(Text text, const KOVMathTransformation2D& em);
    void AddNurbs(KOVVectorImage::Nurbs nurbs);
    /// `placement` takes the unit square to the picture.
    void AddBitmap(const KOVMathTransformation2D& placement, int columns, int rows);
    void Skip(std::string_view what);

    /// Counts work that a small file can multiply, in units of about one point.
    void Spend(std::size_t effort);

    /// Without a page, the image reaches from the origin to all that is drawn.
    KOVVectorImage Finish(const std::optional<KOVMathBox2D>& page);
    /// Where the coordinates are to stay as they are.
    KOVVectorImage FinishInPlace();

private:
    void Add(KOVVectorImage::Primitive primitive, const KOVMathBox2D& box, std::size_t points);

    KOVVectorImage _image;
    KOVMathBox2D _extent;
    std::size_t _effort = 0;
    double _splinePoints = 0;
};

} // namespace host
