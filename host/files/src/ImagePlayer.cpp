/*
 * Replays a vector image as calls to a print generator. Play selects two colour slots, then sends
 * each primitive to the Draw for its type; a stroke goes on to the Trace for the shape of its
 * curve. Draw applies the placement, so Trace works in placed coordinates. Colour, width and style
 * of the pen are remembered between primitives and sent when they differ, which holds good as long
 * as nothing else changes them on the generator.
 */
#include "ImagePlayer.h"

#include "BezierSubdivision.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

// Lines and fills have a slot each, so a fill can redefine its colour without making the
// remembered draw colour wrong.
constexpr int DrawColorIndex = 1;
constexpr int FillColorIndex = 2;
constexpr float ItalicSlant = 15;

bool IsWhiteBackground(const KOVVectorImage::Primitive& primitive, const KOVVectorImage& image)
{
    constexpr double slack = 0.5;

    const auto* fill = std::get_if<KOVVectorImage::Fill>(&primitive);
    // A fill of several regions may leave parts of the page open, so it is not taken for a
    // background.
    if (!fill || fill->color != KOVColors::White || fill->regions.size() != 1)
        return false;
    KOVMathBox2D box;
    for (const KOVMathPoint2D point : fill->regions.front())
        box.Add(point);
    // The bounding box decides, with half a unit of slack. On a page of 210 by 297, a box from
    // (0.4, 0.4) to (209.6, 296.6) grows to (-0.1, -0.1) to (210.1, 297.1) and covers it.
    return box.Inflated(slack).Contains(KOVMathBox2D{{0, 0}, {image.width, image.height}});
}

} // namespace

// The generator is held by reference and must outlive the player; the placement is copied, so
// later changes to the parameters have no effect here.
ImagePlayer::ImagePlayer(KOVPrintGenerator& generator, const KOVPrintParameters& parameters)
    : _generator(generator), _placement(parameters.GetPlacement()), _printsWhiteBackground(parameters.GetWhitePixel())
{}

void ImagePlayer::Play(const KOVVectorImage& image)
{
    // Selected once for the whole image: after this, a colour changes by redefining its slot.
    _generator.DrvSelectDrawColor(DrawColorIndex);
    _generator.DrvSelectFillColor(FillColorIndex);
    for (const KOVVectorImage::Primitive& primitive : image.primitives)
        if (_printsWhiteBackground || !IsWhiteBackground(primitive, image))
            std::visit([this](const auto& shape) { Draw(shape); }, primitive);
}

void ImagePlayer::Draw(const KOVVectorImage::Stroke& stroke)
{
    UsePen(stroke.pen);
    // The curve is placed here, once. A Trace that applied the placement again would move it
    // twice.
    const KOVMathCurve2D curve = _placement * stroke.curve;
    std::visit([this](const auto& shape) { Trace(shape); }, curve.GetShape());
}

void ImagePlayer::Draw(const KOVVectorImage::Nurbs& nurbs)
{
    UsePen(nurbs.pen);
    // The placement goes to the control points alone, because knots, weights and the parameter
    // range don't change under such a transformation. A generator without support gets the control
    // points joined by an open polyline.
    if (_generator.HasNurbsSupport())
        _generator.DrvDrawNurbs(nurbs.order, Placed(nurbs.controlPoints), nurbs.knots, nurbs.start, nurbs.end,
                                nurbs.weights);
    else
        _generator.DrvDrawPolyline(Placed(nurbs.controlPoints), false);
}

void ImagePlayer::Draw(const KOVVectorImage::Fill& fill)
{
    DefineColor(FillColorIndex, fill.color);
    std::vector<std::vector<KOVMathPoint2D>> regions;
    for (const auto& region : fill.regions)
        regions.push_back(Placed(region));
    // The regions go out in one call, not one by one, as together they make up a single area.
    _generator.DrvFillArea(regions);
}

void ImagePlayer::Draw(const KOVVectorImage::Bitmap& bitmap)
{
    UsePen(bitmap.pen);
    const KOVMathBox2D box = _placement * bitmap.box;
    const KOVPixelCount size = _generator.GetUsefulPixels({bitmap.columns, bitmap.rows});
    // The generator may ask for another pixel count, so the pixel side comes from the placed box:
    // 100 wide over 400 columns gives 0.25, over 200 gives 0.5, and the printed size stays the
    // same. The image carries just these sizes and lives until the call returns.
    const KOVPixelImage image{size, {box.Width() / size.columns, box.Height() / size.rows}};
    _generator.DrvDrawBitmap(box.min, &image);
}

void ImagePlayer::Draw(const KOVVectorImage::Text& text)
{
    using enum KOVPrintTextAttribute;
    // Attributes of any type, enumerations included, travel as float. They are sent anew for each
    // text, not remembered as the pen is.
    const auto set = [this](KOVPrintTextAttribute attribute, auto value) {
        _generator.DrvSetTextAttribute(attribute, static_cast<float>(value));
    };

    UseDrawColor(text.color);
    set(Weight, text.bold ? KOVPrintWeight::Bold : KOVPrintWeight::Medium);
    set(Slant, text.italic ? ItalicSlant : 0);
    set(Typeface, text.typeface);
    set(Height, text.height * _placement.Scale());
    set(Angle, KOVToDegrees(text.angle));
    set(Alignment, text.alignment);
    set(Expansion, text.expansion);
    _generator.DrvDrawText(_placement * text.at, text.characters);
}

void ImagePlayer::Trace(const KOVMathSegment2D& segment)
{
    // As a disjoint polyline, not a move and a line: only primitives count towards a generator's progress.
    _generator.DrvDrawPolyline(std::array{segment.start, segment.end}, true);
}

void ImagePlayer::Trace(const KOVMathArc2D& arc)
{
    _generator.DrvDrawArcCircle(arc.centre, arc.radius, arc.startAngle, arc.EndAngle(), false);
}

void ImagePlayer::Trace(const KOVMathEllipse2D& ellipse)
{
    // The major axis is a vector that gives both radius and tilt: (3, 4) means a radius of 5 and a
    // tilt of about 0.927 radians.
    _generator.DrvDrawArcEllipse(ellipse.centre, ellipse.majorAxis.Norm(), ellipse.minorRadius, ellipse.startAngle,
                                 ellipse.startAngle + ellipse.sweep, ellipse.majorAxis.Angle(), false);
}

void ImagePlayer::Trace(KOVMathPolyline2D polyline)
{
    // The drawing call is always told of an open line, so a closed one repeats its first point: a
    // triangle goes out as four points. The parameter is a copy for this reason.
    if (polyline.closed)
        polyline.points.push_back(polyline.points.front());
    _generator.DrvDrawPolyline(polyline.points, false);
}

void ImagePlayer::Trace(const KOVMathSpline2D& spline)
{
    Interpolation interpolation = SubdividedForInterpolation(spline.ControlPoints());
    // The spline is on offer just while its Bezier points are drawn. Without the withdrawal below,
    // it would still be on offer at the next curve.
    _generator.OfferSpline(std::move(interpolation.spline));
    _generator.DrvDrawPolyBezier(interpolation.controlPoints);
    _generator.OfferSpline(std::nullopt);
}

void ImagePlayer::UsePen(const KOVVectorImage::Pen& pen)
{
    UseDrawColor(pen.color);
    // The exchange stores the new value and compares the old one in a single step. An empty
    // optional equals no width, so the first pen is always sent. Widths are compared unscaled,
    // which works because the placement is constant.
    if (std::exchange(_width, pen.width) != pen.width)
        _generator.DrvSetDrawWidth(pen.width * _placement.Scale());
    if (std::exchange(_style, pen.style) != pen.style)
        _generator.SetLineStyle(pen.style);
}

void ImagePlayer::UseDrawColor(KOVColor color)
{
    if (std::exchange(_drawColor, color) != color)
        DefineColor(DrawColorIndex, color);
}

void ImagePlayer::DefineColor(int index, KOVColor color)
{
    // Generators may truncate: a little more than the exact fraction gives the same byte back either way.
    const auto fraction = [](std::uint8_t byte) { return std::min((byte + 0.25f) / 255, 1.0f); };
    // Byte 128 becomes 128.25 / 255, and times 255 that is 128.25, which gives 128 whether cut or
    // rounded. For 255 the sum would pass 1, hence the cap.
    _generator.DrvDefineColor(index, fraction(color.red), fraction(color.green), fraction(color.blue));
}

std::vector<KOVMathPoint2D> ImagePlayer::Placed(std::vector<KOVMathPoint2D> points) const
{
    for (KOVMathPoint2D& point : points)
        point = _placement * point;
    return points;
}

} // namespace host
