#include "drawing/ViewName.h"
#include "support/DrawingTest.h"

using namespace testing;
using enum KOVDrwViewType;

namespace {

class NewView : public DrawingTest
{
protected:
    /// Its box is [90, 170] x [80, 140].
    static constexpr const char* frontView = "view front 100 100 type front\n line diagonal -10 -20 70 40\n";

    static std::vector<KOVIView_var> Views() { return KOVDftEditorToolbox::GetActiveWorkingSheet()->GetViews(); }
    static KOVIDftViewMakeUp_var Newest() { return KOVDftModelToolbox::FindMakeup(Views().back()); }
    static std::string NameOf(const KOVIAlias_var& object) { return object->GetAlias(); }
    KOVMathBox2D Preview() const
    {
        return user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay).GetBoundingElement();
    }
};

using NewSheet = NewView;

} // namespace

TEST_F(NewView, TheFrameFollowsThePointerInTheBandsOfTheActiveView)
{
    Play(frontView + std::string("start KOVViewCreate\n move 250 120"));
    EXPECT_THAT(Preview().min, IsAt(210, 80));
    EXPECT_THAT(Preview().max, IsAt(290, 140));
    Play("move 100 100");
    EXPECT_THAT(Preview().Centre(), IsAt(250, 110));
    Play("move 170 200");
    EXPECT_THAT(Preview().Centre(), IsAt(130, 200));
    Play("move 20 30");
    EXPECT_THAT(Preview().Centre(), IsAt(20, 30));

    Play("escape");
    EXPECT_TRUE(Preview().IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(NewView, TheSideOfTheClickAndTheConventionGiveTheProjection)
{
    const struct
    {
        const char* script;
        KOVDrwViewType type;
        KOVMathPoint2D position;
        KOVMathVector lookingFrom;
    } cases[] = {
        {"click 250 120", Right, {250, 100}, {1, 0, 0}},
        {"click 30 140", Left, {30, 100}, {-1, 0, 0}},
        {"click 90 200", Top, {100, 200}, {0, 1, 0}},
        {"click 150 20", Bottom, {100, 20}, {0, -1, 0}},
        {"projection first\n click 250 120", Left, {250, 100}, {-1, 0, 0}},
        {"projection first\n click 150 200", Bottom, {100, 200}, {0, -1, 0}},
        {"click 250 200", Isometric, {250, 200}, {0, 0, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        Restart();
        Play(frontView + std::string("start KOVViewCreate\n") + expected.script);

        const KOVIView_var view = Views().back();
        EXPECT_EQ(view->GetViewType(), expected.type);
        EXPECT_EQ(Newest()->GetPosition(), expected.position);
        EXPECT_EQ(view->GetPlane().Normal(), expected.lookingFrom);
        EXPECT_EQ(view->GetReferenceView() == user->Find("front"), expected.type != Isometric);
        EXPECT_THAT(UndoTitles(), ElementsAre("Create view"));
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(NewView, ASmallOrEmptyViewCountsAsThirtyAcrossOnEachAxisByItself)
{
    Play("view front 100 100 type front\n start KOVProjView\n move 116 115");
    EXPECT_EQ(Preview(), KOVMathBox2D::Around({116, 100}, 15));

    Play("line flat 0 10 80 14\n start KOVProjView\n move 300 126");
    EXPECT_EQ(Preview(), (KOVMathBox2D{{260, 97}, {340, 127}}));

    Play("click 180 127");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Views(), SizeIs(3));

    Play("activate \"Background View\"\n start KOVProjView");
    EXPECT_FALSE(IsRunning());
}

TEST_F(NewView, AnyOtherActiveViewGivesAPlainViewThatBecomesActiveUntilUndone)
{
    for (const char* active :
         {"", "view v 0 0 type front generated", "view v 0 0 type auxiliary", "activate \"Background View\""}) {
        SCOPED_TRACE(active);
        Restart();
        Play(active);
        const KOVIView_var before = KOVDftEditorToolbox::GetActiveWorkingView();
        Play("start KOVViewCreate\n click 250 5");

        const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
        EXPECT_EQ(NameOf(view), "Front view");
        EXPECT_EQ(Newest()->GetPosition(), (KOVMathPoint2D{250, 5}));
        Play("undo");
        EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingView() == before);
        Play("redo");
        EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingView() == view);
    }
}

TEST_F(NewView, TakesTheSheetsScaleUnlessADefaultIsStored)
{
    KOVDftEditorToolbox::GetActiveWorkingSheet()->SetScale(0.5);
    Play("start KOVVCreate\n click 50 50");
    EXPECT_EQ(Newest()->GetScale(), 0.5);

    Play("set DraftingDefaults View.Sheet 4.0\n start KOVVCreate\n click 150 50");
    EXPECT_EQ(Newest()->GetScale(), 4);
    EXPECT_EQ(NameOf(Views().back()), "Front view[2]");
}

TEST_F(NewSheet, ADetailSheetGetsOneViewAndAnOrdinaryOneGoesBeforeIt)
{
    Play("circle hole 50 50 10\n start KOVSheetCreate 1");
    EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingSheet()->IsDetail());
    EXPECT_EQ(NameOf(KOVDftEditorToolbox::GetActiveWorkingView()), "2D Component.1");
    EXPECT_EQ(Newest()->GetPosition(), (KOVMathPoint2D{100, 100}));
    EXPECT_THAT(user->Editor().GetViewer().Pick({60, 50}), IsEmpty());

    Play("start KOVSheetCreate 7");
    std::vector<std::string> names;
    for (const KOVISheet_var& sheet : KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets())
        names.push_back(NameOf(sheet));
    EXPECT_THAT(names, ElementsAre("Sheet.1", "Sheet.3", "Sheet.2 (Detail)"));
    EXPECT_THAT(Views(), SizeIs(2));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create detail sheet", "Create sheet"));

    Play("undo\n undo");
    EXPECT_THAT(KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets(), SizeIs(1));
    EXPECT_THAT(user->Editor().GetViewer().Pick({60, 50}), SizeIs(1));
}

TEST_F(NewSheet, ByScriptIsCurrentWithItsMainViewActiveAndIsNoStepOfTheHistory)
{
    Play("sheet Details detail\n view dv 0 0\n circle head 0 0 10\n sheet Layout");
    std::vector<std::string> names;
    for (const KOVISheet_var& sheet : KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets())
        names.push_back(NameOf(sheet));
    EXPECT_THAT(names, ElementsAre("Sheet.1", "Layout", "Details"));
    EXPECT_EQ(NameOf(KOVDftEditorToolbox::GetActiveWorkingSheet()), "Layout");
    EXPECT_EQ(KOVDftEditorToolbox::GetActiveWorkingView(), KOVDftEditorToolbox::GetActiveWorkingSheet()->GetMainView());
    EXPECT_THAT(UndoTitles(), IsEmpty());

    Play("activate dv");
    EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingSheet()->IsDetail());
    EXPECT_THAT(Views(), SizeIs(3));

    // An unknown name is told with each view once, by its sheet, those of the active sheet first.
    EXPECT_THAT(RefusalOf("activate nowhere"),
                EndsWith("expected one of: Main View (Details), Background View (Details), dv "
                         "(Details), Main View (Sheet.1), Background View (Sheet.1), Main View "
                         "(Layout), Background View (Layout)"));
}

TEST_F(NewSheet, WithoutAModeReportsTheCheckAndMakesAnOrdinarySheet)
{
    Play("start KOVSheetCreate");
    EXPECT_THAT(TakeFailedChecks(),
                ElementsAre(HasSubstr("ON POINTER :  [File: KOVVelSheet.m/src/KOVSheetCreate.cpp:")));
    EXPECT_EQ(NameOf(KOVDftEditorToolbox::GetActiveWorkingSheet()), "Sheet.2");
}

TEST_F(NewView, IsNumberedAmongTheViewsOfItsTypeMadeBeforeItThatStillExist)
{
    const auto ident = [](const KOVIView_var& view) {
        return KOVIDrwViewNameParameters_var(view)->GetParameter("Ident")->Show();
    };
    user->Declare([&] {
        const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
        const KOVIView_var first = sheet->AddView({}, Front);
        const KOVIView_var top = sheet->AddView({}, Top);
        EXPECT_EQ(ident(top), "");
        const KOVIView_var second = sheet->AddView({}, Front);
        EXPECT_EQ(ident(second), " 2");

        top->SetViewType(Front);
        const KOVIView_var third = sheet->AddView({}, Front);
        EXPECT_EQ(ident(third), " 4");
        EXPECT_EQ(KOVDftModelToolbox::DeleteSpec(second), S_OK);
        const KOVIView_var fourth = sheet->AddView({}, Front);
        EXPECT_EQ(ident(fourth), " 4");
        fourth->SetViewType(Top);
        EXPECT_EQ(ident(fourth), "");
        EXPECT_EQ(ident(first), "");
        EXPECT_EQ(ident(top), " 2");
    });
}

TEST_F(NewView, EachEmptyViewIsMarkedWhereItStandsAndByItsNameAfterLaterChanges)
{
    Play("view a 50 50\nview b 150 50\nview c 250 50\nview d 350 50");
    const std::vector<KOVIView_var> views = Views();
    const auto named = [&](std::string_view name) {
        return *std::ranges::find_if(views, [&](const KOVIView_var& view) { return NameOf(view) == name; });
    };
    // Each change is followed by a new view, and the sheet then shows what it shows when drawn whole again.
    const auto expectAsDrawnWhole = [&](std::string_view nextView) {
        Play(nextView);
        const std::string marked = replay::Picture(*user);
        KOVISpecObject_var(KOVDftEditorToolbox::GetActiveWorkingSheet())->Update();
        EXPECT_EQ(replay::Picture(*user), marked) << nextView;
        return marked;
    };

    KOVIAlias_var(named("b"))->SetAlias("renamed");
    const std::string renamed = expectAsDrawnWhole("view e 100 250");
    EXPECT_THAT(renamed, HasSubstr("renamed"));
    EXPECT_THAT(renamed, Not(HasSubstr(">b<")));

    KOVDftModelToolbox::FindMakeup(named("a"))->SetPosition({60, 200});
    expectAsDrawnWhole("view f 200 250");
    expectAsDrawnWhole("activate c\nline inside 0 0 5 5\nview g 300 250");
    expectAsDrawnWhole("undo\nundo\nview h 300 250");
}
