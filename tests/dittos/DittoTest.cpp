/*
 * Checks dittos apart from their handles: how a script places them, what a click on them picks,
 * how their matrix is written, how the detail is reached and which placements are refused. Clicks
 * are given in sheet coordinates, so a point of the detail goes through the ditto's matrix first:
 * the circle's (10, 0) is clicked at (60, 50). PickOnce is a small command with one typed agent;
 * the last test starts it once for each element type and reads back the alias that the click gave.
 */
#include "DittoTest.h"

#include "Refusal.h"
#include "drawing/Sketch.h"
#include "frame/StateCommand.h"

using namespace testing;

namespace {

/// Takes one pick with an agent of one element type, and keeps what the picked path ends at.
class PickOnce : public KOVStateCommand
{
public:
    // Both arguments are kept by pointer or reference, so the string that receives the answer must
    // outlive the command. A null type sets no element type.
    PickOnce(const char* type, std::string& taken) : KOVStateCommand("PickOnce"), _type(type), _taken(taken)
    {
        SetUndoTitle("Pick");
    }

    void BuildGraph() override
    {
        _agent = new KOVPathElementAgent("Pick", _type);
        KOVDialogState* pick = GetInitialState("Pick");
        pick->AddDialogAgent(_agent.Get());
        // The first pick that gives the agent a value ends the command, and the action stores the
        // alias on the way out.
        AddTransition(pick, EndOfCommand, IsOutputSet(_agent.Get()), KOVDiaAction([this] {
                          const KOVIAlias_var leaf = _agent->GetElementValue();
                          // "?" marks a pick whose element has no alias, as distinct from an empty
                          // string, which means that no pick came through.
                          _taken = leaf ? leaf->GetAlias() : "?";
                      }));
    }

private:
    const char* _type;
    std::string& _taken;
    KOVOwned<KOVPathElementAgent> _agent;
};

} // namespace

TEST_F(DittoTest, IsReportedWithItsDetailAndMatrixAndShowsTheDetailAtItsPlace)
{
    const Item ditto = Named("d");
    EXPECT_EQ(ditto.description.kind, "ditto");
    EXPECT_EQ(ditto.view, "v");
    EXPECT_EQ(ditto.Text("detail"), "dv");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));

    // A click on the circle that it shows selects the ditto, not the detail's circle; inside the circle is nothing.
    Play("click 55 50");
    EXPECT_FALSE(Named("d").selected);
    Play("click 60 50");
    EXPECT_TRUE(Named("d").selected);
    EXPECT_FALSE(Named("c").selected);
}

TEST_F(DittoTest, TurnsScalesAndMirrorsAsTheScriptSays)
{
    Play(R"(ditto turned dv 100 0 angle 90 scale 2
            ditto mirrored dv 0 100 mirror)");
    // Angle 90 and scale 2 turn the x axis into (0, 2) and the y axis into (-2, 0), followed by
    // the place. The mirror below flips the x axis alone.
    EXPECT_THAT(Matrix("turned"), IsMatrix({0, 2, -2, 0, 100, 0}));
    EXPECT_THAT(Matrix("mirrored"), IsMatrix({-1, 0, 0, 1, 0, 100}));
    EXPECT_NEAR(AngleOf("turned"), 90, 1e-9);

    // The turned one shows its circle twice as large: radius 20 about (100, 0).
    Play("click 120 0");
    EXPECT_TRUE(Named("turned").selected);
}

TEST_F(DittoTest, FollowsWhatTheDetailViewGainsAndLoses)
{
    // The new circle's centre (30, 0) shows at (80, 50), so with radius 2 its rim passes through
    // (82, 50). View v is made active again before the click, because d stands there.
    Play(R"(activate dv
            circle far 30 0 2
            activate v
            click 82 50)");
    EXPECT_TRUE(Named("d").selected);

    // Drops the selection left by the first click, so that the check below tells about the second
    // click alone.
    Play("escape");
    user->Declare([&] { KOVDftModelToolbox::DeleteSpec(user->Find("far")); });
    Play("click 82 50");
    EXPECT_FALSE(Named("d").selected);
}

TEST_F(DittoTest, ItsMatrixIsWrittenUndoablyAndHeldWritesLandOnce)
{
    const KOVI2DDitto_var ditto = user->Find("d");
    const KOVISktEventsHolder_var holder = ditto;
    ASSERT_TRUE(holder);
    holder->HoldEvents();
    // While events are held the write already answers S_OK, but reading still gives the old matrix
    // until ReleaseEvents.
    EXPECT_EQ(ditto->SetPositionMatrix({2, 0, 0, 2, 10, 10}), S_OK);
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));
    holder->ReleaseEvents();
    EXPECT_THAT(Matrix(), IsMatrix({2, 0, 0, 2, 10, 10}));

    // A flat matrix and one with a NaN are both refused before anything is stored, so the matrix
    // read afterwards is unchanged.
    EXPECT_EQ(ditto->SetPositionMatrix({0, 0, 0, 0, 1, 1}), E_INVALIDARG);
    EXPECT_EQ(ditto->SetPositionMatrix({1, 0, 0, 1, std::nan(""), 1}), E_INVALIDARG);
    EXPECT_THAT(Matrix(), IsMatrix({2, 0, 0, 2, 10, 10}));

    KOVListValKOVBaseUnknown_var children;
    EXPECT_EQ(KOVRokDittoServices::GetTrueDittoChildrenList(ditto, children), S_OK);
    // Asserted, not just expected, because the next line reads an element. The list counts from 1.
    ASSERT_EQ(children.Size(), 1);
    EXPECT_EQ(KOVIAlias_var(children[1])->GetAlias(), "c");
    EXPECT_EQ(KOVRokDittoServices::GetTrueDittoChildrenList(user->Find("c"), children), E_INVALIDARG);
}

TEST_F(DittoTest, GoingToTheDetailMakesItsSheetCurrentWithItsViewActive)
{
    EXPECT_EQ(KOVPemDetailVisuToolbox::GoToDetail(KOVI2DDitto_var(user->Find("d")).Get()), S_OK);
    EXPECT_EQ(KOVIAlias_var(KOVDftEditorToolbox::GetActiveWorkingView())->GetAlias(), "dv");
    EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingSheet()->IsDetail());
    EXPECT_EQ(KOVPemDetailVisuToolbox::GoToDetail(nullptr), E_FAIL);
}

TEST_F(DittoTest, AViewOutsideADetailSheetOneThatWouldShowItselfOrAPlacementOutOfRangeIsRefusedForItsCause)
{
    const auto refusal = [this](const std::string& line) {
        try {
            Play(line);
        } catch (const replay::Refusal& refused) {
            return std::string(refused.what());
        }
        // A line that is accepted gives a text no complaint contains, so the check fails and shows
        // why. Other exceptions than a Refusal pass through and fail the test.
        return std::string("taken");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"ditto bad v 0 0", "v is on no detail sheet"},
        {"activate dv\n ditto self dv 0 0", "dv shows the active view"},
        {"ditto big dv 0 0 scale 1e6",
         "the scale or the place is too large; expected each coordinate of the place, and of the detail's axes as "
         "turned and scaled, below 1000000"},
        {"ditto far dv 2e6 0", "the scale or the place is too large"},
        {"ditto flat dv 0 0 scale 1e-200", "the scale is too small to show anything"},
    };
    for (const auto& [line, complaint] : cases) {
        // The second case makes dv the active view, which would change what the later cases are
        // checked against.
        Restart();
        SetUp();
        EXPECT_THAT(refusal(line), HasSubstr(complaint)) << line;
    }

    // A detail whose ditto shows another detail can't be shown inside that one.
    Play(R"(sheet More detail
            view dw 0 0
            ditto inner dv 0 0
            activate dv)");
    // View dw already shows dv through inner, so placing dw in dv would close the circle dv, dw,
    // dv.
    EXPECT_THAT(refusal("ditto loop dw 0 0"), HasSubstr("dw shows the active view"));
}

TEST_F(DittoTest, WhatTakesAnyElementTakesTheDittoAndATypedAgentWhatItShows)
{
    // The agent's type decides how deep the pick goes: no type, the base type or the ditto's type
    // stops at d, while a circle's type goes on to c inside it.
    for (const auto& [type, expected] : {std::pair<const char*, std::string>{nullptr, "d"},
                                         {KOVBaseUnknown::ClassName(), "d"},
                                         {KOVI2DDitto::ClassName(), "d"},
                                         {KOVI2DCircle::ClassName(), "c"}}) {
        std::string taken;
        // The click ends the command, so each type needs a new one.
        user->Editor().GetEngine().Start(new PickOnce(type, taken));
        Play("click 60 50");
        EXPECT_EQ(taken, expected) << (type ? type : "no type");
    }
}
