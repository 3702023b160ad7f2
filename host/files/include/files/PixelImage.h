#pragma once

#include "visualisation/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Bytes written in one go and read back in order.
class KOVStreamer
{
public:
    void WriteData(std::string_view bytes) { _bytes.append(bytes); }
    /// All that was written.
    std::size_t GetSize() const { return _bytes.size(); }
    /// Copies up to `count` of the bytes not read yet, and answers how many.
    std::size_t ReadData(char* buffer, std::size_t count);

private:
    std::string _bytes;
    std::size_t _read = 0;
};

/// The raster formats that a picture file may hold, by their codes.
enum class KOVPixelFormat
{
    None = 0,
    Png = 1,
    Jpeg = 2,
    Bmp = 3,
    Tiff = 4
};

/// A raster picture: its pixel counts, the size of one pixel, and, for one read from a file, its encoded bytes. Its
/// size and resolution come from the file's header; its pixels are decoded only to edit it. Files are not trusted:
/// only PNG, JPEG, BMP and TIFF, told by their signature, of at most 256 MB, 16,384 pixels a side and 64 million
/// pixels, are read, and never through another program or a temporary file.
class KOVPixelImage : public KOVImage
{
public:
    /// Turns an image into the bytes of one format; false when it can't.
    class Writer
    {
    public:
        virtual ~Writer() = default;
        virtual bool Write(const KOVPixelImage& image, KOVStreamer& target, int options) const = 0;
    };
    using WriterMaker = std::function<std::unique_ptr<Writer>()>;

    /// A picture as a print generator is told of it, without content.
    KOVPixelImage(KOVPixelCount size, KOVMathVector2D pixel) : size(size), pixel(pixel) {}

    /// Null for a file that is not such a picture, or that breaks the limits above.
    static std::shared_ptr<KOVPixelImage> CreateFromFile(const KOVUnicodeString& path);
    /// The same, from the bytes of a file.
    static std::shared_ptr<KOVPixelImage> CreateFromBytes(std::string bytes);
    /// The same, but throws KOVFileError for why there is none.
    static std::shared_ptr<KOVPixelImage> ReadFile(const KOVUnicodeString& path);
    /// The format whose signature the bytes begin with.
    static KOVPixelFormat FormatOf(std::string_view bytes);
    /// Replaces how a format is written, and answers the maker it replaces; for tests.
    static WriterMaker SetWriterMaker(KOVPixelFormat format, WriterMaker maker);

    KOVPixelCount size;
    /// The sides of one pixel, in millimetres.
    KOVMathVector2D pixel;

    KOVPixelFormat GetFormat() const { return _format; }
    /// Null for an image without content.
    std::shared_ptr<const KOVEncodedImage> GetEncoded() const override { return _encoded; }
    std::optional<KOVPixelCount> GetPixelCount() const override { return size; }
    /// Null when the format has no writer.
    std::unique_ptr<Writer> GetWriter(KOVPixelFormat format) const;

    /// Turned by a quarter turn counter-clockwise; null when its pixels can't be decoded.
    std::shared_ptr<KOVPixelImage> Rotated() const;
    /// Mirrored left to right; null when its pixels can't be decoded.
    std::shared_ptr<KOVPixelImage> Mirrored() const;

    Type GetType() const override { return Type::Pixel; }
    KOVMathVector2D GetNaturalSize() const override;
    std::string GetFormatName() const override;
    KOVHandle<KOVRep> BuildRep(const KOVMathTransformation2D& placement) const override;
    std::shared_ptr<const KOVImage> FromBytes(std::string bytes) const override { return CreateFromBytes(bytes); }

private:
    static std::shared_ptr<KOVPixelImage> ReadBytes(std::string bytes);

    KOVPixelFormat _format = KOVPixelFormat::None;
    std::shared_ptr<const KOVEncodedImage> _encoded;
};
