// One libFuzzer target for each value of FORMAT. See docs/import.md.

#include "files/VectorImage.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(KOVMathPoint2D point)
{
    if (!point.IsFinite())
        std::abort();
}

void Require(const KOVVectorImage::Stroke& stroke)
{
    Require(stroke.curve.StartPoint());
    Require(stroke.curve.EndPoint());
    Require(KOVMathPoint2D{stroke.pen.width, 0});
}

void Require(const KOVVectorImage::Nurbs& nurbs)
{
    for (const KOVMathPoint2D point : nurbs.controlPoints)
        Require(point);
}

void Require(const KOVVectorImage::Fill& fill)
{
    for (const auto& region : fill.regions)
        for (const KOVMathPoint2D point : region)
            Require(point);
}

void Require(const KOVVectorImage::Bitmap& bitmap)
{
    Require(bitmap.box.Centre());
}

void Require(const KOVVectorImage::Text& text)
{
    Require(text.at);
    Require(KOVMathPoint2D{text.height * text.expansion, text.angle});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const KOVVectorImage image = KOVReadVectorImage(FORMAT, {reinterpret_cast<const char*>(data), size});
        Require(KOVMathPoint2D{image.width, image.height});
        for (const KOVVectorImage::Primitive& primitive : image.primitives)
            std::visit([](const auto& shape) { Require(shape); }, primitive);
    } catch (const KOVFileError&) {
    }
    return 0;
}
