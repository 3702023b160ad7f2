/*
 * Runs the command that inserts a picture from a file, through its two stages: choosing the file
 * in a box, then clicking where the picture goes. Insert plays both in one script; tests that
 * stop, undo or fail between them write out their own. The checks cover where the picture lands,
 * the size it takes, the message shown for a refusal, and that a refused or cancelled insertion
 * leaves neither a picture nor an undo step.
 */
#include "PictureTest.h"

#include "drawing/Pictures.h"
#include "files/PixelImage.h"

using namespace testing;

class PictureImport : public DrawingTest
{
protected:
    // The default click lands at ((160 - 100) / 2, (180 - 100) / 2) = (30, 40) in the view.
    // Passing another gesture, such as a move, leaves the command waiting for its click.
    void Insert(const std::string& file, const std::string& click = "click 160 180")
    {
        Play("view v 100 100 scale 2\n start KOVDrwImportPictureCmd\n file " + PictureFile(file) + "\n" + click);
    }
};

TEST_F(PictureImport, PlacesThePictureCentredWhereTheUserClicksAtItsOwnSize)
{
    Insert("half.png", "move 150 150");
    EXPECT_TRUE(IsRunning());
    // While the picture merely follows the pointer, the drawing does not hold it yet.
    EXPECT_THAT(All("picture"), IsEmpty());

    Play("click 160 180");
    const Item picture = Only("picture");
    EXPECT_THAT(picture.Point("at"), IsAt(30, 40));
    // The 50 x 25 mm picture reaches 25 and 12.5 mm to either side of (30, 40).
    EXPECT_THAT(picture.Points("box"), ElementsAre(IsAt(5, 27.5), IsAt(55, 52.5)));
}

TEST_F(PictureImport, TakesItsSizeFromTheFileOrFromNinetySixPixelsAnInch)
{
    struct Case
    {
        const char* file;
        double width;
        double height;
        const char* format;
    };
    // half.png carries its own resolution: 100 pixels on 50 mm. plain.png falls back on 96 pixels
    // an inch: 100 * 25.4 / 96 = 26.458 and 50 * 25.4 / 96 = 13.229.
    for (const Case& sample : {Case{"half.png", 50, 25, "png"}, Case{"plain.png", 26.458, 13.229, "png"},
                               Case{"sketch.svg", 40, 20, "svg"}}) {
        SCOPED_TRACE(sample.file);
        Restart();
        Insert(sample.file);
        const Item picture = Only("picture");
        const auto& size = std::get<KOVDescribedValue::List>(picture.Field("size").value);
        ASSERT_THAT(size, SizeIs(2));
        EXPECT_NEAR(std::get<double>(size[0].value), sample.width, 1e-3);
        EXPECT_NEAR(std::get<double>(size[1].value), sample.height, 1e-3);
        EXPECT_EQ(picture.Text("format"), sample.format);
        EXPECT_TRUE(picture.selected);
        EXPECT_FALSE(IsRunning());
    }
}

/// Its size is reckoned in single precision in every build, the optimised one too. The figures are the compiler's own,
/// reckoned as it compiles: no optimiser can take their rounding away.
TEST_F(PictureImport, TakesTheSizeOfARasterPictureInSinglePrecision)
{
    constexpr double pixel = 25.4 / 96;
    constexpr float width = 100 * pixel;
    constexpr float height = 50 * pixel;
    // Makes sure that rounding to single precision changes this value; if it did not, the exact
    // comparison below could not tell the two precisions apart.
    static_assert(width != 100 * pixel);
    Insert("plain.png");
    EXPECT_THAT(NumbersOf(Only("picture"), "size"), ElementsAre(double{width}, double{height}));
}

TEST_F(PictureImport, KnowsThePixelsOfARasterPictureWithoutDecodingThem)
{
    Insert("half.png");
    const KOVIDrwImageBase_var picture = Only("picture").object;
    const auto* image = dynamic_cast<const KOVPixelImage*>(picture->GetImage().get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size.columns, 100);
    EXPECT_EQ(image->size.rows, 50);
    EXPECT_EQ(image->GetFormat(), KOVPixelFormat::Png);
    EXPECT_THAT(UndoTitles(), ElementsAre("Insert picture"));
}

TEST_F(PictureImport, RefusesAFileThatIsNoPictureAndEnds)
{
    // The script goes on to click after the file is refused. That click, like the one below, finds
    // no command running and places nothing.
    Insert("notes.txt");
    EXPECT_THAT(MessageKeys(), ElementsAre("INVALID_FILE"));
    EXPECT_FALSE(IsRunning());
    Play("click 160 180");
    EXPECT_THAT(All("picture"), IsEmpty());
}

/// A click that lies beyond the bounds of a drawing in the view, and a picture larger than a drawing, 16,384 pixels of
/// a metre or a million millimetres wide, are said, and leave nothing.
TEST_F(PictureImport, APlaceOrAPictureBeyondTheBoundsOfADrawingIsRefusedAndSaid)
{
    struct Case
    {
        const char* view;
        const char* file;
        const char* key;
    };
    // At a scale of 0.0001 the click lies (400 - 10) / 0.0001 = 3,900,000 mm from the view's
    // origin, so the place is refused although the picture is small. In the other two cases the
    // place is fine and the picture is what is too large.
    for (const Case& sample :
         {Case{"view v 10 10 scale 0.0001", "half.png", "PlaceBeyondDrawing"},
          Case{"view v 10 10", "metre.png", "PictureTooLarge"}, Case{"view v 10 10", "vast.svg", "PictureTooLarge"}}) {
        SCOPED_TRACE(sample.file);
        Restart();
        Play(std::string(sample.view) + "\n start KOVDrwImportPictureCmd\n file " + PictureFile(sample.file) +
             "\n move 400 280\n click 400 280");
        EXPECT_THAT(MessageKeys(), ElementsAre(sample.key));
        EXPECT_THAT(All("picture"), IsEmpty());
        EXPECT_THAT(UndoTitles(), IsEmpty());
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(PictureImport, CancellingTheFileBoxEndsTheCommand)
{
    Play("view v 100 100 scale 2\n start KOVDrwImportPictureCmd\n press cancel");
    EXPECT_FALSE(IsRunning());
    Play("click 160 180");
    EXPECT_THAT(All("picture"), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(PictureImport, UndoingTheChoiceOfAFileAsksForOneAgain)
{
    // The undo works inside the running command: it takes back the choice of the file and leaves
    // the view. The move after it has no picture to carry.
    Play("view v 100 100 scale 2\n start KOVDrwImportPictureCmd\n file " + PictureFile("half.png") +
         "\n move 150 150\n undo\n move 160 160");
    EXPECT_TRUE(IsRunning());
    Play("file " + PictureFile("sketch.svg") + "\n click 160 180");
    EXPECT_EQ(Only("picture").Text("format"), "svg");
    EXPECT_FALSE(IsRunning());

    // Redone, the choice hides the box again.
    Play("start KOVDrwImportPictureCmd\n file " + PictureFile("half.png") + "\n undo\n redo");
    // The throw shows that the box is closed again, so the click that follows places half.png, the
    // choice that was redone.
    EXPECT_THROW(Play("file " + PictureFile("sketch.svg")), std::runtime_error);
    Play("click 100 100");
    EXPECT_THAT(Texts("picture", "format"), ElementsAre("svg", "png"));
}

TEST_F(PictureImport, ALockedViewTakesNoPicture)
{
    Play("view v 100 100 scale 2\n lock v\n start KOVDrwImportPictureCmd");
    EXPECT_FALSE(IsRunning());
    // The command ended at once on the locked view, so no box is open to take a file.
    EXPECT_THROW(Play("file " + PictureFile("half.png")), std::runtime_error);

    // Nor does a view locked while the picture follows the pointer.
    Play("view w 300 200\n start KOVDrwImportPictureCmd\n file " + PictureFile("half.png") +
         "\n lock w\n click 310 210");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(All("picture"), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}
