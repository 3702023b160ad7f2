/*
 * Checks which handles a dimension shows under the drafting options, where they stand, and what a
 * drag, a click or a double click on them changes. Handle finds them by name among the marks of
 * the overlay layer, so something must have built them before: a selection in some tests, a
 * KOVDrwDimAgent made by hand in others. Such an agent shows nothing until Build, and releasing it
 * takes its handles and panels along. The tuning panel changes the dimension while values are
 * typed, and the way it is closed decides whether they stay and whether the undo list gains an
 * entry.
 */
#include "ManipulatorTest.h"

#include "KOVDrwDimAgent.h"
#include "dialog/Controls.h"
#include "dialog/User.h"
#include "drawing/TextProperties.h"
#include "system/Settings.h"

using namespace testing;

namespace {

using DimensionHandles = ManipulatorTest;
using Context = KOVDimAgentExt::ManipulationContext;

TEST_F(DimensionHandles, AreThoseOfTheOptionsAndGoWithTheSelection)
{
    DrawLength("\n select d");
    // HandleNames reads the names from a map, so they come in alphabetical order and not in the
    // order of creation.
    EXPECT_THAT(HandleNames(), ElementsAre("MoveBlanking1", "MoveBlanking2"));
    Play("escape");
    EXPECT_THAT(HandleNames(), IsEmpty());

    // With OldQDimRecord on, the blanking handles are there although BlankingMod is 0, and those
    // for texts and overruns join them.
    Play("set DraftingOptions OldQDimRecord 1\n set DraftingOptions BlankingMod 0\n select d");
    EXPECT_THAT(HandleNames(), ElementsAre("DimTextAfterEditor", "DimTextBeforeEditor", "MoveBlanking1",
                                           "MoveBlanking2", "MoveOverRun1", "MoveOverRun2"));
}

TEST_F(DimensionHandles, SpareTheAxisOfAHalfDimensionAndTheLineOfASystemsMember)
{
    // The half dimension lacks the handle of its first extension line. The member of a system
    // lacks the one for the dimension line, although MoveDimLineMod asks for it.
    Play(R"(set DraftingOptions MoveDimLineMod 1
            point a 0 0
            point b 40 0
            point c 100 0
            dimension d distance a b at 20 -20 half
            dimension-system s chained a b c at 20 10
            select d)");
    EXPECT_THAT(HandleNames(), ElementsAre("DimMoveDimLineHandle", "MoveBlanking2"));
    Play("select s.1");
    EXPECT_THAT(HandleNames(), ElementsAre("MoveBlanking1", "MoveBlanking2"));
}

TEST_F(DimensionHandles, AnOverrunStopsAtZeroUntilThePointerHasComeBack)
{
    // Steps of the pointer in y, and the first overrun expected after them. It starts at 1: -3
    // gives -2, which is held at 0; 1.5 more gives -0.5, still 0; 1 more gives 0.5. The excess has
    // to be remembered, or the handle would leave zero before the pointer is back.
    const std::pair<std::vector<double>, double> drags[] = {{{-3}, 0}, {{-3, 1.5}, 0}, {{-3, 1.5, 1}, 0.5}};
    for (const auto& [steps, overrun] : drags) {
        Restart();
        Play("set DraftingOptions ORunMod 1");
        DrawLength("overruns 1 1\n select d");
        const KOVMathPoint2D start = Handle("MoveOverRun1");
        // The steps are relative, so the points of the way are summed up from the handle's first
        // place.
        std::vector<KOVMathPoint2D> way{start};
        for (const double step : steps)
            way.push_back(way.back() + KOVMathVector2D{0, step});
        // Control limits the change to the grabbed side, which is why the second overrun keeps its
        // 1.
        user->Editor().GetPointer().DragThrough(start, way, KOVModifiers::Control);
        EXPECT_THAT(Named("d").Point("overruns"), IsAt(overrun, 1));
        EXPECT_THAT(Handle("MoveOverRun1"), IsAt(0, 20 + overrun));
    }
}

TEST_F(DimensionHandles, BlankingsChangeOnBothSidesUnlessControlIsHeld)
{
    DrawLength("blankings 2 3\n select d");
    // The movement along the extension line counts and the 7 across it does not. Both blankings
    // grow by 4, from 2 and 3 to 6 and 7.
    DragHandle("MoveBlanking1", {7, 4});
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(6, 7));
    // With control held the second goes from 7 to -2 alone. A blanking may pass zero.
    DragHandle("MoveBlanking2", {0, -9}, KOVModifiers::Control);
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(6, -2));
}

TEST_F(DimensionHandles, TheOverrunOfACircularExtensionLineIsMeasuredAlongIt)
{
    // The dimension stands at 90 degrees and the arc ends at 45, so the extension line continues
    // the circle of radius 20.
    Play(R"(set DraftingOptions ORunMod 1
            arc a 100 100 20 0 45
            dimension d radius a at 100 110 overruns 2 2
            select d)");
    const KOVMathPoint2D handle = Handle("MoveOverRun1");
    // A turn of 10 degrees on a radius of 20 is a way of 20 * pi / 18 = 3.4907, which is added to
    // the overrun of 2.
    user->Drag(handle, KOVMathTransformation2D::Rotation(KOVToRadians(10), {100, 100}) * handle);
    EXPECT_NEAR(Named("d").Point("overruns").x, 2 + 3.4907, 1e-3);
}

TEST_F(DimensionHandles, TheTuningPanelSetsBlankingsAndCancelRestoresThem)
{
    // The click on the extension line leaves one undo entry, so the comparisons below show that
    // the panel neither adds to nor removes from a list that is not empty.
    DrawLength("blankings 2 3\n select d\n click 0.5 17");
    const std::vector<std::string> before = UndoTitles();
    user->DoubleClick(Handle("MoveBlanking2"));
    // The value is applied while it is typed, before any button, and to both sides.
    Play("enter ValueSpinner 5");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(5, 5));
    Play("press cancel");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(2, 3));
    EXPECT_EQ(UndoTitles(), before);

    user->DoubleClick(Handle("MoveBlanking2"));
    // Pressing ApplyToBothSide switches it off, so the first blanking keeps its 2. Of the two
    // values typed the last one stays.
    Play("press ApplyToBothSide\n enter ValueSpinner 7\n enter ValueSpinner 6\n press ok");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(2, 6));
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
    // What the panel changed is one entry, which undo takes back alone.
    EXPECT_THAT(UndoTitles(), ElementsAre("Turn dimension line symbols", "Change extension line blanking"));
    Play("undo");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(2, 3));
    EXPECT_EQ(UndoTitles(), before);
    Play("redo");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(2, 6));

    // A panel that goes with the selection is cancelled.
    user->DoubleClick(Handle("MoveBlanking2"));
    // The escape drops the selection and with it the panel. The 9 must not survive, and the undo
    // list keeps its two entries.
    Play("enter ValueSpinner 9\n escape");
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(2, 6));
    EXPECT_THAT(UndoTitles(), SizeIs(2));
}

TEST_F(DimensionHandles, ABlankingMayBeNegativeAndAnOverrunMayNot)
{
    Play("set DraftingOptions ORunMod 1");
    DrawLength("\n select d");
    user->DoubleClick(Handle("MoveBlanking1"));
    EXPECT_TRUE(KOVDlgUser::Enter("ValueSpinner", "-1001"));
    // The panel was opened on the first handle, but with ApplyToBothSide left as it was both
    // blankings take the -1000.
    Play("enter ValueSpinner -1000\n press ok");
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(-1000, -1000));

    user->DoubleClick(Handle("MoveOverRun1"));
    EXPECT_TRUE(KOVDlgUser::Enter("ValueSpinner", "-0.5"));
    // Zero is the limit here and is accepted, again for both sides.
    Play("enter ValueSpinner 0\n press ok");
    EXPECT_THAT(Named("d").Point("overruns"), IsAt(0, 0));
}

TEST_F(DimensionHandles, AClosedTuningPanelNoLongerAnswers)
{
    DrawLength("blankings 2 3\n select d");
    user->DoubleClick(Handle("MoveBlanking1"));
    Play("enter ValueSpinner 5");
    // The ok and the close reach the panel's owner in one transaction, one right after the other.
    // The close must not take back the 5 that the ok has settled.
    KOVTransaction::Run([] {
        KOVDlgWindow* const panel = KOVDlgUser::GetWindows().at(0);
        panel->NotifyFather<KOVDlgDialog::KOVDlgDiaOKNotification>();
        panel->NotifyFather<KOVDlgWindow::KOVDlgWindCloseNotification>();
    });
    EXPECT_THAT(Named("d").Point("blankings"), IsAt(5, 5));
}

TEST_F(DimensionHandles, AnOverrunHandleFollowsTheFunnelOnItsOwnLine)
{
    using enum FunnelData::Side;
    // Side of the funnel, and the x expected of the two overrun handles. Without a funnel they
    // stand at 0 and 100; a width of 4 moves the handle of its side outwards, to -4 or 104.
    const std::pair<FunnelData::Side, std::array<double, 2>> cases[] = {
        {First, {-4, 100}}, {Second, {0, 104}}, {Both, {-4, 104}}};
    for (const auto& [side, x] : cases) {
        Restart();
        Play("set DraftingOptions ORunMod 1");
        DrawLength();
        KOVIDrwDimExtensionLineLinear_var(user->Find("d"))->SetFunnel(FunnelData{.side = side, .width = 4});
        Play("select d");
        EXPECT_NEAR(Handle("MoveOverRun1").x, x[0], 1e-6) << static_cast<int>(side);
        EXPECT_NEAR(Handle("MoveOverRun2").x, x[1], 1e-6) << static_cast<int>(side);
    }

    // A cumulated value stands at the second line, which alone takes the funnel.
    Restart();
    Play(R"(set DraftingOptions ORunMod 1
            point a 0 0
            point b 40 0
            point c 100 0
            dimension-system s cumulated a b c at 20 10)");
    // The funnel is set on the side First, yet it is the handle at 100 that moves to 104, while
    // the one at 0 stays.
    KOVIDrwDimExtensionLineLinear_var(user->Find("s.2"))->SetFunnel(FunnelData{.side = First, .width = 4});
    Play("select s.2");
    EXPECT_NEAR(Handle("MoveOverRun1").x, 0, 1e-6);
    EXPECT_NEAR(Handle("MoveOverRun2").x, 104, 1e-6);
}

TEST_F(DimensionHandles, InsertATextAsOneUndoStepAndRememberIt)
{
    // Reads an entry of the remembered texts from the settings, 1 being the latest; a missing
    // entry gives an empty text.
    const auto history = [](int entry) {
        return KOVReadSetting<std::string>(KOVDraftingOptions, "DrwDimTextBefore" + std::to_string(entry), "");
    };
    Play("set DraftingOptions BeforeMod 1\n set DraftingOptions AfterMod 1");
    DrawLength("\n select d");
    user->Click(Handle("DimTextBeforeEditor"));
    Play("enter DimTextField 2x\n press ok");
    EXPECT_EQ(Named("d").Text("text"), "2x 100");
    EXPECT_THAT(UndoTitles(), ElementsAre("Insert dimension text"));
    EXPECT_EQ(history(1), "2x");
    // The new text has pushed M, which was there beforehand, to the second place.
    EXPECT_EQ(history(2), "M");

    user->Click(Handle("DimTextBeforeEditor"));
    Play("enter DimTextField M\n press ok");
    // A text that is already in the list is not put in front again.
    EXPECT_EQ(history(1), "2x");

    user->Click(Handle("DimTextAfterEditor"));
    // The cancelled text must leave nothing behind: the dimension shows just the later one, and
    // three undo steps, for 2x, M and max, lead back to the bare value.
    Play("enter DimTextField lost\n press cancel");
    user->Click(Handle("DimTextAfterEditor"));
    Play("enter DimTextField max\n press ok");
    EXPECT_EQ(Named("d").Text("text"), "M 100 max");
    Play("undo\n undo\n undo");
    EXPECT_EQ(Named("d").Text("text"), "100");
}

TEST_F(DimensionHandles, StandFurtherOffAValueThatGrowsWithItsViewUnlessTheyKeepTheirSize)
{
    // Draws the same dimension anew with the given ManipZoom and returns the places of the two
    // text handles. The selection comes last, so that the handles are built when the style already
    // follows the scale of the view.
    const auto textHandles = [&](int manipZoom) {
        Restart();
        Play("set DraftingOptions BeforeMod 1\n set DraftingOptions AfterMod 1\n set DraftingOptions ManipZoom " +
             std::to_string(manipZoom) + "\n view v 100 100 scale 2");
        DrawLength();
        const KOVIDrwTextProperties_var text = user->Find("d");
        KOVDrwTextStyle style = text->GetTextStyle();
        style.followsViewScale = true;
        text->SetTextStyle(style);
        text->Refresh();
        Play("select d");
        return std::pair(Handle("DimTextBeforeEditor"), Handle("DimTextAfterEditor"));
    };
    const auto [before, after] = textHandles(1);
    const auto [scaledBefore, scaledAfter] = textHandles(0);
    // With ManipZoom 0 both handles stand 3 further out, away from the value on either side and at
    // the same height.
    EXPECT_NEAR(scaledBefore.x, before.x - 3, 1e-6);
    EXPECT_NEAR(scaledAfter.x, after.x + 3, 1e-6);
    EXPECT_NEAR(scaledBefore.y, before.y, 1e-6);
}

TEST_F(DimensionHandles, APressOnAnExtensionLineTurnsTheSymbols)
{
    using enum KOVDimSymbolOrientation;
    const auto orientation = [&] { return KOVIDrwDimDimensionLine_var(user->Find("d"))->GetSymbolOrientation(); };
    DrawLength("\n select d");
    // The point is on the first extension line, below the dimension line at 20 and beside the
    // blanking handle.
    Play("click 0.5 17");
    EXPECT_EQ(orientation(), BothOutside);
    // Without control a press turns the symbols at both ends, with control the one at the pressed
    // line. From BothOutside the first turns inwards here, which leaves SecondOutside; the next
    // press turns both and gives FirstOutside.
    Play("click 0 12 control");
    EXPECT_EQ(orientation(), SecondOutside);
    Play("click 100 12");
    EXPECT_EQ(orientation(), FirstOutside);
    Play("click 100 12 control");
    EXPECT_EQ(orientation(), BothOutside);
    // Each turn is undone by itself, and a drag that begins with one is one entry with it.
    EXPECT_THAT(UndoTitles(), ElementsAre("Turn dimension line symbols", "Turn dimension line symbols",
                                          "Turn dimension line symbols", "Turn dimension line symbols"));
    Play("undo");
    EXPECT_EQ(orientation(), FirstOutside);
    // Three entries are left after the undo. This press turns the symbols and then becomes a drag,
    // which adds one entry and not two, so the next undo restores the orientation together with
    // the place.
    Play("drag 0.5 17 0.5 27");
    EXPECT_THAT(UndoTitles(), SizeIs(4));
    EXPECT_EQ(UndoTitles().back(), "Move dimension");
    Play("undo");
    EXPECT_EQ(orientation(), FirstOutside);
    EXPECT_THAT(UndoTitles(), SizeIs(3));
}

TEST_F(DimensionHandles, HaveTooltipsAsHasAFit)
{
    const auto tooltipAt = [&](KOVMathPoint2D point) {
        // The pointer goes away first, so that it enters the point afresh even if it already stood
        // there.
        user->Move({300, 200});
        user->Move(point);
        return user->Editor().GetPointer().GetShortHelp();
    };
    Play("set DraftingOptions MoveValueMod 1");
    DrawLength("fit H7\n select d");
    EXPECT_EQ(tooltipAt(Handle("DimMoveValueHandle")), "Move the value");
    EXPECT_EQ(tooltipAt({20, 20}), "");

    const KOVIDrwDimValueComponent_var value = user->Find("d");
    // Precision of the value, and the tooltip for f7 on a length of 100, whose deviations are
    // -0.036 and -0.071 mm. A precision of 1 rounds them to -0, and 0 leaves two decimals. Z9
    // gives no deviations here and is shown as n/a.
    const std::pair<double, const char*> precisions[] = {{0.001, "f7 : -0.036 mm / -0.071 mm\nZ9 : n/a"},
                                                         {1, "f7 : -0 mm / -0 mm\nZ9 : n/a"},
                                                         {0, "f7 : -0.04 mm / -0.07 mm\nZ9 : n/a"}};
    value->SetTolerance(KOVDimTolerance{KOVDimToleranceLabel::Alphanumerical, 0, 0, "f7", "Z9"});
    for (const auto& [precision, tooltip] : precisions) {
        value->SetFormat({.precision = precision});
        EXPECT_EQ(tooltipAt(OnValue()), tooltip);
    }
    // The deviations are converted before they are rounded: 0.036 / 25.4 = 0.0014 and 0.071 / 25.4
    // = 0.0028.
    value->SetFormat({.label = KOVDimFormatLabel::Inch, .precision = 0.0001});
    EXPECT_EQ(tooltipAt(OnValue()), "f7 : -0.0014 inch / -0.0028 inch\nZ9 : n/a");
}

TEST_F(DimensionHandles, AnOwnerHidesShowsAndRestylesThem)
{
    DrawLength();
    KOVOwned<KOVDimAgentExt> agent =
        new KOVDrwDimAgent(nullptr, KOVIDrwDimDimension_var(user->Find("d")),
                           KOVDimStyle::DragLine | KOVDimStyle::TextAfterHandle, Context::Edition);
    agent->Build();
    agent->HideHandles();
    EXPECT_THAT(HandleNames(), IsEmpty());
    agent->ShowHandles();
    // Showing the handles twice must not double them: the list holds two manipulators, not four.
    agent->ShowHandles();
    EXPECT_THAT(agent->GetManipulatorList(), SizeIs(2));
    Play("drag 30 20 30 35");
    EXPECT_THAT(LineStart(), IsAt(0, 35));

    user->Click(Handle("DimTextAfterEditor"));
    // The new style no longer allows the line to be dragged, so the next drag has no effect. The
    // text panel opened under the old style stays until the agent itself is released.
    agent->SetStyle(KOVDimStyle::DragValue);
    Play("drag 30 35 30 50");
    EXPECT_THAT(LineStart(), IsAt(0, 35));
    EXPECT_THAT(KOVDlgUser::GetWindows(), SizeIs(1));
    KOVTransaction::Run([&] { agent = nullptr; });
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
}

TEST_F(DimensionHandles, WithoutAStyleADimensionIsInSafeModeAndASystemDrags)
{
    Play("point a 0 0\n point b 40 0\n point c 100 0\n dimension-system s chained a b c at 20 10");
    const KOVOwned<KOVDimAgentExt> safe =
        new KOVDrwDimAgent(nullptr, KOVIDrwDimDimension_var(user->Find("s.1")), KOVDimStyle::None, Context::Edition);
    // A dimension without any style fails a check and gets no manipulators. TakeFailedChecks
    // fetches the message, so that it can be compared here.
    safe->Build();
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Dimension manipulator safe mode")));
    EXPECT_THAT(safe->GetManipulatorList(), IsEmpty());

    const KOVOwned<KOVDimAgentExt> whole =
        new KOVDrwDimAgent(nullptr, KOVIDrwDimSystem_var(user->Find("s")), KOVDimStyle::None, Context::Edition);
    whole->Build();
    // The press is on the line of s.2, between 40 and 100, and s.1 has to move as well. A system
    // can thus be dragged with no style at all, and the drag does not select the member that was
    // hit.
    Play("drag 60 10 60 25");
    EXPECT_THAT(LineStart("s.1"), IsAt(0, 25));
    EXPECT_FALSE(Named("s.2").selected);
}

TEST_F(DimensionHandles, FollowAChangeMadeElsewhereToTheirDimensionOnly)
{
    Play(R"(set DraftingOptions MoveDimLineMod 1
            line base 0 0 100 0
            line other 0 -50 100 -50
            dimension d length base at 50 20
            dimension e length other at 50 -30
            select d)");
    const KOVMathPoint2D before = Handle("DimMoveDimLineHandle");
    // A change to e must leave the handle of d alone. The same call on d then lifts the handle by
    // 35 - 20 = 15.
    KOVTransaction::Run([&] { KOVIDrwDimDimension_var(user->Find("e"))->Move({50, -40}, KOVDimMove::Line); });
    EXPECT_THAT(Handle("DimMoveDimLineHandle"), IsAt(before.x, before.y));
    KOVTransaction::Run([&] { KOVIDrwDimDimension_var(user->Find("d"))->Move({50, 35}, KOVDimMove::Line); });
    EXPECT_THAT(Handle("DimMoveDimLineHandle"), IsAt(before.x, before.y + 15));
}

TEST_F(DimensionHandles, OfAProposalThatFollowsThePointerLetPicksThroughUnlessTheOptionSaysOtherwise)
{
    // Tells whether the dimension can be picked. A property that is not set counts as pickable.
    const auto pickable = [&] {
        const KOVIVisProperties_var properties = user->Find("d");
        return properties->GetPropertiesAtt(KOVVisPropertyType::Pick, KOVVisGeomType::Global)->pickable.value_or(true);
    };
    const auto names = [](const KOVDimAgentExt& agent) {
        std::vector<std::string> names;
        for (const KOVVisuHandle* handle : agent.GetManipulatorList())
            names.push_back(handle->GetName());
        return names;
    };
    // Sketcher mode, context, style, whether the whole dimension can be grabbed. A menu is opened on it too.
    using enum KOVDimStyle;
    // The whole dimension cannot be grabbed in the creating contexts while DimSketch is 1, nor
    // with a style that has just the value handle.
    const std::tuple<int, Context, KOVDimStyle, bool> cases[] = {
        {1, Context::Creation, DragLine, false},   {1, Context::CreationInSystem, DragLine, false},
        {1, Context::Edition, DragLine, true},     {1, Context::Edition, TypeMenu, true},
        {1, Context::Edition, ValueHandle, false}, {0, Context::Creation, DragLine, true}};
    for (const auto& [sketcher, context, style, grabbed] : cases) {
        Restart();
        Play("set DraftingOptions DimSketch " + std::to_string(sketcher));
        DrawLength();
        KOVOwned<KOVDimAgentExt> agent =
            new KOVDrwDimAgent(nullptr, KOVIDrwDimDimension_var(user->Find("d")), style, context);
        agent->Build();
        const std::string label = std::to_string(sketcher) + "/" + std::to_string(static_cast<int>(context)) + "/" +
                                  std::to_string(static_cast<std::uint32_t>(style));
        EXPECT_EQ(std::ranges::count(names(*agent), "Move") == 1, grabbed) << label;
        // The pick is taken away in the two creating cases with DimSketch 1. In Edition it stays,
        // even where there is no Move handle.
        EXPECT_EQ(pickable(), grabbed || context == Context::Edition) << label;

        // The command gives the pick back when it lets the proposal be; showing the handles again keeps that.
        KOVDftVisPropertiesToolbox::SetPickMode(user->Find("d"), true);
        agent->HideHandles();
        agent->ShowHandles();
        EXPECT_TRUE(pickable()) << label;
        KOVTransaction::Run([&] { agent = nullptr; });
    }
}

TEST_F(DimensionHandles, OfAMemberBeingAddedToASystemLeaveOutTheMoveHandleUntilTheyAreShownAgain)
{
    const auto names = [](KOVDimAgentExt& agent) {
        std::vector<std::string> listed;
        for (const KOVVisuHandle* handle : agent.GetManipulatorList())
            listed.push_back(handle->GetName());
        return listed;
    };
    Play("set DraftingOptions DimSketch 0");
    DrawLength();
    for (const Context context : {Context::Creation, Context::CreationInSystem}) {
        const KOVOwned<KOVDimAgentExt> agent =
            new KOVDrwDimAgent(nullptr, KOVIDrwDimDimension_var(user->Find("d")),
                               KOVDimStyle::TypeMenu | KOVDimStyle::ValueHandle, context);
        agent->Build();
        // Build leaves out the Move handle while a member is being added to a system, but keeps it
        // for a dimension created on its own.
        if (context == Context::Creation)
            EXPECT_THAT(names(*agent), ElementsAre("Move", "DimMoveValueHandle"));
        else
            EXPECT_THAT(names(*agent), ElementsAre("DimMoveValueHandle"));
        // Showing the handles adds the missing Move in one context and must not add a second one
        // in the other. The order may differ afterwards, so it is not compared.
        agent->ShowHandles();
        EXPECT_THAT(names(*agent), UnorderedElementsAre("Move", "DimMoveValueHandle"));
    }
}

} // namespace
