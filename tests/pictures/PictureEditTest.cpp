/*
 * Drives the panel that a double-click on a picture opens, and checks what turning, mirroring,
 * confirming and abandoning do to the picture. A test places a picture from a file, plays gestures
 * against the panel, then reads the picture's described values, its Bitmap octets and the undo
 * titles. Edits collect in the panel and reach the picture with OK, as one undo step. Failures
 * show in two places: an image that can't be edited is reported on the panel's label, one that
 * can't be encoded by a message after OK.
 */
#include "PictureTest.h"

#include "dialog/User.h"
#include "drawing/Pictures.h"
#include "files/PixelImage.h"

using namespace testing;

namespace {

/// A writer that never manages to write.
class FailingWriter : public KOVPixelImage::Writer
{
public:
    // Reports failure without writing anything to the stream, which stands for an encoder that
    // gives up.
    bool Write(const KOVPixelImage&, KOVStreamer&, int) const override { return false; }
};

} // namespace

class PictureEdit : public DrawingTest
{
protected:
    // The centre (30, 40) in a view at (100, 100) with scale 2 lies at 100 + 2 * 30 = 160 and 100
    // + 2 * 40 = 180 on the sheet, which is where the tests double-click.
    void PlacePicture(const std::string& file, const std::string& view = "view v 100 100 scale 2")
    {
        Play(view + "\n picture p " + PictureFile(file) + " 30 40");
    }

    /// The text of a label of the panel shown, or nothing when none shows it.
    static std::optional<std::string> Label(const std::string& name)
    {
        // A label that exists but is hidden counts as absent, so a test for std::nullopt holds
        // whether the panel lacks the label or merely hides it.
        const KOVDialog* label = KOVDlgUser::Find(name);
        return label && label->GetVisibility() ? std::optional(label->GetTitle()) : std::nullopt;
    }

    /// Once its command has ended, the panel answers no gesture.
    void ExpectThePanelClosed()
    {
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
        // The press throws because no control of that name is left to receive it.
        EXPECT_THROW(Play("press Rotate"), std::runtime_error);
    }
};

TEST_F(PictureEdit, TurnsTheImageAndItsFrameAboutItsCentreAndKeepsItsFormat)
{
    struct Case
    {
        const char* edits;
        std::vector<double> pixels;
        std::vector<double> size;
    };
    // A quarter turn swaps both pairs: 100 x 50 pixels on 50 x 25 mm become 50 x 100 on 25 x 50. A
    // second turn swaps them back, and a mirror leaves them alone.
    for (const Case& sample : {Case{"press Rotate", {50, 100}, {25, 50}},
                               Case{"press Rotate\n press Mirror\n press Rotate", {100, 50}, {50, 25}},
                               Case{"press Mirror", {100, 50}, {50, 25}}}) {
        SCOPED_TRACE(sample.edits);
        // Starts each case in a fresh drawing; otherwise Only would meet several pictures and the
        // undo titles would pile up.
        Restart();
        PlacePicture("half.png");
        Play(std::string("double-click 160 180\n") + sample.edits + "\n press ok");
        const Item picture = Only("picture");
        EXPECT_EQ(NumbersOf(picture, "pixels"), sample.pixels);
        EXPECT_EQ(NumbersOf(picture, "size"), sample.size);
        // The place is that of the centre, so it stays the same even when the frame's width and
        // height change places.
        EXPECT_THAT(picture.Point("at"), IsAt(30, 40));
        EXPECT_EQ(picture.Text("format"), "png");
        // One title even after three edits, so the single undo below must bring back both the
        // pixels and the size.
        EXPECT_THAT(UndoTitles(), ElementsAre("Edit picture"));
        ExpectThePanelClosed();

        Play("undo");
        EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
        EXPECT_THAT(NumbersOf(Only("picture"), "size"), ElementsAre(50, 25));
    }
}

/// Pictures that take far more memory to turn than a small one are turned as a small one is: 16384 x 3906 pixels, as
/// many as a picture may have, and a TIFF of 120 pages of 2000 x 1000 grey pixels, each page the same deflated strip,
/// of which only the first page is shown and turned.
TEST_F(PictureEdit, TheLargestPictureAndATiffOfManyPagesAreTurnedAndMirroredAsASmallOneIs)
{
    for (const auto& [file, pixels] : {std::pair{"largest.png", std::vector<double>{3906, 16384}},
                                       std::pair{"pages.tif", std::vector<double>{1000, 2000}}}) {
        SCOPED_TRACE(file);
        Restart();
        // The frame of 100 x 80 is given here and not taken from the file, so after the turn 80 x
        // 100 is expected for both files, whatever their pixels. Without a scale, the centre (50,
        // 40) lies at (150, 140) on the sheet.
        Play("view v 100 100\n picture p " + PictureFile(file) + " 50 40 size 100 80");
        Play("double-click 150 140\n press Rotate\n press Mirror");
        // Read before OK, because the label goes away with the panel.
        EXPECT_EQ(Label("Failure"), std::nullopt);
        Play("press ok");
        EXPECT_EQ(NumbersOf(Only("picture"), "pixels"), pixels);
        EXPECT_THAT(NumbersOf(Only("picture"), "size"), ElementsAre(80, 100));
        EXPECT_THAT(UndoTitles(), ElementsAre("Edit picture"));
    }
}

TEST_F(PictureEdit, AnEditThatCantBeMadeIsSaidOnThePanelAndOKThenChangesNothing)
{
    // Its header is sound, so that it is inserted; its pixels can't be decoded.
    PlacePicture("broken.png");
    const KOVISpecAttrAccess_var attributes = Only("picture").object;
    // The octets are kept from before the edit, so that the comparison after OK covers the stored
    // file itself and not just its dimensions.
    const std::optional<std::string> before = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    const std::vector<double> size = NumbersOf(Only("picture"), "size");
    Play("double-click 160 180");
    // Opening the panel reports nothing; the bad pixels come to light with the first edit.
    EXPECT_EQ(Label("Failure"), std::nullopt);
    Play("press Rotate");
    EXPECT_THAT(Label("Failure"), Optional(HasSubstr("could not be edited")));
    Play("press ok");
    EXPECT_EQ(attributes->GetOctets(*attributes->GetAttrKey("Bitmap")), before);
    EXPECT_EQ(NumbersOf(Only("picture"), "size"), size);
    EXPECT_THAT(UndoTitles(), IsEmpty());
    ExpectThePanelClosed();
}

TEST_F(PictureEdit, WritesTheEditedImageIntoTheBitmapAttribute)
{
    PlacePicture("half.png");
    const KOVISpecAttrAccess_var attributes = Only("picture").object;
    const std::optional<std::string> before = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    Play("double-click 160 180\n press Mirror\n press ok");
    const std::optional<std::string> after = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    // Both optionals must hold a value before they are dereferenced below.
    ASSERT_TRUE(before && after);
    // A mirror keeps 100 x 50 pixels, so a change in the octets is what shows that the image was
    // edited.
    EXPECT_NE(*before, *after);
    EXPECT_EQ(KOVPixelImage::FormatOf(*after), KOVPixelFormat::Png);
    EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
}

TEST_F(PictureEdit, CancelOrClosingThePanelKeepsThePicture)
{
    // The Rotate before each ending gives the panel an edit to throw away.
    for (const char* end : {"press cancel", "press close"}) {
        SCOPED_TRACE(end);
        Restart();
        PlacePicture("half.png");
        Play(std::string("double-click 160 180\n press Rotate\n") + end);
        EXPECT_THAT(NumbersOf(Only("picture"), "pixels"), ElementsAre(100, 50));
        EXPECT_THAT(UndoTitles(), IsEmpty());
        ExpectThePanelClosed();
    }
}

TEST_F(PictureEdit, AVectorPictureShowsItsNameAndSizeUntilItsWindowIsClosed)
{
    PlacePicture("sketch.svg");
    Play("double-click 160 180");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Label("Name"), "p");
    EXPECT_EQ(Label("Size"), "40 x 20 mm");
    // The panel of a vector picture offers no OK to press. The refused gesture leaves it open, as
    // the label read next shows.
    EXPECT_THROW(Play("press ok"), std::runtime_error);
    EXPECT_EQ(Label("Name"), "p");
    Play("press close");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Label("Name"), std::nullopt);
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
    EXPECT_THAT(NumbersOf(Only("picture"), "size"), ElementsAre(DoubleNear(40, 1e-6), DoubleNear(20, 1e-6)));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(PictureEdit, AnEncodingThatFailsKeepsTheImageAndTellsTheUser)
{
    PlacePicture("half.png");
    const KOVISpecAttrAccess_var attributes = Only("picture").object;
    const std::optional<std::string> before = attributes->GetOctets(*attributes->GetAttrKey("Bitmap"));
    // The maker is shared by the whole process, so the previous one is kept and put back before
    // the checks; otherwise later tests that encode a PNG would get the failing writer.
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
    // The same picture and the same double-click as in the other tests; the view being generated
    // is the one difference.
    PlacePicture("half.png", "view v 100 100 scale 2 generated");
    Play("double-click 160 180");
    EXPECT_FALSE(IsRunning());
}

TEST_F(PictureEdit, StartedWithoutAPictureItEndsAtOnceAfterACheckOfTheMissingHandle)
{
    // Started by name with nothing selected, the command has no picture to work on.
    Play("start KOVDrwPictureEditCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(StartsWith(">> ASSERTION FAILED ON POINTER : NULL handler")));
}
