/*
 * Checks how the ends of center lines and axis lines are dragged, from scripts down to the
 * arithmetic. Scripted drags change the extensions, the lengths by which the branches pass their
 * element, and the tests read these beside the end points. Two tests call the KOVCtrLnDrag
 * functions with plain numbers, and others take the manipulator agent from Translate() and work on
 * its handles. A drag changes all ends of the line together, or with Control only the one dragged.
 */
#include "KOVCtrLnManipulatorAgent.h"
#include "dialog/Menus.h"
#include "drawing/Editing.h"
#include "drawing/EditorToolbox.h"
#include "frame/Manipulator.h"
#include "support/DrawingTest.h"

using namespace testing;

class ExtensionDrag : public DrawingTest
{
protected:
    // A whole number may be held as an int, and std::get<double> would throw on it, so both kinds
    // are read.
    std::vector<double> Extensions(const Item& item) const
    {
        std::vector<double> values;
        for (const KOVDescribedValue& value : std::get<KOVDescribedValue::List>(item.Field("extensions").value))
            values.push_back(std::holds_alternative<int>(value.value) ? std::get<int>(value.value)
                                                                      : std::get<double>(value.value));
        return values;
    }
    std::vector<double> ExtensionsOf(std::size_t centerLine) const
    {
        return Extensions(All("centerLine").at(centerLine));
    }
};

TEST_F(ExtensionDrag, AnEndDraggedOutLengthensAllEndsOrWithControlItsOwn)
{
    // At scale 2 the extension is 1.5, so end 1 of c is at 11.5 in the view and 123 on the sheet.
    // Dragging it 10 on the sheet adds 5, giving 6.5.
    Play(R"(view v 100 50 scale 2
            circle c 0 0 10
            circle d 40 0 10
            select c d
            start KOVCenterLineCmd
            click 0 0
            drag 123 50 133 50)");
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(6.5, 1e-9)));
    EXPECT_THAT(All("centerLine")[0].Points("ends")[0], IsAt(16.5, 0));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create center line", "Lengthen or shorten lines"));

    Play("undo\n click 0 0\n drag 123 50 133 50 control");
    EXPECT_THAT(ExtensionsOf(0), Pointwise(DoubleNear(1e-9), {6.5, 1.5, 1.5, 1.5}));

    // The two clicks select both lines, as 203 is end 1 of d: 100 + 2 * (40 + 11.5). Dragging an
    // end of one then lengthens both.
    Play("undo\n click 123 50\n click 203 50 control\n drag 123 50 133 50");
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(6.5, 1e-9)));
    EXPECT_THAT(ExtensionsOf(1), Each(DoubleNear(6.5, 1e-9)));
}

TEST_F(ExtensionDrag, ShorteningStopsAtTheShortestBranchAndWaitsForThePointerToComeBack)
{
    // The click at the centre falls on the crossing of the line, and end 1 is at 10 + 3 = 13. The
    // drag asks for -13, but the short branches allow only -8, which leaves every extension at 3 -
    // 8 = -5.
    Play(R"(ellipse e 0 0 10 5
            select e
            start KOVCenterLineCmd
            click 0 0
            drag 13 0 0 0)");
    // Branches 2 and 4 are 5 long: with their extensions of 3 they give out first.
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(-5, 1e-9)));
    // End 1 is then 5 from the centre.
    Play("undo\n click 0 0\n drag 13 0 0 0 4 0");
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(-5, 1e-9)));
    // Returning to 9 passes the end by 4, so the extensions grow from -5 to -1.
    Play("undo\n click 0 0\n drag 13 0 0 0 9 0");
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(-1, 1e-9)));
}

TEST_F(ExtensionDrag, TheArcsOfALineTurnedByACircleGrowByTheirLength)
{
    // The click at (35, 0) picks the rim of b as the reference. Branches 2 and 4 then bend about
    // (30, 0) with radius 30, the distance between the centres.
    Play(R"(circle a 0 0 5
            circle b 30 0 5
            select a
            start KOVCenterLineRefCmd
            click 35 0)");
    const std::vector<KOVMathPoint2D> ends = Only("centerLine").Points("ends");
    const KOVMathPoint2D pivot{30, 0};
    const double radius = 30;
    const double from = (ends[1] - pivot).Angle();
    // 15 degrees at radius 30 make an arc of about 7.85, so each extension becomes about 10.85.
    // The straight branches grow by the same length.
    const double turn = KOVToRadians(15);
    const KOVMathPoint2D to = pivot + KOVMathVector2D{std::cos(from + turn), std::sin(from + turn)} * radius;
    // std::to_string writes six decimals, so the pointer is slightly off the arc; the tolerances
    // of 1e-3 allow for it.
    Play("click 0 0\n drag " + std::to_string(ends[1].x) + " " + std::to_string(ends[1].y) + " " +
         std::to_string(to.x) + " " + std::to_string(to.y));
    EXPECT_THAT(ExtensionsOf(0), Each(DoubleNear(3 + radius * turn, 1e-3)));
    EXPECT_THAT(Only("centerLine").Points("ends")[1], IsAt(to.x, to.y, 1e-3));
}

TEST_F(ExtensionDrag, AnAxisLineShortensToItsMiddleOrToItsOtherEnd)
{
    // The axis line reaches 3 past its points, from 7 to 53. Without Control both ends shorten
    // together and meet at the middle, 30, which is 20 inside each point.
    Play(R"(point a 10 0
            point b 50 0
            start KOVAxisLineCmd
            click 10 0
            click 50 0
            click 30 0
            drag 53 0 13 0)");
    Item axis = Only("axisLine");
    EXPECT_THAT(axis.Point("from"), IsAt(30, 0));
    EXPECT_THAT(axis.Point("to"), IsAt(30, 0));
    EXPECT_THAT(Extensions(axis), ElementsAre(DoubleEq(-20), DoubleEq(-20)));

    // With Control the other end stays at 7, and the dragged end stops there instead of going on
    // to 0.
    Play("undo\n click 30 0\n drag 53 0 0 0 control");
    axis = Only("axisLine");
    EXPECT_THAT(axis.Point("from"), IsAt(7, 0));
    EXPECT_THAT(axis.Point("to"), IsAt(7, 0));
    // Dragging from 7 to 0 adds 7 to the extension of 3 at that end; the other keeps its 3.
    Play("undo\n click 30 0\n drag 7 0 0 0 control");
    EXPECT_THAT(Only("axisLine").Point("from"), IsAt(0, 0));
    EXPECT_THAT(Extensions(Only("axisLine")), ElementsAre(DoubleEq(10), DoubleEq(3)));
}

TEST_F(ExtensionDrag, OnlyLinesOfTheEditedSheetHaveHandlesAndNoneOffersTheMovePanel)
{
    Play(R"(circle c 0 0 5
            point a 0 20
            point b 40 20
            select c
            start KOVCenterLineCmd
            start KOVAxisLineCmd
            click 0 20
            click 40 20)");
    for (const char* kind : {"centerLine", "axisLine"}) {
        const KOVIEditMove2D_var movable = Only(kind).object;
        const KOVHandle<KOVCtrLnManipulatorAgent> agent =
            KOVSysDynamicCast<KOVCtrLnManipulatorAgent>(movable->Translate());
        ASSERT_TRUE(agent) << kind;
        // The std::string makes this a comparison of text and not of pointers.
        EXPECT_THAT(agent->GetCtrLineManipulatorList(), SizeIs(kind == std::string("centerLine") ? 4 : 2));
        // A right click on an end is kept by the end, which leaves the menu empty: none opens.
        const KOVOwned<KOVDlgContextualMenu> menu = new KOVDlgContextualMenu(nullptr, "ContextualMenu");
        for (const KOVWeak<KOVManipulator>& handle : agent->GetCtrLineManipulatorList())
            EXPECT_TRUE(handle->CallListeners(KOVMake<KOVContext>(KOVPointerState{}, menu.Get()).Get())) << kind;
        EXPECT_EQ(menu->GetChildCount(), 0);
        EXPECT_FALSE(KOVIEditMovePanel_var(Only(kind).object)->CanUseMovePanel());
        // The agent was obtained here and not by a running command, so the test has to ask for its
        // end.
        agent->RequestDelayedDestruction();
    }
    // The new sheet becomes the edited one, so the line on the first sheet offers no agent.
    Play("start KOVSheetCreate 0");
    EXPECT_FALSE(KOVIEditMove2D_var(Only("centerLine").object)->Translate());
}

// reach is the pointer's distance from the centre along the branch before the step, length is the
// step and base is the end's own distance. With 5, 5 and 8 the pointer goes from 5 to 10 and
// passes the end by 2, so the change is 2. bases lists all branches when they change together, and
// the shortest limits the shortening; it is empty for an end that moves alone.
TEST(ExtensionDragValues, TheChangeOfACenterLineEnd)
{
    struct Case
    {
        double reach, length, base;
        std::vector<double> bases;
        double change;
    };
    for (const Case& each : std::vector<Case>{
             {8, 5, 8, {}, 5},   // outwards from the end
             {5, 2, 8, {}, 0},   // coming back, still inside the end
             {5, 5, 8, {}, 2},   // coming back past it
             {-2, 12, 8, {}, 2}, // from beyond the centre: the end never jumps
             {8, -3, 8, {8, 4, 8, 4}, -3},
             {8, -6, 8, {8, 4, 8, 4}, -4}, // the shortest branch gives out
             {8, -10, 8, {}, -8},          // alone, the end stops at the centre
             {-1, -1, 8, {}, 0},
         }) {
        EXPECT_DOUBLE_EQ(KOVCtrLnDrag::CenterLineChange(each.reach, each.length, each.base, each.bases), each.change)
            << each.reach << " " << each.length;
    }
}

// Here the pointer is given after its step, unlike the reach above. Shortening stops at the stop
// point: from 33 with a stop at 30, a step of -10 becomes -3. Lengthening counts only what passes
// the end: with the pointer at 35 and the end at 30, a step of 10 becomes 5.
TEST(ExtensionDragValues, TheStepOfAnAxisLineEnd)
{
    const KOVMathVector2D way{1, 0};
    // Puts everything on the x axis; a negative step is passed on as shortening.
    const auto step = [&](double end, double pointer, double stop, double by) {
        return KOVCtrLnDrag::AxisLineStep({end, 0}, {pointer, 0}, {stop, 0}, {by, 0}, way, by < 0).x;
    };
    EXPECT_DOUBLE_EQ(step(50, 40, 30, -10), -10);
    EXPECT_DOUBLE_EQ(step(33, 23, 30, -10), -3);
    EXPECT_DOUBLE_EQ(step(30, 25, 30, 5), 0);
    EXPECT_DOUBLE_EQ(step(30, 35, 30, 10), 5);
    EXPECT_DOUBLE_EQ(step(40, 50, 30, 10), 10);
}

namespace {

/// A center line of two branches, as another host may have: ends 2 and 4 along y, of length 5 from (0, 0).
class TwoBranchLine : public KOVIDrwCenterLine, public KOVIDrwEltInView
{
    KOV_CLASS(TwoBranchLine, KOVBaseUnknown);

    explicit TwoBranchLine(KOVIView_var view) : _view(std::move(view)) {}

    const char* GetLateType() const override { return "DrwCenterLine"; }
    KOVIView_var GetView() const override { return _view; }
    KOVListValKOVISpecObject_var GetAssociatedElements() const override { return {}; }
    std::vector<KOVMathSegment2D> GetSegments() const override { return {}; }
    KOVMathPoint2D GetCenter() const override { return {}; }

    // The centre comes first, so the index of a point is the number of its end. Ends 1 and 3 stay
    // at 5 whatever their extensions; only 2 and 4 move.
    std::vector<KOVMathPoint2D> GetPointsAndKind(int& kind) const override
    {
        kind = twoBranches;
        return {{}, {5, 0}, {0, 5 + extensions[1]}, {-5, 0}, {0, -5 - extensions[3]}};
    }
    KOVRawColldouble GetExtensions() const override
    {
        return std::vector<double>(extensions.begin(), extensions.end());
    }
    // The list counts from 1 and the array from 0. The array has room for four, so no longer list
    // may be passed.
    void SetExtensions(const KOVRawColldouble& values) override
    {
        for (int end = 1; end <= values.Size(); ++end)
            extensions[std::size_t(end - 1)] = values[end];
    }
    // Describes all four directions even though the kind says two branches. The lengths are those
    // without extensions.
    KOVDrwCenterLineBranches GetBranchData() const override
    {
        KOVDrwCenterLineBranches data;
        data.directionsX = std::vector<double>{1, 0, -1, 0};
        data.directionsY = std::vector<double>{0, 1, 0, -1};
        data.lengths = std::vector<double>{5, 5, 5, 5};
        return data;
    }

    static constexpr int twoBranches = 2;
    // Starts at zero and is public, so that the test can read what the agent has set.
    std::array<double, 4> extensions{};

private:
    KOVIView_var _view;
};

} // namespace

// The handles are packed: handles[0] is end 2 and handles[1] is end 4. A handle's index is
// therefore not its end number when branches are absent.
TEST_F(ExtensionDrag, ALineOfTwoBranchesHasAHandleOnEndsTwoAndFour)
{
    const KOVHandle<TwoBranchLine> line = KOVMake<TwoBranchLine>(KOVDftEditorToolbox::GetActiveWorkingView());
    const KOVHandle<KOVCtrLnManipulatorAgent> agent =
        KOVSysDynamicCast<KOVCtrLnManipulatorAgent>(KOVIEditMove2D_var(line.Get())->Translate());
    ASSERT_TRUE(agent);
    const std::vector<KOVWeak<KOVManipulator>>& handles = agent->GetCtrLineManipulatorList();
    ASSERT_THAT(handles, SizeIs(2));
    EXPECT_THAT(handles[0]->GetPosition(), IsAt(0, 5));
    EXPECT_THAT(handles[1]->GetPosition(), IsAt(0, -5));

    // Two drags of end 4, each outwards by 2. The first sets every extension to 2; the second,
    // with Control, brings only that of end 4 to 4.
    for (const bool alone : {false, true}) {
        const KOVPointerState pointer{.modifiers = alone ? KOVModifiers::Control : KOVModifiers::None};
        KOVManipulator* handle = handles[1].Get();
        agent->CtrLineActivate(handle, KOVMake<KOVActivate>(pointer).Get(), nullptr);
        const KOVMathTransformation2D step = KOVMathTransformation2D::Translation({0, -2});
        // The handle is moved first and the agent told afterwards, so the agent finds it at its
        // new position.
        handle->SetPosition(step * handle->GetPosition());
        agent->CtrLineManipulate(handle, KOVMake<KOVManipulate>(pointer, step).Get(), nullptr);
    }
    EXPECT_THAT(line->extensions, ElementsAre(2, 2, 2, 4));
    // End 2 followed the first drag, from 5 to 7, and stayed during the second.
    EXPECT_THAT(handles[0]->GetPosition(), IsAt(0, 7));
    EXPECT_THAT(handles[1]->GetPosition(), IsAt(0, -9));
    agent->RequestDelayedDestruction();
}
