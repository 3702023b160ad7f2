/*
 * Checks the geometric constraint command from the picks to the moved geometry. Picking elements
 * makes it propose a kind of constraint in its preview, and a click in empty space or a menu entry
 * accepts one. The CstCreation option decides whether the constraint stays or only its effect on
 * the geometry does. Further fixtures repeat this with generated geometry, which a constraint may
 * hold but not move. The kinds are compared by type number, and the preview by catalogue texts.
 */
#include "dialog/User.h"
#include "support/DrawingTest.h"
#include "system/Catalog.h"

using namespace testing;

// The geometric constraint command, on two lines of a view at (100, 100): a is picked at its middle, b likewise.
class GeomConstraint : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 100 100
                line a 0 0 40 0
                line b 0 10 30 50
                spline s 60 0 70 10 80 0
                set DraftingOptions CstCreation 1)");
    }

    // Taken from the catalogue, so that the tests don't depend on the wording of the messages.
    static std::string Text(const char* key) { return KOVMsgCatalog::BuildMessage("KOVDrwGeomCstCmd", key); }

    std::vector<std::string> PreviewTexts() const
    {
        std::vector<std::string> texts;
        for (const replay::PreviewMark& mark : replay::PreviewMarks(*user))
            texts.push_back(mark.text);
        return texts;
    }

    static std::vector<std::string> Legs(const Item& constraint)
    {
        std::vector<std::string> names;
        for (const KOVDescribedValue& leg : std::get<KOVDescribedValue::List>(constraint.Field("legs").value))
            names.emplace_back(std::get<KOVUnicodeString>(leg.value));
        return names;
    }

    // The last move takes the pointer to empty space, away from both lines, where the tests read
    // the proposal before clicking.
    static constexpr const char* PickAB = "start KOVDrwGeomCstCmd\n click 120 100\n click 115 130\n move 250 250";
};

TEST_F(GeomConstraint, AClickInEmptySpaceMakesTheFavouriteAndTurnsTheSecondLine)
{
    Play(PickAB);
    // Type 6 makes b parallel to a: b turns about its middle (15, 30) with half its length, 25, to
    // each side.
    EXPECT_THAT(PreviewTexts(), Contains(HasSubstr(Text("constraint_type_6"))));
    EXPECT_THAT(PreviewTexts(), Contains(HasSubstr("(" + Text("CREATE") + ")")));
    Play("click 250 250");
    EXPECT_FALSE(IsRunning());
    const Item constraint = Only("constraint");
    EXPECT_EQ(constraint.Number("type"), 6);
    EXPECT_THAT(Named("b").Point("from"), IsAt(-10, 30));
    EXPECT_THAT(Named("b").Point("to"), IsAt(40, 30));
}

TEST_F(GeomConstraint, InApplyModeTheGeometryMovesAndNoConstraintStays)
{
    Play("set DraftingOptions CstCreation 0");
    Play(PickAB);
    EXPECT_THAT(PreviewTexts(), Contains(HasSubstr("(" + Text("APPLY") + ")")));
    Play("click 250 250");
    EXPECT_TRUE(All("constraint").empty());
    EXPECT_THAT(Named("b").Point("from"), IsAt(-10, 30));
}

TEST_F(GeomConstraint, SwitchingTheOptionWhileItRunsChangesTheModeAndTheOutcome)
{
    Play(PickAB);
    // The pointer has to move for the preview to be read in the new mode, and it was already at
    // 250 250.
    Play("set DraftingOptions CstCreation 0\n move 251 251");
    EXPECT_THAT(PreviewTexts(), Contains(HasSubstr("(" + Text("APPLY") + ")")));
    Play("click 250 250");
    EXPECT_TRUE(All("constraint").empty());
}

TEST_F(GeomConstraint, TheMenuOffersTheKindsThatSuit)
{
    Play(PickAB);
    // The menu entry finishes the command without a further click. Type 11 sets b upright, at
    // right angles to a.
    Play("menu constraint_type_11");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Only("constraint").Number("type"), 11);
    EXPECT_THAT(Named("b").Point("from"), IsAt(15, 5));
    EXPECT_THAT(Named("b").Point("to"), IsAt(15, 55));
}

TEST_F(GeomConstraint, WithoutASuitableKindAClickMakesNothingAndTheCommandWaits)
{
    // The second pick, sheet (160, 100), is the start of the spline.
    Play("start KOVDrwGeomCstCmd\n click 120 100\n click 160 100\n move 250 250");
    EXPECT_THAT(PreviewTexts(), ElementsAre(HasSubstr(Text("NO_CST"))));
    Play("click 250 250");
    EXPECT_TRUE(All("constraint").empty());
    EXPECT_TRUE(IsRunning());
}

TEST_F(GeomConstraint, TwoLinesAndAThirdAreMadeSymmetricEndByEnd)
{
    // The third pick is the mirror line and completes the command by itself. Across x = 50, the
    // end (40, 0) of a gives (60, 0) and its start (0, 0) gives (100, 0). The from of c was
    // already at (60, 0), so it is paired with the end of a and not with its start.
    Play("line m 50 -20 50 80\n line c 60 0 80 30\n start KOVDrwGeomCstCmd\n click 120 100\n click 170 115\n"
         " click 150 120");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Numbers("constraint", "type"), Contains(9));
    EXPECT_THAT(Named("c").Point("from"), IsAt(60, 0));
    EXPECT_THAT(Named("c").Point("to"), IsAt(100, 0));
}

// A generated line g beside the sketched line b: the constraint holds g through a connector, and only b moves.
class GeomConstraintOnGenerated : public GeomConstraint
{
protected:
    // Takes the two picks in either order. In both, b has to be the one that turns, to the same
    // place as beside a, while g stays. The legs are compared without regard to order.
    void PickAndClick(const char* picks)
    {
        Play("generated g product shaft line 0 60 40 60\n start KOVDrwGeomCstCmd");
        Play(std::string(picks) + "\n move 250 250");
        EXPECT_THAT(PreviewTexts(), Contains(HasSubstr(Text("constraint_type_6"))));
        Play("click 250 250");
        EXPECT_FALSE(IsRunning());
        const Item constraint = Only("constraint");
        EXPECT_EQ(constraint.Number("type"), 6);
        EXPECT_TRUE(constraint.Flag("hybrid"));
        EXPECT_THAT(Legs(constraint), UnorderedElementsAre("b", "g"));
        EXPECT_THAT(Named("b").Point("from"), IsAt(-10, 30));
        EXPECT_THAT(Named("b").Point("to"), IsAt(40, 30));
        EXPECT_THAT(Named("g").Point("from"), IsAt(0, 60));
    }
};

TEST_F(GeomConstraintOnGenerated, TheSketchedLineFirst)
{
    // Here the element that moves is the first pick and not the last.
    PickAndClick("click 115 130\n click 120 160");
}

TEST_F(GeomConstraintOnGenerated, TheGeneratedLineFirst)
{
    PickAndClick("click 120 160\n click 115 130");
}

TEST_F(GeomConstraint, AnItemOfAnApproximateViewStandsForNoCellAndCannotBePicked)
{
    Play("generated g product shaft line 0 60 40 60\n approximate v\n start KOVDrwGeomCstCmd\n click 120 160");
    // The click on g took nothing, so a is the only element picked and the proposal is one for a
    // single line.
    Play("click 120 100\n move 250 250");
    EXPECT_THAT(PreviewTexts(), Contains(HasSubstr(Text("constraint_type_100"))));
}

class GeomConstraintMirror : public GeomConstraint, public WithParamInterface<int>
{};

// Two sketched lines and a generated third: the mirror and the end points' constraints hold it through connectors.
TEST_P(GeomConstraintMirror, TwoSketchedLinesAndAGeneratedThirdAreMirroredAndInApplyModeLeaveNothing)
{
    // The parameter is the CstCreation option: 1 keeps the constraints, 0 only applies them.
    Play("set DraftingOptions CstCreation " + std::to_string(GetParam()));
    Play("line c 60 0 80 30\n generated m product shaft line 50 -20 50 80\n start KOVDrwGeomCstCmd");
    Play("click 120 100\n click 170 115\n click 150 120");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Named("c").Point("from"), IsAt(60, 0));
    EXPECT_THAT(Named("c").Point("to"), IsAt(100, 0));
    // Three of type 9 stay: one for the lines and one for each pair of ends.
    if (GetParam())
        EXPECT_THAT(Numbers("constraint", "type"), ElementsAre(9, 9, 9));
    else
        EXPECT_THAT(Numbers("constraint", "type"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(CreateAndApply, GeomConstraintMirror, Values(1, 0));

// Dimensioning proposes a distance between a generated line and a spline, a kind that this command doesn't keep.
TEST_F(GeomConstraint, WithGeneratedGeometryAndNoSuitableKindAClickMakesNothingAndTheCommandWaits)
{
    Play("generated g product shaft line 0 60 40 60\n start KOVDrwGeomCstCmd\n click 120 160\n click 160 100");
    Play("move 250 250");
    EXPECT_THAT(PreviewTexts(), ElementsAre(HasSubstr(Text("NO_CST"))));
    Play("click 250 250");
    EXPECT_TRUE(IsRunning());
    // Ends the waiting command before counting, so that the check covers what escape leaves as
    // well.
    Play("escape");
    EXPECT_TRUE(All("constraint").empty());
}
