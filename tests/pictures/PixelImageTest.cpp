/*
 * Checks how pixel images are recognised by their bytes, refused, and turned or mirrored, and when
 * three pairs of points define a mapping. One PNG picture of 100 by 50 pixels serves as the
 * source: it is encoded again in memory for the other formats, so its known size can be looked for
 * in whatever is read back.
 */
#include "PictureTest.h"

#include "files/PixelImage.h"

#include <fstream>

using namespace testing;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The test picture, written again in another format.
std::string Rewritten(KOVPixelFormat format)
{
    const std::shared_ptr<KOVPixelImage> png = KOVPixelImage::CreateFromFile(PictureFile("half.png"));
    KOVStreamer streamer;
    if (!png || !png->GetWriter(format)->Write(*png, streamer, 0))
        return {};
    std::string bytes(streamer.GetSize(), '\0');
    // ReadData tells how many bytes it delivered, and the string is cut to that number so that no
    // zeros trail the picture.
    bytes.resize(streamer.ReadData(bytes.data(), bytes.size()));
    return bytes;
}

} // namespace

TEST(PixelImage, ReadsEachFormatByItsSignature)
{
    for (const auto& [format, name] : {std::pair{KOVPixelFormat::Jpeg, "jpeg"}, std::pair{KOVPixelFormat::Bmp, "bmp"},
                                       std::pair{KOVPixelFormat::Tiff, "tiff"}}) {
        SCOPED_TRACE(name);
        const std::string bytes = Rewritten(format);
        EXPECT_EQ(KOVPixelImage::FormatOf(bytes), format);
        const std::shared_ptr<KOVPixelImage> image = KOVPixelImage::CreateFromBytes(bytes);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size.columns, 100);
        EXPECT_EQ(image->size.rows, 50);
        EXPECT_EQ(image->GetFormatName(), name);
    }
}

TEST(PixelImage, RefusesWhatIsNoPictureOrBreaksTheLimits)
{
    // 20,000 pixels wide, beyond the 16,384 of a side, though only one high.
    EXPECT_EQ(KOVPixelImage::CreateFromFile(PictureFile("wide.png")), nullptr);
    // A bitmap file does begin with BM, so the first two letters are not enough to accept this
    // text.
    EXPECT_EQ(KOVPixelImage::CreateFromBytes("BM and some text that is no bitmap"), nullptr);
    EXPECT_EQ(KOVPixelImage::CreateFromBytes(ReadFile(PictureFile("sketch.svg"))), nullptr);
    EXPECT_EQ(KOVImage::IsValidFile(PictureFile("notes.txt")), KOVImage::Type::None);
    EXPECT_EQ(KOVImage::IsValidFile(PictureFile("sketch.svg")), KOVImage::Type::Vector);
    EXPECT_EQ(KOVImage::IsValidFile(PictureFile("half.png")), KOVImage::Type::Pixel);
}

TEST(PixelImage, TurnsAndMirrorsItsPixels)
{
    const std::shared_ptr<KOVPixelImage> png = KOVPixelImage::CreateFromFile(PictureFile("half.png"));
    ASSERT_NE(png, nullptr);
    const std::shared_ptr<KOVPixelImage> turned = png->Rotated();
    ASSERT_NE(turned, nullptr);
    // A quarter turn swaps the sides: 100 by 50 becomes 50 by 100.
    EXPECT_EQ(turned->size.columns, 50);
    EXPECT_EQ(turned->size.rows, 100);
    EXPECT_EQ(turned->GetFormat(), KOVPixelFormat::Png);
    const std::shared_ptr<KOVPixelImage> mirrored = png->Mirrored();
    ASSERT_NE(mirrored, nullptr);
    // Size and format are no help in telling a mirrored picture from its source, so the encoded
    // bytes are compared. Equal ones would mean that the source came back unchanged.
    EXPECT_NE(mirrored->GetEncoded()->bytes, png->GetEncoded()->bytes);
    EXPECT_EQ(mirrored->Mirrored()->size.columns, 100);
}

TEST(Transformation, ThreePointsGoNowhereFlat)
{
    // The three targets lie on one line, so the plane would be pressed flat. In the next case the
    // three sources do, and they say nothing about the direction across that line.
    EXPECT_FALSE(KOVMathTransformation2D::Mapping({{{0, 0}, {1, 0}, {0, 1}}}, {{{0, 0}, {2, 0}, {4, 0}}}));
    EXPECT_FALSE(KOVMathTransformation2D::Mapping({{{0, 0}, {1, 0}, {2, 0}}}, {{{0, 0}, {1, 0}, {0, 1}}}));
    // Both triangles have an area here. The mapping doubles x and moves by (1, 1): (1, 0) goes to
    // (3, 1) and (0, 1) to (1, 2).
    EXPECT_TRUE(KOVMathTransformation2D::Mapping({{{0, 0}, {1, 0}, {0, 1}}}, {{{1, 1}, {3, 1}, {1, 2}}}));
}
