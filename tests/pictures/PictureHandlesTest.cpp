/*
 * Drags the handles of a selected picture and checks the frame that results, its undo steps and
 * the creators behind its interfaces. Gestures are given in sheet coordinates and boxes are read
 * in those of the view, which sits at (100, 100) at its own size, so the two differ by 100. A drag
 * is played as four steps, which matters where the last of them can't be taken. After a drag or an
 * undo the handles stand on the picture's new frame, and the next gesture has to start from there.
 */
#include "PictureTest.h"
#include "system/Dictionary.h"

#include <dlfcn.h>

using namespace testing;

class PictureHandles : public DrawingTest
{
protected:
    /// A picture from (0, 0) to (100, 50) of a view at (100, 100): its lower left corner is at (100, 100) on the sheet.
    void PlacePicture(const std::string& options = "")
    {
        // The centre (50, 25) and the size 100 x 50 give the box (0, 0) to (100, 50), thus (100,
        // 100) to (200, 150) on the sheet. The final select is what brings up the handles.
        Play("view v 100 100\n picture p " + PictureFile("half.png") + " 50 25 size 100 50 " + options + "\n select p");
    }

    // Two points in view coordinates: the lower left corner, then the upper right one.
    std::vector<KOVMathPoint2D> Box() const { return Only("picture").Points("box"); }
};

TEST_F(PictureHandles, ACornerScalesFromTheOppositeCornerOrWithControlAboutTheCentre)
{
    struct Case
    {
        const char* drag;
        KOVMathPoint2D min;
        KOVMathPoint2D max;
        const char* title;
    };
    // In the first case the corner moves by (-10, -10) and (100, 50) stays; with control the
    // opposite corner mirrors the move and goes to (110, 60). In the fourth, the right side passes
    // the left one at x = 0 and ends at 70 - 100 = -30, so the two change roles and the box still
    // runs from low to high.
    for (const Case& sample : {
             Case{"drag 100 100 90 90", {-10, -10}, {100, 50}, "Scale picture"},
             Case{"drag 100 100 90 90 control", {-10, -10}, {110, 60}, "Scale picture"},
             Case{"drag 200 150 210 160", {0, 0}, {110, 60}, "Scale picture"},
             Case{"drag 200 125 70 125", {-30, 0}, {0, 50}, "Stretch picture"},
             Case{"drag 150 150 150 170", {0, 0}, {100, 70}, "Stretch picture"},
             Case{"drag 150 125 170 135", {20, 10}, {120, 60}, "Move picture"},
         }) {
        SCOPED_TRACE(sample.drag);
        Restart();
        PlacePicture();
        Play(sample.drag);
        EXPECT_THAT(Box(), ElementsAre(IsAt(sample.min.x, sample.min.y), IsAt(sample.max.x, sample.max.y)));
        EXPECT_THAT(UndoTitles(), ElementsAre(sample.title));
        EXPECT_TRUE(Only("picture").selected);

        Play("undo");
        EXPECT_THAT(Box(), ElementsAre(IsAt(0, 0), IsAt(100, 50)));
    }
}

TEST_F(PictureHandles, WithItsRatioKeptACornerDragKeepsTwoToOne)
{
    // The first two pointers leave the diagonal: unconstrained they would give 120 x 55 and 130 x
    // 52. The third lies on it, at 140 x 70.
    for (const char* drag : {"drag 100 100 80 95", "drag 200 150 230 152", "drag 100 150 60 170"}) {
        SCOPED_TRACE(drag);
        Restart();
        PlacePicture("keep-ratio");
        Play(drag);
        const std::vector<KOVMathPoint2D> box = Box();
        // Guards the indexing below, which would read past the end of a shorter list.
        ASSERT_THAT(box, SizeIs(2));
        EXPECT_NEAR((box[1].x - box[0].x) / (box[1].y - box[0].y), 2, 1e-9);
        // A picture that had not changed would have the right ratio too, so the growth is checked
        // as well.
        EXPECT_GT(box[1].x - box[0].x, 100);
    }
}

TEST_F(PictureHandles, ASecondDragStartsFromWhereTheFirstLeftThePicture)
{
    PlacePicture();
    Play("drag 150 125 170 135");
    // Starts at the centre as the first drag left it, (70, 35) in the view. The two moves add up
    // to (30, 10), which puts the upper right corner at (230, 160) for the third drag.
    Play("drag 170 135 180 135");
    EXPECT_THAT(Box(), ElementsAre(IsAt(30, 10), IsAt(130, 60)));
    Play("drag 230 160 240 170");
    EXPECT_THAT(Box(), ElementsAre(IsAt(30, 10), IsAt(140, 70)));
    EXPECT_THAT(UndoTitles(), ElementsAre("Move picture", "Move picture", "Scale picture"));
}

TEST_F(PictureHandles, HandlesFollowThePictureWhenAnUndoMovesIt)
{
    PlacePicture();
    Play("drag 150 125 170 135\n undo");
    // Takes the corner where it was before the move. Handles left at the moved frame would have it
    // at (220, 160), and this drag would miss it.
    Play("drag 200 150 210 160");
    EXPECT_THAT(Box(), ElementsAre(IsAt(0, 0), IsAt(110, 60)));
}

TEST_F(PictureHandles, ASideBroughtOntoTheOppositeOneKeepsTheLastSizeWithArea)
{
    // Each drag is four steps, of which the last would leave no area.
    for (const char* drag :
         {"drag 200 125 100 125", "drag 200 125 150 125 control", "drag 150 150 150 100", "drag 200 150 100 100"}) {
        SCOPED_TRACE(drag);
        Restart();
        PlacePicture();
        Play(drag);
        const std::vector<KOVMathPoint2D> box = Box();
        ASSERT_THAT(box, SizeIs(2));
        // Dragging the right side from 200 to 100 gives widths of 75, 50, 25 and then 0, so 25 is
        // kept. The smallest value kept is a height: from 150 to 100 the steps leave 37.5, 25,
        // 12.5 and 0. The tolerance covers rounding.
        EXPECT_GE(box[1].x - box[0].x, 12.5 - 1e-9);
        EXPECT_GE(box[1].y - box[0].y, 12.5 - 1e-9);
        EXPECT_THAT(UndoTitles(), SizeIs(1));
    }
}

/// Beyond the bounds of a drawing the picture refuses its new place or size: the drag ends, and the next one starts
/// afresh.
TEST_F(PictureHandles, ADragThatThePictureCantTakeLeavesItAndTheNextDragStartsAfresh)
{
    for (const char* drag : {"drag 150 125 3000000 125", "drag 200 125 1100100 125"}) {
        SCOPED_TRACE(drag);
        Restart();
        PlacePicture();
        Play(drag);
        // One failed check for the whole drag: once the picture refuses, no further step is tried.
        // The frame is the original one again, and no undo step remains.
        EXPECT_THAT(
            TakeFailedChecks(),
            ElementsAre(StartsWith(">> ASSERTION FAILED BOOL IS FALSE: The picture could not take its new frame")));
        EXPECT_THAT(Box(), ElementsAre(IsAt(0, 0), IsAt(100, 50)));
        EXPECT_THAT(UndoTitles(), IsEmpty());

        // Starts inside the picture, away from its corners and sides, and so moves it by (20, 10).
        Play("drag 110 110 130 120");
        EXPECT_THAT(Box(), ElementsAre(IsAt(20, 10), IsAt(120, 60)));
        EXPECT_THAT(UndoTitles(), ElementsAre("Move picture"));
    }
}

TEST_F(PictureHandles, AClickOnAHandleChangesNothing)
{
    PlacePicture();
    // The picture is selected again between the clicks, so that the second one, at the centre,
    // also meets a picture with handles.
    Play("click 100 100\n select p\n click 150 125");
    EXPECT_THAT(Box(), ElementsAre(IsAt(0, 0), IsAt(100, 50)));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(PictureHandles, APictureOfAGeneratedViewHasNoHandles)
{
    Play("view g 100 100 generated\n picture p " + PictureFile("half.png") + " 50 25 size 100 50\n select p");
    // The same gesture scales a picture of an ordinary view from its lower left corner.
    Play("drag 100 100 90 90");
    EXPECT_THAT(Box(), ElementsAre(IsAt(0, 0), IsAt(100, 50)));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(PictureHandles, ADoubleClickOnThePictureOpensItsPanel)
{
    PlacePicture();
    Play("double-click 150 125");
    EXPECT_TRUE(IsRunning());
    Play("press cancel");
    EXPECT_FALSE(IsRunning());
}

/// Each face of a picture and of an inserted object comes from the creator that the library exports under its
/// interface's and its class's names, and so does the handles' hearing of the picture.
TEST_F(PictureHandles, EachFaceComesFromItsExportedCreator)
{
    PlacePicture();
    Play("embedded e 10 20 40 30");
    // Looks the name up among the symbols visible to the whole process, as written and without C++
    // mangling; a creator that is not exported under that exact name gives null.
    const auto exported = [](const std::string& symbol) { return dlsym(RTLD_DEFAULT, symbol.c_str()); };
    // A symbol is made of "Create", then BOA or TIE, then the interface and the class: KOVIEdit on
    // KOVDrwPictureEdit gives CreateBOAKOVIEditKOVDrwPictureEdit. Renaming a class or changing its
    // kind of binding therefore changes the symbol.
    const struct
    {
        const char* object;
        const char* interface;
        const char* creator;
    } faces[] = {
        {"p", "KOVIEdit", "CreateBOAKOVIEditKOVDrwPictureEdit"},
        {"p", "KOVIEditMove2D", "CreateBOAKOVIEditMove2DKOVDrwPictureEditMove2D"},
        {"p", "KOVIEditMovePanel", "CreateTIEKOVIEditMovePanelKOVDrwPictureEditMove2D"},
        {"e", "KOVIEditMove2D", "CreateBOAKOVIEditMove2DKOVDrwOleSiteEditMove2D"},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.creator);
        const KOVBaseUnknown_var object = user->Find(face.object);
        ASSERT_TRUE(object);
        const KOVDictionary::Creator creator = KOVDictionary::FindCreator(*object, face.interface);
        ASSERT_NE(creator, nullptr);
        // Compares addresses, so the dictionary must hand out the exported function itself and not
        // another one that does the same. The creator is known not to be null here, so a missing
        // symbol fails too.
        EXPECT_EQ(reinterpret_cast<void*>(creator), exported(face.creator));
    }
    EXPECT_NE(exported("CreateTIEKOVIYimPictureModelListenerKOVDrwPictureManipAgent"), nullptr);
}
