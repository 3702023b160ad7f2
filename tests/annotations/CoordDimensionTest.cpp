/*
 * Runs the coordinate dimension command from selection or click to placement and checks the
 * anchor, position, text and undo titles of what it makes. A single selected point gives a
 * dimension that follows the pointer until a click places it, while several selected elements are
 * dimensioned at once. The choice between 2D and 3D coordinates passes through a stored setting,
 * which the fixture reads back. A derived command with an open filter reaches the failure that the
 * normal filter would stop earlier.
 */
#include "AnnotationTest.h"

#include "KOVDimCoordCmdAdapter.h"
#include "KOVPathElementAgentForDrw.h"
#include "dialog/Menus.h"
#include "dialog/User.h"
#include "system/Settings.h"

using namespace testing;

namespace {

class CoordDimensionTest : public AnnotationTest
{
protected:
    Item Dimension() const { return Only("coordinateDimension"); }
    void StartOnPoint() { Play("point p 30 20\n select p\n start KOVDimCoordCmd"); }
    // The tests see 0 while nothing has been stored, 1 after a 2D dimension is placed and 2 after
    // a 3D one.
    static int StoredType() { return KOVReadSetting(KOVDraftingOptions, "CoordDimType2D3D", 0); }
};

/// A command of another library, which lets any pick through.
class UnfilteredCoordCmd : public KOVDimCoordCmdAdapter
{
public:
    UnfilteredCoordCmd() : KOVDimCoordCmdAdapter(nullptr) {}
    KOV_RESOURCES("KOVDimCoordCmd", KOVDimCoordCmdAdapter);

private:
    KOVPathElementAgent* CreateMonoSelectionAgent() override { return nullptr; }
    KOVPathElementAgent* CreateSelectionAgent() override
    {
        return new KOVPathElementAgentForDrw("Pick", 0, nullptr, AgentBehavior::None);
    }
    // Accepting everything lets a point of a locked view through to the creation step, which then
    // has to cope with it.
    bool FilterSelection(KOVDialogAgent*, void*) override { return true; }
    bool Authorize2D3DSwitch() override { return false; }
};

TEST_F(CoordDimensionTest, ASelectedPointIsDimensionedThenPlaced)
{
    const KOVIDrwPropTBManager_var toolbar = &user->Editor();
    StartOnPoint();
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("CoordinateDimension"));
    EXPECT_THAT(Dimension().Point("anchor"), IsAt(30, 20));
    // Before the pointer moves, the dimension stands 5 to the right of the point and 5 above it.
    EXPECT_THAT(Dimension().Point("at"), IsAt(35, 25));
    // The second move, with control held, must not carry the dimension along, so it is still at
    // (50, 40) afterwards.
    Play("move 50 40\n move 90 90 control");
    EXPECT_THAT(Dimension().Point("at"), IsAt(50, 40));
    Play("click 60 45");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Dimension().Point("at"), IsAt(60, 45));
    EXPECT_EQ(Dimension().Text("text"), "X = 30\nY = 20");
    EXPECT_TRUE(Dimension().selected);
    EXPECT_FALSE(Only("point").selected);
    EXPECT_TRUE(toolbar->GetElementKinds().IsEmpty());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create coordinate dimension"));

    // The point moves by (2.5, 50). The text shows the new coordinates, and the dimension keeps
    // its offset, going from (60, 45) to (62.5, 95).
    KOVI2DPoint_var(user->Find("p"))->SetPoint({32.5, 70});
    EXPECT_EQ(Dimension().Text("text"), "X = 32.5\nY = 70");
    EXPECT_THAT(Dimension().Point("at"), IsAt(62.5, 95));
}

TEST_F(CoordDimensionTest, EscapeOrUndoBeforeTheClickLeavesNothing)
{
    // The second way undoes the dimension while the command runs. Neither the move that follows
    // nor the escape may bring it back.
    for (const char* way : {"move 50 40\n escape", "undo\n move 50 40\n escape"}) {
        StartAgain();
        StartOnPoint();
        Play(way);
        EXPECT_THAT(All("coordinateDimension"), IsEmpty());
        EXPECT_THAT(UndoTitles(), IsEmpty());
    }
}

TEST_F(CoordDimensionTest, ShiftKeepsTheLeaderOnTheLineThatItFirstSnappedTo)
{
    // True while the overlay layer has content, as it does while the leader is held on a line.
    const auto previews = [&] {
        return !user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay).GetContentBox().IsEmpty();
    };
    StartOnPoint();
    // From the anchor (30, 20), the offset (22, 18) is nearest to the diagonal and projects onto
    // it at (50, 40). The second move has the offset (40, 0), which would suit the horizontal
    // better, but on the held diagonal it projects to (50, 40) again.
    Play("move 52 38 shift\n move 70 20 shift");
    EXPECT_THAT(Dimension().Point("at"), IsAt(50, 40));
    EXPECT_TRUE(previews());
    // A move without shift lets go of the diagonal. The click then snaps afresh, and its offset
    // (40, 3) goes to the horizontal, at (70, 20).
    Play("move 70 22\n click 70 23 shift");
    EXPECT_THAT(Dimension().Point("at"), IsAt(70, 20));
    EXPECT_FALSE(previews());
}

TEST_F(CoordDimensionTest, OfSeveralElementsOnlyPointsAreDimensionedAndNoneIsPlaced)
{
    Play("line top 0 80 100 80\n select edge top\n start KOVDimCoordCmd");
    EXPECT_THAT(All("coordinateDimension"), IsEmpty());
    // With the value 8, each dimension stands at its point plus (8, 8): (10, 30) gives (18, 38).
    // The edge between the two points in the selection is passed over.
    Play("escape\n point a 10 30\n point b 20 40\n set DraftingOptions DimLinePosValue 8.0");
    Play("select a edge b\n start KOVDimCoordCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Points("coordinateDimension", "at"), ElementsAre(IsAt(18, 38), IsAt(28, 48)));
    EXPECT_THAT(All("coordinateDimension"), Each(Field(&Item::selected, true)));
}

TEST_F(CoordDimensionTest, ACurveIsAnchoredWhereItIsClickedInItsOwnViewOrElseAtItsStart)
{
    Play("set DraftingOptions DimSketch 0\n view detail 200 100 scale 2\n line side 5 0 40 0\n view other 0 200");
    // In the detail view the click (230, 100.5) is (15, 0.25), which lands on the line at (15, 0).
    // The selected line brings no click position, so its start (5, 0) serves.
    Play("start KOVDimCoordCmd\n click 230 100.5");
    EXPECT_FALSE(IsRunning());
    Play("select side\n start KOVDimCoordCmd");
    EXPECT_THAT(Points("coordinateDimension", "anchor"), ElementsAre(IsAt(15, 0), IsAt(5, 0)));

    // Once the view is locked, a click on its line is refused and the command goes on waiting.
    Play("escape\n lock detail\n start KOVDimCoordCmd\n click 270 100");
    EXPECT_TRUE(IsRunning());
}

TEST_F(CoordDimensionTest, ALineOfACenterLineCanBePicked)
{
    Play("circle hole 50 50 10\n select hole\n start KOVCenterLineCmd\n escape");
    // (55, 50) is 5 from the centre of a circle of radius 10, so the pick meets the centre line
    // and not the rim.
    Play("start KOVDimCoordCmd\n click 55 50\n click 80 80");
    EXPECT_THAT(Dimension().Point("anchor"), IsAt(55, 50));
}

TEST_F(CoordDimensionTest, GeneratedGeometryShowsModelCoordinatesUnlessTheUserChooses2D)
{
    const std::pair<std::string, std::string> cases[] = {{"", "X = 30\nY = 20\nZ = 7"},
                                                         {"option _pSwitchCmdAgent _iType2D", "X = 30\nY = 20"},
                                                         {"menu 2DCoordinates", "X = 30\nY = 20"}};
    for (const auto& [choice, text] : cases) {
        StartAgain();
        Play("vertex v 30 20 7\n start KOVDimCoordCmd\n" + choice);
        // Choosing a type does not store it yet; placing the dimension does. The 0 on later passes
        // also shows that starting again clears what the pass before stored.
        EXPECT_EQ(StoredType(), 0);
        Play("click 30 20\n click 50 50");
        EXPECT_EQ(Dimension().Text("text"), text);
        EXPECT_EQ(StoredType(), choice.empty() ? 2 : 1);
    }

    // A point that is only sketched has no model coordinates to show.
    Play("point p 60 20\n select p\n start KOVDimCoordCmd\n click 80 40");
    EXPECT_EQ(All("coordinateDimension").back().Text("text"), "X = 60\nY = 20");
    EXPECT_FALSE(All("coordinateDimension").back().Flag("in3D"));
}

TEST_F(CoordDimensionTest, AnInvalidStoredTypeIsReportedAndTheDefaultUsed)
{
    // 5 is none of the types in use. One check fails, and the vertex gets 3D coordinates, as it
    // does when nothing is stored.
    Play("vertex v 30 20 7\n set DraftingOptions CoordDimType2D3D 5\n select v\n start KOVDimCoordCmd");
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    EXPECT_TRUE(Dimension().Flag("in3D"));
}

TEST_F(CoordDimensionTest, ACreationThatMakesNothingIsReportedAndAClickEndsTheCommand)
{
    // The point has to be made before its view is locked, since the lock is what keeps the
    // dimension from being created.
    Play("view frozen 0 0\n point p 30 20\n lock frozen\n select p");
    user->Editor().GetEngine().Start(new UnfilteredCoordCmd);
    EXPECT_THAT(TakeFailedChecks(), Contains(HasSubstr("Coordinate dimension creation failed")));
    Play("click 50 50");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(All("coordinateDimension"), IsEmpty());
}

TEST_F(CoordDimensionTest, ASheetWithoutGeneratedViewsOffersOnly2D)
{
    // The stored 3D choice gives way here: 2D is checked and the 3D entry is greyed out.
    Play("set DraftingOptions CoordDimType2D3D 2\n start KOVDimCoordCmd");
    EXPECT_THAT(KOVDlgUser::ListOptions(), IsEmpty());
    KOVDlgUser::LookAtMenu([](KOVDialog& menu) {
        EXPECT_TRUE(KOVSysDynamicCast<KOVDlgCheckItem>(KOVDlgUser::FindIn(menu, "2DCoordinates"))->IsChecked());
        EXPECT_FALSE(KOVDlgUser::FindIn(menu, "3DCoordinates")->GetSensitivity());
    });
}

} // namespace
