#pragma once

#include <memory>
#include <string>
#include <string_view>

/// The content of a picture file. The viewer shows it without decoding it.
struct KOVEncodedImage
{
    /// Such as "image/png" or "image/svg+xml".
    std::string mediaType;
    std::string bytes;
    /// The resource that it was read from; empty for a picture of the drawing.
    std::string name;
};

/// The resource icons/NAME.svg; null when there is none.
std::shared_ptr<const KOVEncodedImage> KOVReadIcon(std::string_view name);
