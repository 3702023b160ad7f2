/*
 * Plays gestures against the hole table command, from the selection through the panel and its
 * windows to the placed table. Most tests start from two or four known circles, change something
 * in the panel, and compare rows, labels and what else is left in the drawing. Coordinates are
 * measured from an axis symbol that exists in the drawing while the command runs, so the tests
 * look at that too. Restart separates the cases of a loop, and anything taken from the user's
 * editor must be fetched again after it.
 */
#include "TableTest.h"
#include "dialog/User.h"
#include "drawing/PropertyToolbar.h"

using namespace testing;

namespace {

class HoleTable : public TableTest
{
protected:
    // Gives the rows A (30, 20) with diameter 10 and B (10, 40) with diameter 5; the radii in the
    // gestures are half of that. What is in before is drawn first and so adds to later counts of
    // elements.
    void StartOnTwoHoles(const std::string& before = {})
    {
        Play(before + "\n circle a 30 20 5\n circle b 10 40 2.5\n select a b\n start KOVDrwHoleDimTableCmdT6");
    }

    // Several holes share an X, a Y or a diameter, so sorting on one key leaves ties.
    void StartOnFourHoles()
    {
        Play("circle a 40 60 2\n circle b 20 30 4\n circle c 60 30 2\n circle d 20 60 2\n select a b c d\n start "
             "KOVDrwHoleDimTableCmdT6");
    }
};

TEST_F(HoleTable, ListsAndLabelsTheHolesAsOneUndoStep)
{
    StartOnTwoHoles();
    // After ok the table hangs on the pointer, and the click fixes it.
    Play("press ok\n move 200 150");
    EXPECT_THAT(Only("table").Point("at"), IsAt(200, 150));
    Play("click 120 90");

    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Only("table").Point("at"), IsAt(120, 90));
    const Rows rows{{"Ref.", "X", "Y", "Diameter"}, {"A", "30", "20", "10"}, {"B", "10", "40", "5"}};
    EXPECT_EQ(Only("table").Rows("rows"), rows);
    // The label stands at 45 degrees on the rim: 30 + 5 × √0.5 = 33.536.
    EXPECT_THAT(PlaceOf("A"), IsAt(33.536, 23.536, 1e-3));
    EXPECT_THAT(Texts("text", "text"), ElementsAre("X", "Y", "A", "B"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create hole table"));

    // A single undo takes table, labels and axis symbol away together, leaving the two circles.
    Play("undo");
    EXPECT_EQ(All().size(), 2u);
    Play("redo");
    EXPECT_EQ(Only("table").Rows("rows"), rows);
    EXPECT_THAT(Only("table").Point("at"), IsAt(120, 90));
}

TEST_F(HoleTable, EveryWayOutLeavesTheDrawingAsItWas)
{
    // Leaves at different stages: with the origin moved or set on the edge line, with the table on
    // the pointer, with a second window open. With no column left, or with the view locked, even
    // ok must create nothing.
    for (const char* way :
         {"click 70 70\n press cancel", "press close", "escape", "click 150 100\n press cancel",
          "press ok\n move 90 90\n escape", "press _ReferenceOption\n escape", "click 70 70\n undo\n press cancel",
          "enter ReferenceCombo None\n press X\n press Y\n press Diameter\n press ok",
          "lock \"Main View\"\n press ok"}) {
        SCOPED_TRACE(way);
        Restart();
        StartOnTwoHoles("line edge 100 100 200 100");
        const KOVIDrwPropTBManager_var toolbar = &user->Editor();
        EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("Table"));
        Play(way);
        EXPECT_FALSE(IsRunning());
        // The two circles and the edge line.
        EXPECT_EQ(All().size(), 3u);
        EXPECT_THAT(UndoTitles(), IsEmpty());
        EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
        EXPECT_TRUE(toolbar->GetElementKinds().IsEmpty());
    }
}

TEST_F(HoleTable, MeasuresFromTheAxesThatTheUserSets)
{
    const struct
    {
        const char* gestures;
        const char* x;
        const char* y;
    } cases[] = {
        {"enter xSpinner 12\n enter _ySpinner -5", "18", "25"},
        {"click 220.4 170.3", "-30", "-40"},
        {"click 180 250", "-10", "-80"},
        // The first line is drawn out to the second, which is not drawn out to meet it.
        {"click 250 230\n click 300 90", "-70", "-70"},
        {"click 300 90\n click 250 230", "30", "20"},
        {"enter xSpinner 1\n click 250 230\n click 250 270", "29", "20"},
        {"click 350 30", "-95", "30"},
        {"enter _angleSpinner 90", "20", "-30"},
        {"enter xSpinner 10\n enter _angleSpinner 90\n enter _angleSpinner 45", "28.28", "0"},
        {"press _flipHorizontalPush", "30", "-20"},
        {"press _flipVerticalPush", "-30", "20"},
        {"press _flipHorizontalPush\n press _flipHorizontalPush", "30", "20"},
        {"enter _angleSpinner 90\n press _flipVerticalPush\n enter _ySpinner 5", "-15", "-30"},
    };
    for (const auto& [gestures, x, y] : cases) {
        SCOPED_TRACE(gestures);
        // The view stands at (100, 50) with scale 2, so the click at (220.4, 170.3) falls on
        // (60.2, 60.15) and takes the datum at (60, 60): A reads 30 - 60 and 20 - 60. A click near
        // nothing, such as (180, 250), sets the origin at (40, 100) itself.
        Restart();
        // The point of the main view lies beside the last click, which is therefore a free one.
        StartOnTwoHoles("point stranger 350.5 30\n view front 100 50 scale 2\n point datum 60 60\n line top 50 90 90 "
                        "90\n line above 50 110 90 110\n line side 100 0 100 95");
        // Two clicks on lines put the origin at their crossing: top then side gives (100, 90).
        // Parallel lines have none, and the origin stays where the spinner put it. An angle
        // replaces the one before: with the origin at 10, A lies 20 and 20 away, which at 45
        // degrees is 28.28 and 0. A flip reverses one axis, and a second flip brings it back.
        Play(gestures);
        EXPECT_THAT(FinishBody().at(0), ElementsAre("A", x, y, "10"));
    }
}

TEST_F(HoleTable, MeasuresInTheAxesOfTheViewOnceItsOwnAreGone)
{
    for (const char* lost : {"point", "line"}) {
        SCOPED_TRACE(lost);
        Restart();
        StartOnTwoHoles();
        Play("enter xSpinner 12\n enter _angleSpinner 90");
        // Deletes a part of the axis symbol behind the command's back. The later gestures must
        // still be accepted, but neither they nor the earlier ones count: A reads 30 and 20 as in
        // the view.
        user->Declare([&] { KOVDftModelToolbox::DeleteSpec(All(lost).at(0).object); });
        Play("enter _ySpinner 7\n press _flipVerticalPush\n enter _axisCreationCheck off");
        EXPECT_THAT(FinishBody().at(0), ElementsAre("A", "30", "20", "10"));
    }
}

TEST_F(HoleTable, KeepsTheAxisSymbolOnlyIfAsked)
{
    StartOnTwoHoles();
    Play("enter xSpinner 12");
    Finish();
    EXPECT_THAT(Only("point").Point("at"), IsAt(12, 0));
    EXPECT_THAT(PlaceOf("Y"), IsAt(7, 10));
    EXPECT_EQ(All("line").size(), 8u);

    // Unticking hides the symbol while the command still measures from it, and it is removed at
    // the end. What remains is two circles, two labels and the table.
    Play("undo\n select a b\n start KOVDrwHoleDimTableCmdT6\n enter _axisCreationCheck off");
    EXPECT_FALSE(KOVDftVisPropertiesToolbox::GetShowMode(Only("point").object));
    Finish();
    EXPECT_EQ(All().size(), 5u);
}

TEST_F(HoleTable, TheAxesAndTheirArrowsCrossAtTheOrigin)
{
    StartOnTwoHoles();
    Play("enter xSpinner 12\n enter _ySpinner 7");
    const KOVMathPoint2D origin{12, 7};
    EXPECT_THAT(Only("point").Point("at"), IsAt(origin.x, origin.y));
    // The third circle belongs to the axis symbol and is centred on its origin.
    EXPECT_THAT(Points("circle", "centre"), ElementsAre(IsAt(30, 20), IsAt(10, 40), IsAt(origin.x, origin.y)));
    // Beside the two axes, which cross there, an arrow rises from it along each.
    std::vector<KOVMathPoint2D> arrowTips;
    for (const Item& line : All("line")) {
        if (line.Point("from").IsNear(origin, 1e-9))
            arrowTips.push_back(line.Point("to"));
    }
    EXPECT_THAT(arrowTips, ElementsAre(IsAt(origin.x + 10, origin.y), IsAt(origin.x, origin.y + 10)));
    EXPECT_THAT(PlaceOf("X"), IsAt(22, 2));
    EXPECT_THAT(PlaceOf("Y"), IsAt(7, 17));
}

TEST_F(HoleTable, NamesTheRowsFromTheFirstReference)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"enter ReferenceCombo 1", {"a", "b"}},
        {"enter ReferenceCombo 2\n press _ReferenceOption\n enter FirstRefEditor 9x\n press close", {"9", "10"}},
        {"press _ReferenceOption\n enter FirstRefEditor Z\n press _ReferenceOption\n press close-box", {"Z", "AA"}},
        {"press _ReferenceOption\n enter FirstRefEditor C\n press close\n enter ReferenceCombo 2\n press "
         "_ReferenceOption\n press close",
         {"3", "4"}},
    };
    // The combo picks small letters or numbers in place of capitals. "9x" is read as 9, "Z" is
    // followed by "AA", and C turns into 3 when the rows change to numbers, as the position in the
    // series is kept.
    for (const auto& [gestures, labels] : cases) {
        SCOPED_TRACE(gestures);
        Restart();
        StartOnTwoHoles();
        Play(gestures);
        // The option window has closed and the panel is still open.
        EXPECT_EQ(KOVDlgUser::GetWindows().size(), 1u);
        const Rows body = FinishBody();
        EXPECT_THAT(labels, ElementsAre(body.at(0).at(0), body.at(1).at(0)));
        EXPECT_THAT(PlaceOf(labels[0]), IsAt(33.536, 23.536, 1e-3));
    }
}

TEST_F(HoleTable, HasOnlyTheColumnsThatAreChecked)
{
    StartOnTwoHoles();
    Play("enter ReferenceCombo None\n enter X off\n enter DiameterColumnTitle Ø");
    // Each gesture needs something that is off here: a reference, the X column, the model's axes
    // or the sort box.
    for (const char* refused : {"press _ReferenceOption", "enter XColumnTitle U", "enter _zSpinner 1",
                                "press _sortPush", "enter _axisSystemCombo 1"})
        EXPECT_THROW(Play(refused), replay::Refusal) << refused;
    // Sorting by X works even though that column is not in the table: b at 10 comes before a at
    // 30.
    Play("press _sortCheck\n press _sortPush\n enter sortCombo X\n press close");
    EXPECT_EQ(Finish(), (Rows{{"Y", "Ø"}, {"40", "5"}, {"20", "10"}}));
    EXPECT_THAT(Texts("text", "text"), ElementsAre("X", "Y"));
}

TEST_F(HoleTable, TakesArcsAndMarkedPointsOfTheFirstView)
{
    Play("circle far 300 100 3\n view front 0 0\n arc bend 50 50 10 0 180\n circle bore 100 50 4\n"
         "start KOVCenterLineCmd\n click 150 50\n select bore\n start KOVCenterLineCmd");
    // The order of the two commands tells the marks apart: the first one made stands on a free
    // point, the second on the bore.
    user->Name("onPoint", All("centerLine").at(0).object);
    user->Name("onCircle", All("centerLine").at(1).object);

    // A mark on a circle offers no hole by itself, so no panel opens.
    Play("select onCircle\n start KOVDrwHoleDimTableCmdT6");
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());

    const std::string start = "select bend onCircle onPoint far\n start KOVDrwHoleDimTableCmdT6\n";
    // With closed circles only, the arc drops out, and far is in another view. The marked point
    // gives a row of diameter 0.
    Play("escape\n" + start);
    EXPECT_EQ(FinishBody(), (Rows{{"A", "150", "50", "0"}}));
    Play("undo\n" + start + "enter OnlyClosedCirclesOption off");
    EXPECT_EQ(FinishBody(), (Rows{{"A", "50", "50", "20"}, {"B", "150", "50", "0"}}));
    // An arc carries its label at the middle of what is drawn, here 90 degrees, not at 45 as a
    // full circle does.
    EXPECT_THAT(PlaceOf("A"), IsAt(50, 60));

    // The option is on again in a new run, so an arc alone leaves just the header and the axis
    // letters.
    Play("undo\n select bend\n start KOVDrwHoleDimTableCmdT6");
    EXPECT_EQ(Finish(), (Rows{{"Ref.", "X", "Y", "Diameter"}}));
    EXPECT_THAT(Texts("text", "text"), ElementsAre("X", "Y"));
}

TEST_F(HoleTable, SortsOnSeveralKeysWithEachLabelAtItsHole)
{
    StartOnFourHoles();
    // Falling Y first, then rising X among equals. The last press unticks the sort box, and the
    // rows stay in the order already made.
    Play("press _sortCheck\n press _sortPush\n enter sortCombo Y\n press radioDes\n enter sortCombo[3] X\n press "
         "close\n press _sortCheck");
    const Rows body = FinishBody();
    EXPECT_EQ(body,
              (Rows{{"A", "20", "60", "4"}, {"B", "40", "60", "4"}, {"C", "20", "30", "8"}, {"D", "60", "30", "4"}}));
    for (const auto& row : body) {
        // Half the diameter is the radius; √0.5 is the sine and cosine of 45 degrees.
        const double offset = std::stod(row[3]) / 2 * std::sqrt(0.5);
        EXPECT_THAT(PlaceOf(row[0]), IsAt(std::stod(row[1]) + offset, std::stod(row[2]) + offset));
    }

    // The label is tied to its hole: moving the circle after the command has ended takes it along.
    user->Declare([&] { KOVI2DCurve_var(user->Find("d"))->SetCurve(KOVMathArc2D{{25, 70}, 2}); });
    EXPECT_THAT(PlaceOf("A"), IsAt(25 + std::sqrt(2), 70 + std::sqrt(2)));
}

TEST_F(HoleTable, TheSortWindowStaysOpenOnWrongCriteria)
{
    for (const char* wrong : {"enter sortCombo[2] X", "enter sortCombo X\n enter sortCombo 0",
                              "enter sortCombo X\n enter sortCombo[2] X\n press radioDes[2]"}) {
        SCOPED_TRACE(wrong);
        Restart();
        StartOnFourHoles();
        // Closing the untouched window raises no message, so the single key expected below comes
        // from the wrong entry.
        Play("press _sortCheck\n press _sortPush\n press close\n press _sortPush");
        // A second key without a first, a first key taken back, and one column used twice, even
        // with opposite directions.
        Play(wrong);
        Play("press close");
        EXPECT_THAT(MessageKeys(), ElementsAre("WrongSortCriteria"));
        Play("enter sortCombo Diameter\n enter sortCombo[2] 0\n press close");
        // Three holes share the diameter 4 and keep the order of selection a, c, d; b with 8 comes
        // last.
        EXPECT_THAT(FinishBody(), ElementsAre(Contains("40"), Contains("30"), Contains("20"), Contains("8")));
    }
}

TEST_F(HoleTable, InvertsUnderItsTitleAndRemembersBothEvenAfterCancel)
{
    StartOnTwoHoles();
    // Cancelling drops the table but not the title or the inversion, which the next run starts
    // with. Inverted, each hole is a column and each quantity a row.
    Play("enter _tableTitleEditor Holes\n press _InvertCheckButton\n press cancel\n select a b\n start "
         "KOVDrwHoleDimTableCmdT6");
    EXPECT_EQ(Finish(),
              (Rows{{"Holes"}, {"Ref.", "A", "B"}, {"X", "30", "10"}, {"Y", "20", "40"}, {"Diameter", "10", "5"}}));
}

TEST_F(HoleTable, SplitsIntoPiecesThatMoveTogether)
{
    const std::pair<const char*, Rows> cases[] = {
        {"enter MaxRows 3\n press ok", {{"Ref.", "A", "B", "C"}, {"Ref.", "D"}}},
        {"enter MaxRows 2\n press ok\n enter _tableTitleEditor T", {{"T", "Ref.", "A", "B"}, {"T", "Ref.", "C", "D"}}},
        {"enter MaxRows 2\n enter DuplicateHeader off\n press ok", {{"Ref.", "A"}, {"B", "C"}, {"D"}}},
        {"enter Limit Height\n enter MaxHeight 25\n press ok", {{"Ref.", "A", "B"}, {"Ref.", "C", "D"}}},
        {"enter MaxRows 1\n press cancel", {{"Ref.", "A", "B", "C", "D"}}},
    };
    for (const auto& [gestures, firstCells] : cases) {
        SCOPED_TRACE(gestures);
        Restart();
        StartOnFourHoles();
        // The split window has its own ok or cancel, played with the case; the ok that follows
        // belongs to the panel.
        Play("press _splitCheck\n press _splitPush");
        Play(gestures);
        Play("press ok\n move 10 10\n click 150 200");

        Rows found;
        // Pieces stand side by side from the clicked point, each 10 beyond the right edge of the
        // one before.
        double left = 150;
        for (const Item& piece : All("table")) {
            found.emplace_back();
            // The first cells show how rows were shared out. A repeated header, with its title,
            // does not count towards MaxRows; without repetition it does, so a limit of 2 leaves
            // room for A alone beside it.
            for (const auto& row : piece.Rows("rows"))
                found.back().push_back(row.at(0));
            EXPECT_THAT(piece.Point("at"), IsAt(left, 200));
            left += piece.Number("width") + 10;
        }
        EXPECT_EQ(found, firstCells);
        Play("undo");
        EXPECT_EQ(All().size(), 4u);
    }
}

TEST_F(HoleTable, IsPlacedWholeWhenItCannotBeSplit)
{
    // Zero rows per piece cannot be met. The table is then placed in one piece where Finish
    // clicks, and one failed check is logged.
    StartOnTwoHoles("set DraftingSession KOVHuxTableSplitForDimensionDlg.MaxRows 0");
    Play("press _splitCheck");
    EXPECT_EQ(Finish().size(), 3u);
    EXPECT_THAT(Only("table").Point("at"), IsAt(300, 250));
    EXPECT_EQ(TakeFailedChecks().size(), 1u);
}

} // namespace
