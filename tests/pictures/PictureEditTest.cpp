#include "PictureTest.h"

#include "drawing/Pictures.h"
#include "files/PixelImage.h"

using namespace testing;

namespace {

/// A writer that never manages to write.
class FailingWriter : public KOVPixelImage::Writer
{
public:
    bool Write(const KOVPixelImage&, KOVStreamer&, int) const override { return false; }
};

} // namespace

class PictureEdit : public DrawingTest
{
protected:
    void PlacePicture(const std::string& file, const std::string& view = "view v 100 100 scale 2")
    {
        Play(view + "\n picture p " + PictureFile(file) + " 30 40");
    }
};

TEST_F(PictureEdit, TurnsTheImageAQuarterTurnAndKeepsItsFormatAndSize)
{
    PlacePicture("half.png");
    Play("double-click 160 180\n press Rotate\n press ok");
    const Item picture = Only("picture");
    EXPECT_THAT(NumbersOf(picture, "pixels"), ElementsAre(50, 100));
    EXPECT_EQ(picture.Text("format"), "png");
    EXPECT_THAT(NumbersOf(picture, "size"), ElementsAre(50, 25));
    EXPECT_FALSE(IsRunning());

    Play("undo");
    EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
}

TEST_F(PictureEdit, WritesTheEditedImageIntoTheBitmapAttribute)
{
    PlacePicture("half.png");
    const KOVISpecAttrAccess_var attributes = Only("picture").object;
    const std::optional<std::string> before = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    Play("double-click 160 180\n press Mirror\n press ok");
    const std::optional<std::string> after = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    ASSERT_TRUE(before && after);
    EXPECT_NE(*before, *after);
    EXPECT_EQ(KOVPixelImage::FormatOf(*after), KOVPixelFormat::Png);
    EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
}

TEST_F(PictureEdit, CancelOrClosingThePanelKeepsThePicture)
{
    for (const char* end : {"press cancel", "press close"}) {
        SCOPED_TRACE(end);
        Restart();
        PlacePicture("half.png");
        Play(std::string("double-click 160 180\n press Rotate\n") + end);
        EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(PictureEdit, AVectorPictureShowsItsNameAndSizeUntilItsWindowIsClosed)
{
    PlacePicture("sketch.svg");
    Play("double-click 160 180");
    EXPECT_TRUE(IsRunning());
    EXPECT_THROW(Play("press ok"), std::runtime_error);
    Play("press close");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(NumbersOf(Only("picture"), "size"), ElementsAre(DoubleNear(40, 1e-6), DoubleNear(20, 1e-6)));
}

TEST_F(PictureEdit, AnEncodingThatFailsKeepsTheImageAndTellsTheUser)
{
    PlacePicture("half.png");
    const KOVISpecAttrAccess_var attributes = Only("picture").object;
    const std::optional<std::string> before = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    const auto previous =
        KOVPixelImage::SetWriterMaker(KOVPixelFormat::Png, [] { return std::make_unique<FailingWriter>(); });
    Play("double-click 160 180\n press Rotate\n press ok");
    KOVPixelImage::SetWriterMaker(KOVPixelFormat::Png, previous);

    EXPECT_THAT(MessageKeys(), ElementsAre("ImageNotWritten"));
    EXPECT_EQ(attributes->GetOctets(*attributes->GetAttrKey("Bitmap")), before);
    EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
}

TEST_F(PictureEdit, APictureOfAGeneratedViewOpensNoPanel)
{
    PlacePicture("half.png", "view v 100 100 scale 2 generated");
    Play("double-click 160 180");
    EXPECT_FALSE(IsRunning());
}
