#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOVRep;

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

struct KOVPixelCount
{
    int columns = 0;
    int rows = 0;
};

/// A picture that a drawing can hold: a raster one, KOVPixelImage, or a vector one, KOVVectorImage. Its readers and
/// writers live with the other file readers; here it is only what a drawing needs to show it.
class KOVImage
{
public:
    /// The kinds of picture file that KOVImage::IsValidFile tells apart.
    enum class Type
    {
        None = 0,
        Pixel = 1,
        Vector = 2
    };

    KOVImage() = default;
    KOVImage(const KOVImage&) = default;
    KOVImage& operator=(const KOVImage&) = default;
    virtual ~KOVImage() = default;

    /// Which kind of picture the file holds, by its content for a raster picture and by its name for a vector one;
    /// None for a file that can't be read or is neither.
    static Type IsValidFile(const KOVUnicodeString& path);

    virtual Type GetType() const = 0;
    /// Its natural size, in millimetres.
    virtual KOVMathVector2D GetNaturalSize() const = 0;
    /// Its short format name, such as "png" or "svg".
    virtual std::string GetFormatName() const = 0;
    /// What shows it stretched over the frame that `placement` makes of the unit square.
    virtual KOVHandle<KOVRep> BuildRep(const KOVMathTransformation2D& placement) const = 0;
    /// Of a raster image.
    virtual std::optional<KOVPixelCount> GetPixelCount() const { return std::nullopt; }
    /// The bytes of its file; null for an image that has none.
    virtual std::shared_ptr<const KOVEncodedImage> GetEncoded() const { return nullptr; }
    /// Another of its kind, read from the bytes of a file; null when they can't be read or the kind has no bytes.
    virtual std::shared_ptr<const KOVImage> FromBytes(std::string bytes) const = 0;
};
