/*
 * Turns what the file readers return into short text, so that a test can state a whole drawing in
 * one string. Shapes visits the primitives in their order and joins what the matching Describe
 * overload says of each, with numbers rounded by Number. FaultOf and BytesOf serve the same tests
 * by turning a thrown fault into a value and by loading sample files.
 */
#include "Images.h"

#include "support/Paths.h"

#include <fstream>
#include <sstream>

namespace {

std::string Number(double value, double precision = 100)
{
    std::ostringstream text;
    // Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0, which would
    // otherwise print as "-0".
    text << std::round(value * precision) / precision + 0.0;
    return text.str();
}

std::string Describe(KOVMathPoint2D point)
{
    return " " + Number(point.x) + "," + Number(point.y);
}

std::string Describe(const std::vector<KOVMathPoint2D>& points)
{
    std::string text;
    for (const KOVMathPoint2D point : points)
        text += Describe(point);
    return text;
}

std::string Describe(const KOVVectorImage::Stroke& stroke)
{
    const KOVMathCurve2D& curve = stroke.curve;
    if (const auto* line = curve.As<KOVMathSegment2D>())
        return "line" + Describe(line->start) + Describe(line->end);
    if (const auto* polyline = curve.As<KOVMathPolyline2D>())
        return (polyline->closed ? "polygon" : "polyline") + Describe(polyline->points);
    if (const auto* spline = curve.As<KOVMathSpline2D>())
        return "bezier" + Describe(spline->ControlPoints());
    if (const auto* ellipse = curve.As<KOVMathEllipse2D>())
        return "ellipse" + Describe(ellipse->centre) + " r" + Number(ellipse->majorAxis.Norm()) + "x" +
               Number(ellipse->minorRadius) +
               (ellipse->IsFull() ? "" : Describe(curve.StartPoint()) + Describe(curve.EndPoint()));

    // A new kind of curve needs its branch before this line, which takes whatever is left to be an
    // arc.
    const KOVMathArc2D& arc = *curve.As<KOVMathArc2D>();
    const std::string circle = Describe(arc.centre) + " r" + Number(arc.radius);
    // The small addition keeps a start angle a hair below zero from wrapping to nearly 360. It is
    // about 0.006 degrees, which the rounding to a tenth hides.
    const double start = KOVToDegrees(KOVPositiveAngle(arc.startAngle + 1e-4));
    return arc.IsFull() ? "circle" + circle
                        : "arc" + circle + " " + Number(start, 10) + ".." + Number(start + KOVToDegrees(arc.sweep), 10);
}

std::string Describe(const KOVVectorImage::Nurbs& nurbs)
{
    return "nurbs" + Describe(nurbs.controlPoints);
}

std::string Describe(const KOVVectorImage::Fill& fill)
{
    std::string text = "fill";
    for (const auto& region : fill.regions) {
        double twiceArea = 0;
        // The shoelace sum, where the modulo joins the last point to the first. Its sign depends
        // on the direction of the outline and is dropped below, so a hole shows as a positive area
        // of its own, as in "fill 400 25".
        for (std::size_t index = 0; index < region.size(); ++index)
            twiceArea += region[index].AsVector().Cross(region[(index + 1) % region.size()].AsVector());
        text += " " + Number(std::abs(twiceArea) / 2, 1);
    }
    return text;
}

std::string Describe(const KOVVectorImage::Bitmap& bitmap)
{
    return "bitmap" + Describe(bitmap.box.min) + Describe(bitmap.box.max);
}

std::string Describe(const KOVVectorImage::Text& text)
{
    return "'" + text.characters + "'" + Describe(text.at) + " h" + Number(text.height) + " " +
           Number(KOVToDegrees(text.angle), 10);
}

} // namespace

std::string Shapes(const KOVVectorImage& image)
{
    std::string text;
    // A new alternative of Primitive needs its own Describe overload, or this visit doesn't
    // compile.
    for (const KOVVectorImage::Primitive& primitive : image.primitives)
        text += (text.empty() ? "" : "; ") + std::visit([](const auto& shape) { return Describe(shape); }, primitive);
    return text;
}

std::optional<KOVFileFault> FaultOf(const std::function<void()>& read)
{
    try {
        read();
        return std::nullopt;
    } catch (const KOVFileError& error) {
        return error.fault;
    }
}

std::string BytesOf(const std::string& dataFile)
{
    std::ostringstream bytes;
    bytes << std::ifstream(ProjectPath("tests/files/data") / dataFile, std::ios::binary).rdbuf();
    return bytes.str();
}
