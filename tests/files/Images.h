#pragma once

#include "files/VectorImage.h"

#include <gmock/gmock.h>

#include <functional>

/// The primitives of one kind.
template <class T>
std::vector<T> All(const KOVVectorImage& image)
{
    std::vector<T> found;
    for (const KOVVectorImage::Primitive& primitive : image.primitives)
        if (const T* wanted = std::get_if<T>(&primitive))
            found.push_back(*wanted);
    return found;
}

/// The image's shapes, to a hundredth of a millimetre and a tenth of a degree: "line 0,0 10,0; arc 5,5 r2 0..90".
std::string Shapes(const KOVVectorImage& image);
/// Nothing when the reading succeeds.
std::optional<KOVFileFault> FaultOf(const std::function<void()>& read);
std::string BytesOf(const std::string& dataFile);
