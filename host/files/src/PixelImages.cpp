#include "FileAccess.h"
#include "files/FileError.h"
#include "files/Files.h"
#include "files/PixelImage.h"
#include "visualisation/Representation.h"

#include <magick/api.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr std::size_t MaximumFileBytes = std::size_t{256} << 20;
constexpr magick_int64_t MaximumSide = 16384;
constexpr magick_int64_t MaximumPixels = 64'000'000;
/// An edit holds the image read and the one it makes, and the library may need a third as large on the way: room for
/// three of the largest, each pixel in the library's own form, lets every picture that can be read be edited.
constexpr magick_int64_t MaximumPixelBytes = 3 * MaximumPixels * static_cast<magick_int64_t>(sizeof(PixelPacket));
constexpr std::size_t HeaderBytes = std::size_t{256} << 10;
constexpr double MillimetresPerInch = 25.4;
constexpr double DefaultPixelsPerInch = 96;

struct Coder
{
    KOVPixelFormat format;
    /// The library's name for it, by which it is the only coder asked.
    const char* magick;
    const char* name;
    const char* mediaType;
};

constexpr std::array Coders{
    Coder{KOVPixelFormat::Png, "PNG", "png", "image/png"}, Coder{KOVPixelFormat::Jpeg, "JPEG", "jpeg", "image/jpeg"},
    Coder{KOVPixelFormat::Bmp, "BMP", "bmp", "image/bmp"}, Coder{KOVPixelFormat::Tiff, "TIFF", "tiff", "image/tiff"}};

const Coder* CoderOf(KOVPixelFormat format)
{
    for (const Coder& coder : Coders)
        if (coder.format == format)
            return &coder;
    return nullptr;
}

void Quietly(ExceptionType, const char*, const char*) {}

/// The library is set up once, with the limits that untrusted files call for.
void SetUpLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeMagick(nullptr);
        SetWarningHandler(Quietly);
        SetErrorHandler(Quietly);
        SetMagickResourceLimit(WidthResource, MaximumSide);
        SetMagickResourceLimit(HeightResource, MaximumSide);
        SetMagickResourceLimit(PixelsResource, MaximumPixels);
        SetMagickResourceLimit(MemoryResource, MaximumPixelBytes);
        SetMagickResourceLimit(ReadResource, static_cast<magick_int64_t>(MaximumFileBytes));
        SetMagickResourceLimit(DiskResource, 0);
        SetMagickResourceLimit(MapResource, 0);
    });
}

/// What the library hands out, given back to it at the end of the scope.
struct ImageInfoDeleter
{
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ImageDeleter
{
    void operator()(Image* image) const { DestroyImageList(image); }
};
using OwnedImageInfo = std::unique_ptr<ImageInfo, ImageInfoDeleter>;
using OwnedImage = std::unique_ptr<Image, ImageDeleter>;

class Exception
{
public:
    Exception() { GetExceptionInfo(&_info); }
    ~Exception() { DestroyExceptionInfo(&_info); }
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;
    ExceptionInfo* operator&() { return &_info; }
    const ExceptionInfo& operator*() const { return _info; }

private:
    ExceptionInfo _info;
};

/// Settings that name the coder outright, so that the library never guesses from the content. Of a file of many
/// pages, such as a TIFF, only the first is read: it is the one that the header gives the size of and the picture
/// shows, and the others could hold far more pixels than the limits allow one picture.
OwnedImageInfo InfoFor(const Coder& coder)
{
    OwnedImageInfo info(CloneImageInfo(nullptr));
    std::snprintf(info->magick, sizeof info->magick, "%s", coder.magick);
    std::snprintf(info->filename, sizeof info->filename, "%s:picture", coder.magick);
    info->affirm = MagickTrue;
    info->subimage = 0;
    info->subrange = 1;
    return info;
}

/// Why the library read no image: beyond the limits, cut short, or otherwise corrupt.
KOVFileFault FaultOf(const ExceptionInfo& exception)
{
    if (exception.severity == ResourceLimitError)
        return KOVFileFault::TooComplex;
    const std::string reason = std::string(exception.reason ? exception.reason : "") + " " +
                               (exception.description ? exception.description : "");
    for (const char* end : {"Insufficient image data", "end of file", "end-of-file", "truncated", "Truncated"})
        if (reason.find(end) != std::string::npos)
            return KOVFileFault::Truncated;
    return KOVFileFault::Corrupt;
}

/// Whether the header of a PNG file gives more pixels than the limits allow. The PNG library refuses such a header as
/// it refuses a broken one, so its size is read here.
bool IsPngBeyondLimits(std::string_view bytes)
{
    constexpr std::size_t sizeAt = 16;
    if (bytes.size() < sizeAt + 8)
        return false;
    const auto number = [bytes](std::size_t at) {
        magick_int64_t value = 0;
        for (std::size_t each = at; each < at + 4; ++each)
            value = value << 8 | static_cast<unsigned char>(bytes[each]);
        return value;
    };
    const magick_int64_t columns = number(sizeAt);
    const magick_int64_t rows = number(sizeAt + 4);
    return columns > MaximumSide || rows > MaximumSide || columns * rows > MaximumPixels;
}

/// Null, with the fault when it is asked for, for an image that can't be read or breaks the limits.
OwnedImage Decode(const Coder& coder, std::string_view bytes, bool pixels, KOVFileFault* fault = nullptr)
{
    SetUpLibrary();
    const OwnedImageInfo info = InfoFor(coder);
    Exception exception;
    OwnedImage image(pixels ? BlobToImage(info.get(), bytes.data(), bytes.size(), &exception)
                            : PingBlob(info.get(), bytes.data(), bytes.size(), &exception));
    if (image && image->columns > 0 && image->rows > 0 && image->columns <= MaximumSide && image->rows <= MaximumSide &&
        static_cast<magick_int64_t>(image->columns) * static_cast<magick_int64_t>(image->rows) <= MaximumPixels)
        return image;
    if (fault)
        *fault = image ? KOVFileFault::TooComplex : FaultOf(*exception);
    return nullptr;
}

/// Written in place, without a copy of its pixels.
std::optional<std::string> Encode(const Coder& coder, Image& image)
{
    const OwnedImageInfo info = InfoFor(coder);
    Exception exception;
    std::snprintf(image.magick, sizeof image.magick, "%s", coder.magick);
    std::snprintf(image.filename, sizeof image.filename, "%s:picture", coder.magick);
    size_t length = 0;
    void* blob = ImageToBlob(info.get(), &image, &length, &exception);
    if (!blob)
        return std::nullopt;
    std::string bytes(static_cast<const char*>(blob), length);
    MagickFree(blob);
    return bytes;
}

/// Of a file's resolution, else of 96 pixels an inch.
double PixelSide(double resolution, ResolutionType units)
{
    if (resolution > 0 && units == PixelsPerInchResolution)
        return MillimetresPerInch / resolution;
    if (resolution > 0 && units == PixelsPerCentimeterResolution)
        return 10 / resolution;
    return MillimetresPerInch / DefaultPixelsPerInch;
}

class CoderWriter : public KOVPixelImage::Writer
{
public:
    explicit CoderWriter(const Coder& coder) : _coder(coder) {}

    bool Write(const KOVPixelImage& image, KOVStreamer& target, int /*options*/) const override
    {
        const std::shared_ptr<const KOVEncodedImage> encoded = image.GetEncoded();
        if (!encoded)
            return false;
        if (image.GetFormat() == _coder.format) {
            target.WriteData(encoded->bytes);
            return true;
        }
        const Coder* source = CoderOf(image.GetFormat());
        const OwnedImage decoded = source ? Decode(*source, encoded->bytes, true) : nullptr;
        const std::optional<std::string> bytes = decoded ? Encode(_coder, *decoded) : std::nullopt;
        if (bytes)
            target.WriteData(*bytes);
        return bytes.has_value();
    }

private:
    const Coder& _coder;
};

std::map<KOVPixelFormat, KOVPixelImage::WriterMaker>& WriterMakers()
{
    static std::map<KOVPixelFormat, KOVPixelImage::WriterMaker> makers = [] {
        std::map<KOVPixelFormat, KOVPixelImage::WriterMaker> all;
        for (const Coder& coder : Coders)
            all[coder.format] = [&coder] { return std::make_unique<CoderWriter>(coder); };
        return all;
    }();
    return makers;
}

/// The same picture, changed pixel by pixel and written again in its own format.
template <class Change>
std::shared_ptr<KOVPixelImage> Edited(const KOVPixelImage& image, Change change)
{
    const Coder* coder = CoderOf(image.GetFormat());
    if (!coder || !image.GetEncoded())
        return nullptr;
    OwnedImage decoded = Decode(*coder, image.GetEncoded()->bytes, true);
    if (!decoded)
        return nullptr;
    Exception exception;
    const OwnedImage changed(change(decoded.get(), &exception));
    decoded.reset();
    const std::optional<std::string> bytes = changed ? Encode(*coder, *changed) : std::nullopt;
    return bytes ? KOVPixelImage::CreateFromBytes(*bytes) : nullptr;
}

} // namespace

std::size_t KOVStreamer::ReadData(char* buffer, std::size_t count)
{
    const std::size_t copied = std::min(count, _bytes.size() - _read);
    std::memcpy(buffer, _bytes.data() + _read, copied);
    _read += copied;
    return copied;
}

KOVPixelFormat KOVPixelImage::FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return KOVPixelFormat::Png;
    if (bytes.starts_with("\xff\xd8\xff"))
        return KOVPixelFormat::Jpeg;
    if (bytes.starts_with("BM"))
        return KOVPixelFormat::Bmp;
    if (bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4)))
        return KOVPixelFormat::Tiff;
    return KOVPixelFormat::None;
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::CreateFromFile(const KOVUnicodeString& path)
{
    try {
        return ReadFile(path);
    } catch (const KOVFileError&) {
        return nullptr;
    }
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::ReadFile(const KOVUnicodeString& path)
{
    return ReadBytes(host::ReadWholeFile(path));
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::CreateFromBytes(std::string bytes)
{
    try {
        return ReadBytes(std::move(bytes));
    } catch (const KOVFileError&) {
        return nullptr;
    }
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::ReadBytes(std::string bytes)
{
    if (bytes.empty())
        throw KOVFileError{KOVFileFault::Empty};
    if (bytes.size() > MaximumFileBytes)
        throw KOVFileError{KOVFileFault::TooComplex};
    const Coder* coder = CoderOf(FormatOf(bytes));
    if (!coder)
        throw KOVFileError{KOVFileFault::WrongFormat};
    if (coder->format == KOVPixelFormat::Png && IsPngBeyondLimits(bytes))
        throw KOVFileError{KOVFileFault::TooComplex};
    // The header, in all but a few files, lies in the first bytes, and the library would go through all of them.
    KOVFileFault fault = KOVFileFault::Corrupt;
    OwnedImage header = Decode(*coder, std::string_view(bytes).substr(0, HeaderBytes), false, &fault);
    if (!header && bytes.size() > HeaderBytes)
        header = Decode(*coder, bytes, false, &fault);
    if (!header)
        throw KOVFileError{fault};
    const KOVPixelCount count{static_cast<int>(header->columns), static_cast<int>(header->rows)};
    const KOVMathVector2D side{PixelSide(header->x_resolution, header->units),
                               PixelSide(header->y_resolution, header->units)};
    auto image = std::make_shared<KOVPixelImage>(count, side);
    image->_format = coder->format;
    image->_encoded = std::make_shared<const KOVEncodedImage>(KOVEncodedImage{coder->mediaType, std::move(bytes)});
    return image;
}

KOVPixelImage::WriterMaker KOVPixelImage::SetWriterMaker(KOVPixelFormat format, WriterMaker maker)
{
    return std::exchange(WriterMakers()[format], std::move(maker));
}

std::unique_ptr<KOVPixelImage::Writer> KOVPixelImage::GetWriter(KOVPixelFormat format) const
{
    const auto maker = WriterMakers().find(format);
    return maker != WriterMakers().end() && maker->second ? maker->second() : nullptr;
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::Rotated() const
{
    return Edited(*this, [](const Image* image, ExceptionInfo* exception) {
        // The library turns clockwise for a positive angle.
        return RotateImage(image, -90, exception);
    });
}

std::shared_ptr<KOVPixelImage> KOVPixelImage::Mirrored() const
{
    return Edited(*this, [](const Image* image, ExceptionInfo* exception) { return FlopImage(image, exception); });
}

KOVMathVector2D KOVPixelImage::GetNaturalSize() const
{
    return {KOVSinglePrecision(size.columns * pixel.x), KOVSinglePrecision(size.rows * pixel.y)};
}

std::string KOVPixelImage::GetFormatName() const
{
    const Coder* coder = CoderOf(_format);
    return coder ? coder->name : "";
}

KOVHandle<KOVRep> KOVPixelImage::BuildRep(const KOVMathTransformation2D& placement) const
{
    auto bag = KOVMake<KOV2DBagRep>();
    bag->Add<KOV2DImageRep>(_encoded, KOVMathBox2D{{0, 0}, {1, 1}});
    bag->SetMatrix(placement);
    return bag;
}
