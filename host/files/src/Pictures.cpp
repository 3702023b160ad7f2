/*
 * Tells what kind of picture a file holds, reads it and builds what the viewer draws of a vector
 * image. Pixel formats are known by their first bytes, vector formats by the file extension
 * through one table, which also gives the name for the reader and the one to show.
 * KOVPictureFile::Read brings this together and turns errors into messages; the image's BuildRep
 * later sends its primitives through PrimitiveDrawer into a bag scaled to the unit square.
 */
#include "FileAccess.h"
#include "files/Files.h"
#include "files/PictureFile.h"
#include "files/PixelImage.h"
#include "files/VectorImage.h"
#include "visualisation/Representation.h"
#include "visualisation/Text.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

struct VectorFormat
{
    // In lower case and without the dot, the form that VectorFormatOf searches for.
    std::string_view extension;
    /// As KOVReadVectorImage names it.
    const char* format;
    // Rows with the same format must agree on this name, since GetFormatName takes the first one
    // it finds.
    const char* name;
};

constexpr std::array VectorFormats{VectorFormat{"svg", "SVG", "svg"},     VectorFormat{"cgm", "CGM", "cgm"},
                                   VectorFormat{"gl", "HPGL2", "hpgl"},   VectorFormat{"gl2", "HPGL2", "hpgl"},
                                   VectorFormat{"hpgl", "HPGL2", "hpgl"}, VectorFormat{"ps", "PS", "ps"}};

const VectorFormat* VectorFormatOf(const KOVUnicodeString& path)
{
    KOVUnicodeString extension = GetFileExtensionName(path);
    // Case doesn't matter: "Plan.GL2" is found as "gl2". The parameter is unsigned because
    // std::tolower is undefined for negative characters other than EOF.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto* found = std::ranges::find(VectorFormats, std::string_view(extension), &VectorFormat::extension);
    return found == VectorFormats.end() ? nullptr : found;
}

/// Throws KOVFileError.
std::shared_ptr<KOVVectorImage> ReadVectorFile(const KOVUnicodeString& path, const VectorFormat& format)
{
    auto image = std::make_shared<KOVVectorImage>(KOVReadVectorImage(format.format, host::ReadWholeFile(path)));
    // GetFormatName later looks the image up in the table by this value.
    image->format = format.format;
    return image;
}

// As long as the longest signature that KOVPixelImage::FormatOf compares, that of PNG.
constexpr std::size_t SignatureBytes = 8;

std::string FirstBytes(const KOVUnicodeString& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(SignatureBytes, '\0');
    file.read(bytes.data(), SignatureBytes);
    // Cut to what was read: a file of three bytes gives three, without zeros behind them, and one
    // that can't be opened gives an empty string, which matches no format.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

// Adds the counterpart of each primitive to the bag, which it refers to and which must outlive it.
// std::visit needs an overload for every kind, even one that draws nothing.
class PrimitiveDrawer
{
public:
    explicit PrimitiveDrawer(KOV2DBagRep& bag) : _bag(bag) {}

    void operator()(const KOVVectorImage::Stroke& stroke) const
    {
        // Of the pen, just the colour is passed on.
        _bag.Add<KOV2DCurveRep>(stroke.curve, KOVGraphicAttributeSet{.color = stroke.pen.color});
    }
    void operator()(const KOVVectorImage::Fill& fill) const
    {
        _bag.Add<KOV2DPolygonRep>(fill.regions, KOV2DPolygonRep::Fill::Solid,
                                  KOVGraphicAttributeSet{.color = fill.color});
    }
    void operator()(const KOVVectorImage::Text& text) const
    {
        _bag.Add<KOV2DTextRep>(KOVTextShape{.text = text.characters,
                                            .position = text.at,
                                            .height = text.height,
                                            .angle = text.angle,
                                            .widthFactor = text.expansion,
                                            .bold = text.bold,
                                            .italic = text.italic},
                               KOVGraphicAttributeSet{.color = text.color});
    }
    void operator()(const KOVVectorImage::Bitmap& bitmap) const
    {
        const auto corners = bitmap.box.Corners();
        // The pixels are not drawn; an invisible polygon stands where the bitmap's box is.
        _bag.Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring(corners.begin(), corners.end()),
                                  KOV2DPolygonRep::Fill::Invisible);
    }
    /// Splines come to a picture as the curves that the readers make of them.
    void operator()(const KOVVectorImage::Nurbs& /*nurbs*/) const {}

private:
    KOV2DBagRep& _bag;
};

} // namespace

KOVImage::Type KOVImage::IsValidFile(const KOVUnicodeString& path)
{
    if (!ExistUnicodeName(path))
        return Type::None;
    // Content comes before the extension: a PNG file named "plan.svg" is a pixel image. Vector, in
    // contrast, says nothing about the content, so reading can still fail.
    if (KOVPixelImage::FormatOf(FirstBytes(path)) != KOVPixelFormat::None)
        return Type::Pixel;
    return VectorFormatOf(path) ? Type::Vector : Type::None;
}

std::shared_ptr<KOVVectorImage> KOVVectorImage::CreateFromFile(const KOVUnicodeString& path)
{
    // An unknown extension and a failed read both give null; KOVPictureFile::Read is the way to
    // learn the reason.
    const VectorFormat* format = VectorFormatOf(path);
    if (!format)
        return nullptr;
    try {
        return ReadVectorFile(path, *format);
    } catch (const KOVFileError&) {
        return nullptr;
    }
}

KOVPictureFile KOVPictureFile::Read(const KOVUnicodeString& path)
{
    KOVPictureFile read;
    if (!ExistUnicodeName(path)) {
        // A folder, a device or a pipe is not called missing: the user can see that it is there.
        KOVSaveLoadError error(ExistsButIsNoFile(path) ? "NotAFile" : "ERR_0002", "KOVFMSaveLoadError");
        error.SetNLSParameters({path});
        read.failure = error.GetNLSMessage();
        return read;
    }
    const KOVUnicodeString name = host::FileNameOf(path);
    const KOVImage::Type type = KOVImage::IsValidFile(path);
    const VectorFormat* format = VectorFormatOf(path);
    // A file of no known kind passes through both branches untouched and comes back with neither
    // an image nor a failure set here.
    try {
        if (type == KOVImage::Type::Pixel) {
            read.image = KOVPixelImage::ReadFile(path);
        } else if (type == KOVImage::Type::Vector && format) {
            const std::shared_ptr<KOVVectorImage> image = ReadVectorFile(path, *format);
            // A vector image can be read in part: what the reader skipped is reported as a loss
            // beside the image, not as a failure.
            read.losses = KOVSkippedMessage(name, image->skipped);
            read.image = image;
        }
    } catch (const KOVFileError& error) {
        // The message gets a format name for vector files alone; for other files it is left blank.
        read.failure = KOVFileErrorMessage(name, type == KOVImage::Type::Vector && format ? format->format : "", error);
    }
    return read;
}

std::string KOVVectorImage::GetFormatName() const
{
    // Searches by the reader's name, not the extension: "HPGL2" stops at the row for "gl" and
    // gives "hpgl".
    const auto* found = std::ranges::find(VectorFormats, std::string_view(format), &VectorFormat::format);
    return found == VectorFormats.end() ? "" : found->name;
}

KOVHandle<KOVRep> KOVVectorImage::BuildRep(const KOVMathTransformation2D& placement) const
{
    auto bag = KOVMake<KOV2DBagRep>();
    const PrimitiveDrawer drawer(*bag);
    for (const Primitive& primitive : primitives)
        std::visit(drawer, primitive);
    // The page is drawn over the unit square first.
    const double sx = width != 0 ? 1 / width : 1;
    const double sy = height != 0 ? 1 / height : 1;
    // The scaling applies first, then the placement. An image of 200 by 100 has factors 0.005 and
    // 0.01, so the point (200, 50) lands on (1, 0.5). A side of zero keeps the factor 1, which
    // avoids dividing by zero.
    bag->SetMatrix(placement * KOVMathTransformation2D{{sx, 0}, {0, sy}, {}});
    return bag;
}
