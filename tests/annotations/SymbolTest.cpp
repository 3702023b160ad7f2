#include "AnnotationTest.h"

#include "dialog/Controls.h"
#include "dialog/User.h"
#include "drawing/Editing.h"

using namespace testing;

namespace {

struct SymbolKind
{
    const char* command;
    const char* kind;
    const char* noun;
};

/// Geometric tolerances and welding symbols, made and edited alike.
class SymbolTest : public AnnotationTest, public WithParamInterface<SymbolKind>
{
protected:
    std::vector<std::string> Shown() const { return Texts(GetParam().kind, "text"); }
    std::string Title(const char* verb) const { return std::string(verb) + " " + GetParam().noun; }

    /// Leaves the panel open.
    void Place(KOVMathPoint2D anchor = {20, 10}, KOVMathPoint2D centre = {40, 40})
    {
        user->Start(GetParam().command);
        user->Click(anchor);
        user->Click(centre);
    }
};

TEST_P(SymbolTest, ItIsCreatedWithALeaderAndEditedByADoubleClick)
{
    Place();
    Play("enter EnterField 0.1");
    EXPECT_THAT(Shown(), ElementsAre("0.1"));
    Play("press ok");
    EXPECT_FALSE(IsRunning());
    const Item symbol = Only(GetParam().kind);
    EXPECT_THAT(symbol.Point("at"), IsAt(40, 40));
    EXPECT_THAT(symbol.Points("leaders"), ElementsAre(IsAt(20, 10)));
    EXPECT_EQ(LeaderOf(symbol)->GetAttachedElement(), user->Find("edge"));

    Play("double-click 40 40");
    EXPECT_EQ(KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField"))->GetText(), "0.1");
    Play("enter EnterField 0.2\n press ok");
    EXPECT_THAT(Shown(), ElementsAre("0.2"));
    Play("double-click 40 40\n enter EnterField 0.3\n click 200 200");
    EXPECT_THAT(Shown(), ElementsAre("0.3"));
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create"), Title("Modify"), Title("Modify")));
    Play("undo");
    EXPECT_THAT(Shown(), ElementsAre("0.2"));
}

TEST_P(SymbolTest, CancelOrClosingThePanelTakesTheRunBack)
{
    for (const char* refusal : {"press cancel", "press close"}) {
        Place({20, 60}, {40, 80});
        Play(std::string("enter EnterField 5\n") + refusal);
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(Shown(), IsEmpty()) << refusal;
    }
    Place({20, 60}, {40, 80});
    Play("enter EnterField 5\n press ok\n double-click 40 80\n enter EnterField 6\n press cancel");
    EXPECT_THAT(Shown(), ElementsAre("5"));
    EXPECT_FALSE(LeaderOf(Only(GetParam().kind))->GetAttachedElement());
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create")));
}

TEST_P(SymbolTest, TakingThePlacingBackClosesThePanelUntilTheSymbolIsPlacedAgain)
{
    Place();
    Play("enter EnterField 0.1\n undo");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(KOVDlgUser::Find("EnterField"));
    Play("redo");
    EXPECT_TRUE(KOVDlgUser::Find("EnterField"));
    Play("undo\n click 60 60\n enter EnterField 0.2\n press ok");
    const Item symbol = Only(GetParam().kind);
    EXPECT_EQ(symbol.Text("text"), "0.2");
    EXPECT_THAT(symbol.Point("at"), IsAt(60, 60));
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymbolTest,
                         Values(SymbolKind{"KOVDftGDTCmd", "tolerance", "geometric tolerance"},
                                SymbolKind{"KOVWeldingCmd", "welding", "welding symbol"}),
                         [](const TestParamInfo<SymbolKind>& info) { return std::string(info.param.kind); });

TEST_F(AnnotationTest, TheWeldingCommandHasOneNameInBothModes)
{
    Play("start KOVWeldingCmd");
    EXPECT_EQ(user->Editor().GetEngine().GetRunningCommand()->GetName(), "EditingWelding");
    Play("click 20 10\n click 40 40\n press ok\n double-click 40 40");
    EXPECT_EQ(user->RunningCommand().value_or(""), "EditingWelding");
}

TEST_F(AnnotationTest, AToleranceEditedWithoutAPathStartsNothing)
{
    Play("start KOVDftGDTCmd\n click 20 10\n click 40 40\n press ok");
    const std::vector<Item> tolerances = All("tolerance");
    ASSERT_EQ(tolerances.size(), 1U);
    EXPECT_FALSE(KOVIEdit_var(tolerances.front().object)->Activate(nullptr));
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("ON POINTER")));
    EXPECT_FALSE(IsRunning());
}

} // namespace
