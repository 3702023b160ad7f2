/*
 * Every check comes down to the finite test on a point: the image overload visits its primitives,
 * and overload resolution picks the check for each shape. That overload has to stay below the
 * others, since its argument types live outside this namespace and lookup finds just what is
 * declared above.
 */
#pragma once

// Aborts, for libFuzzer to keep the input, when a reader answers a value that no drawing can hold.

#include "files/VectorImage.h"

#include <cstdlib>

namespace fuzz {

inline void Require(KOVMathPoint2D point)
{
    if (!point.IsFinite())
        std::abort();
}

inline void Require(const KOVVectorImage::Stroke& stroke)
{
    Require(stroke.curve.StartPoint());
    Require(stroke.curve.EndPoint());
    Require(KOVMathPoint2D{stroke.pen.width, 0});
}

inline void Require(const KOVVectorImage::Nurbs& nurbs)
{
    for (const KOVMathPoint2D point : nurbs.controlPoints)
        Require(point);
}

inline void Require(const KOVVectorImage::Fill& fill)
{
    for (const auto& region : fill.regions)
        for (const KOVMathPoint2D point : region)
            Require(point);
}

inline void Require(const KOVVectorImage::Bitmap& bitmap)
{
    Require(bitmap.box.Centre());
}

inline void Require(const KOVVectorImage::Text& text)
{
    Require(text.at);
    // A NaN or infinite factor leaves the product non-finite, so one point tests height, expansion
    // and angle together.
    Require(KOVMathPoint2D{text.height * text.expansion, text.angle});
}

inline void Require(const KOVVectorImage& image)
{
    Require(KOVMathPoint2D{image.width, image.height});
    for (const KOVVectorImage::Primitive& primitive : image.primitives)
        std::visit([](const auto& shape) { Require(shape); }, primitive);
}

} // namespace fuzz
