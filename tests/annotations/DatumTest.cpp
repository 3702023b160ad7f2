/*
 * Creates and edits datum features and datum targets through their panels, then checks the
 * drawing, the fields and the undo titles. A feature takes its label from a static counter that
 * moves on when a label is kept, whereas a target takes a name that is free in the drawing. Edits
 * show in the drawing while the panel is open, and cancel takes them back. Further tests build
 * panels directly, follow a leader through clipping, and call the creation step without a pick.
 */
#include "AnnotationTest.h"

#include "KOV2DBaseDatumFeatureCmd.h"
#include "KOVDrwDatumTargetDlg.h"
#include "KOVTextDialogWindow.h"
#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "dialog/User.h"
#include "drawing/Text.h"

using namespace testing;

namespace {

/// On the line "edge" from (0, 10) to (100, 10); the first datum feature is "A".
class DatumTest : public AnnotationTest
{
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        // The counter is static and outlives each test, so without this reset the first label
        // would depend on which tests ran before.
        KOV2DBaseDatumFeatureCmd::_icompt = 0;
    }

    /// Leaves the panel open.
    void PlaceDatumFeature(KOVMathPoint2D anchor = {20, 10}, KOVMathPoint2D body = {30, 40})
    {
        user->Start("KOVDatFeatureCmd");
        user->Click(anchor);
        user->Click(body);
    }

    void PlaceDatumTarget(KOVMathPoint2D anchor = {20, 10}, KOVMathPoint2D body = {30, 40})
    {
        user->Start("KOVDrwDatumTargetCmd");
        user->Click(anchor);
        user->Click(body);
    }

    // Reads an editor of the open panel. Inside the fixture this name hides the matcher
    // testing::Field.
    static std::string Field(const char* name)
    {
        return KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find(name))->GetText();
    }
};

TEST_F(DatumTest, ADatumFeatureProposesTheLabelAfterTheLastOneKept)
{
    PlaceDatumFeature();
    const Item feature = Only("datumFeature");
    EXPECT_EQ(feature.Text("text"), "A");
    EXPECT_THAT(feature.Point("at"), IsAt(30, 40));
    EXPECT_THAT(feature.Points("leaders"), ElementsAre(IsAt(20, 10)));
    EXPECT_EQ(LeaderOf(feature)->GetAttachedElement(), user->Find("edge"));
    EXPECT_EQ(Field("EnterField"), "A");

    // Typing replaces the selected "A". The field stops at two characters, so "ABC" becomes "AB",
    // and the drawing shows it before OK is pressed.
    KOVDlgUser::SelectText("EnterField", 0, 1);
    KOVDlgUser::Type("EnterField", "ABC");
    EXPECT_EQ(Only("datumFeature").Text("text"), "AB");
    Play("enter EnterField C\n press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create datum feature"));

    // Keeping "C" has set the counter to 3, so "D" is proposed. The second pass must propose "D"
    // again, which shows that a refused feature does not use up its label.
    for (const char* refusal : {"press cancel", "press close"}) {
        PlaceDatumFeature({60, 10}, {70, 40});
        EXPECT_EQ(All("datumFeature").back().Text("text"), "D") << refusal;
        Play(refusal);
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(Texts("datumFeature", "text"), ElementsAre("C")) << refusal;
    }
    PlaceDatumFeature({60, 10}, {70, 40});
    // A click elsewhere in the drawing accepts the open panel just as OK does, and the counter
    // goes on to 4.
    Play("click 200 200");
    EXPECT_THAT(Texts("datumFeature", "text"), ElementsAre("C", "D"));
    EXPECT_EQ(KOV2DBaseDatumFeatureCmd::_icompt, 4);
}

TEST_F(DatumTest, EditingADatumFeatureRenamesItAndMovesTheCounterOnlyToALabel)
{
    PlaceDatumFeature();
    Play("press ok");
    // Labels count as letters in base 26, with A as 1: "F" gives 6 and "AB" gives 26 + 2 = 28. "7"
    // is accepted as a text but is no such label, so the counter stays at 6.
    for (const auto& [label, next] : {std::pair{"F", 6}, {"7", 6}, {"AB", 28}}) {
        Play("double-click 30 40");
        EXPECT_EQ(Field("EnterField"), Only("datumFeature").Text("text"));
        Play(std::string("enter EnterField ") + label + "\n press ok");
        EXPECT_EQ(Only("datumFeature").Text("text"), label);
        EXPECT_EQ(KOV2DBaseDatumFeatureCmd::_icompt, next) << label;
    }
    // The cancelled edit restores the text, leaves the counter alone and adds no undo title to the
    // three from the loop.
    Play("double-click 30 40\n enter EnterField Z\n press cancel");
    EXPECT_EQ(Only("datumFeature").Text("text"), "AB");
    EXPECT_EQ(KOV2DBaseDatumFeatureCmd::_icompt, 28);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create datum feature", "Modify datum feature", "Modify datum feature",
                                          "Modify datum feature"));
}

TEST_F(DatumTest, ADatumFeatureOnEmptySpaceHasAFreeLeader)
{
    // (20, 60) is well off the edge at y = 10, so the leader ends where the click was and is
    // attached to nothing.
    PlaceDatumFeature({20, 60}, {40, 80});
    Play("press ok");
    EXPECT_THAT(Only("datumFeature").Points("leaders"), ElementsAre(IsAt(20, 60)));
    EXPECT_FALSE(LeaderOf(Only("datumFeature"))->GetAttachedElement());
}

TEST_F(DatumTest, ADatumTargetTakesTheDrawingsNextFreeNameAndWritesEachChoiceAtOnce)
{
    PlaceDatumTarget();
    EXPECT_EQ(Field("DownField"), "A1");
    // The text and the contact are read back before OK, yet both belong to the single creation
    // step in the undo list.
    Play("enter EnterField 10");
    EXPECT_EQ(Only("datumTarget").Text("upper"), "10");
    Play("press CircularContact");
    EXPECT_EQ(Only("datumTarget").Number("contact"), 1);
    Play("press ok");
    const Item target = Only("datumTarget");
    EXPECT_EQ(target.Text("lower"), "A1");
    EXPECT_THAT(target.Points("leaders"), ElementsAre(IsAt(20, 10)));
    EXPECT_EQ(LeaderOf(target)->GetAttachedElement(), user->Find("edge"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create datum target"));

    // A name that no target has is proposed, the first one.
    PlaceDatumTarget({60, 10}, {70, 40});
    EXPECT_EQ(Field("DownField"), "A2");
    Play("enter DownField A3\n press ok");
    // Renaming the second target to "A3" has left "A2" unused, so it is proposed again; a counter
    // would have gone on to "A4".
    PlaceDatumTarget({80, 10}, {90, 40});
    EXPECT_EQ(Field("DownField"), "A2");
    // The caret is put behind "A2" with nothing selected. The field holds ten characters, so eight
    // of the nine digits fit and the 9 is dropped.
    KOVDlgUser::SelectText("DownField", 2, 2);
    KOVDlgUser::Type("DownField", "123456789");
    EXPECT_EQ(All("datumTarget").back().Text("lower"), "A212345678");
    Play("press cancel");
    EXPECT_THAT(Texts("datumTarget", "lower"), ElementsAre("A1", "A3"));
}

TEST_F(DatumTest, TheStyleSaysWhichContactAFirstTargetHas)
{
    // "Yes" and "Diameter" both mean a circular area, code 1, and "Square" means code 2. A word
    // that is not known, such as "Big", counts as "No", code 0.
    for (const auto& [size, contact] : {std::pair{"Square", 2}, {"Yes", 1}, {"Diameter", 1}, {"No", 0}, {"Big", 0}}) {
        StartAgain();
        Play(std::string("set DraftingStandard Style.DatumTarget.Default.SizeSpecifier ") + size);
        PlaceDatumTarget();
        Play("press ok");
        EXPECT_EQ(Only("datumTarget").Number("contact"), contact) << size;
    }
    // The next one takes what was kept, until the panel is reset.
    PlaceDatumTarget({60, 10}, {70, 40});
    Play("enter EnterField 10\n press CircularContact\n press ok");
    PlaceDatumTarget({80, 10}, {90, 40});
    EXPECT_EQ(All("datumTarget").back().Number("contact"), 1);
    EXPECT_EQ(All("datumTarget").back().Text("upper"), "10");
    // Reset goes back to the style, which is still "Big" from the last pass, hence contact 0. The
    // name is not reset: "A3" stays because "A1" and "A2" are taken.
    Play("press reset\n press ok");
    const Item last = All("datumTarget").back();
    EXPECT_EQ(last.Number("contact"), 0);
    EXPECT_EQ(last.Text("upper"), "");
    EXPECT_EQ(last.Text("lower"), "A3");
}

TEST_F(DatumTest, EditingADatumTargetOpensItsPanelAndCancelTakesItBack)
{
    PlaceDatumTarget();
    Play("enter EnterField 8\n press SquareContact\n press ok");
    Play("double-click 30 40");
    EXPECT_EQ(Field("EnterField"), "8");
    EXPECT_EQ(Field("DownField"), "A1");
    // Both changes have already reached the drawing when cancel is pressed, so it has to restore
    // the name "A1" as well as the square contact, code 2.
    Play("enter DownField B2\n press CircularContact\n press cancel");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Only("datumTarget").Text("lower"), "A1");
    EXPECT_EQ(Only("datumTarget").Number("contact"), 2);
    Play("double-click 30 40\n enter DownField B2\n press ok");
    EXPECT_EQ(Only("datumTarget").Text("lower"), "B2");
    EXPECT_THAT(UndoTitles(), ElementsAre("Create datum target", "Modify datum target"));
}

namespace {

/// A datum target of another host, which offers square areas before lines and points, and no circular ones.
class SquareFirstTarget : public KOVIDftDatumTarget, public KOVISpecObject
{
    KOV_CLASS(SquareFirstTarget, KOVBaseUnknown);

    KOVUnicodeString GetUpperText() const override { return {}; }
    void SetUpperText(const KOVUnicodeString&) override {}
    KOVUnicodeString GetLowerText() const override { return "A4"; }
    void SetLowerText(const KOVUnicodeString&) override {}
    int GetContactAreaType() const override { return _contact; }
    // A code that is not offered is refused and leaves the current one in place, so a panel that
    // sent a button's position instead of its code would be noticed.
    KOVResult SetContactAreaType(int type) override
    {
        if (const std::vector<int> offered = GetContactAreaTypes(); std::ranges::find(offered, type) == offered.end())
            return E_INVALIDARG;
        _contact = type;
        return S_OK;
    }
    std::vector<int> GetContactAreaTypes() const override
    {
        // The order matters: it puts code 2 at position 0 and code 0 at position 1, so position
        // and code differ for both entries.
        return {static_cast<int>(KOVDftContactArea::Square), static_cast<int>(KOVDftContactArea::LineOrPoint)};
    }

    KOVISpecObject_var GetFather() const override { return nullptr; }
    KOVISpecObject_var GetContainer() const override { return nullptr; }
    void Update() override {}

private:
    int _contact = static_cast<int>(KOVDftContactArea::Square);
};

} // namespace

TEST_F(DatumTest, ContactButtonsKeepTheirCodesWhereATargetOffersFewer)
{
    // This target of the drawing just supplies the standard that the panel needs; the panel itself
    // edits the other object.
    Play("old datum-target ot 150 80 A4");
    const auto target = KOVMake<SquareFirstTarget>();
    auto* panel =
        new KOVDrwDatumTargetDlg(KOVMainWindow(), "DatumTargetModification",
                                 KOVIDftElementWithStandard_var(Only("datumTarget").object)->GetStandard().Get());
    panel->Build(KOV2DTextDialogWindow::DatumTargetModification);
    panel->SetText(target.Get());
    // Filling the panel a second time must not add the buttons again, so the box still has two
    // children below.
    panel->SetText(target.Get());
    panel->SetVisibility(true);
    const auto* box = dynamic_cast<const KOVDlgIconBox*>(KOVDlgUser::Find("IconBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetChildCount(), 2);
    EXPECT_FALSE(KOVDlgUser::Find("CircularContact"));
    // Position 0 is the square button, matching the target's current code 2.
    EXPECT_EQ(box->GetSelect(), 0);
    Play("press LineOrPointContact");
    EXPECT_EQ(target->GetContactAreaType(), 0);
    Play("press SquareContact");
    EXPECT_EQ(target->GetContactAreaType(), 2);
    panel->RequestDelayedDestruction();
}

TEST_F(DatumTest, PanelsRefuseKindsThatAreNotTheirs)
{
    auto* text = new KOVTextDialogWindow(KOVMainWindow(), "Text", 0);
    text->Build(KOV2DTextDialogWindow::BalloonCreation);
    auto* target = new KOVDrwDatumTargetDlg(KOVMainWindow(), "Target", nullptr);
    // Each panel is given a balloon style that it does not handle. It reports one failed check and
    // builds no children, and the checks come in the order of the two calls.
    target->Build(KOV2DTextDialogWindow::BalloonModification);
    EXPECT_THAT(TakeFailedChecks(),
                ElementsAre(HasSubstr("Panel style not supported anymore"), HasSubstr("Panel style not supported")));
    EXPECT_EQ(text->GetChildCount() + target->GetChildCount(), 0);
    text->RequestDelayedDestruction();
    target->RequestDelayedDestruction();
}

TEST_F(DatumTest, ALeaderOnAClippedAwayPartOfADimensionStaysOnWhatIsLeftThroughUndoAndRedo)
{
    // The leader starts at (80, 30) on the dimension line, and the drag lifts it to y = 45.
    // Clipping at x = 60 takes away the side that holds x = 80, so the leader moves to the cut at
    // (60, 45) and stays attached to the dimension.
    Play(R"(dimension span length edge at 50 30
            start KOVDatFeatureCmd
            click 80 30
            click 80 60
            press ok
            drag 20 30 20 45
            select span
            start KOVDrwClippingDimCmd Add
            click 95 45
            click 60 45)");
    ASSERT_THAT(UndoTitles(), ElementsAre("Create datum feature", "Move dimension", "Clip dimensions"));
    EXPECT_THAT(Only("datumFeature").Points("leaders"), ElementsAre(IsAt(60, 45)));
    EXPECT_EQ(LeaderOf(Only("datumFeature"))->GetAttachedElement(), user->Find("span"));

    // Undoing and redoing all three steps must lead to the same end, although the place first
    // clicked is no longer drawn.
    Play("undo\n undo\n undo\n redo\n redo\n redo");
    EXPECT_THAT(Only("datumFeature").Points("leaders"), ElementsAre(IsAt(60, 45)));
}

/// Makes a datum feature in a view chosen beforehand, as the command does once the pick is taken.
class DatumFeatureProbe : public KOV2DBaseDatumFeatureCmd
{
public:
    explicit DatumFeatureProbe(const KOVIView_var& view) : KOV2DBaseDatumFeatureCmd("DatumFeatureProbe", nullptr)
    {
        // Setting the view here stands in for the pick that would otherwise supply it.
        _pickView = view;
    }

    KOVResult Create() { return CreateFeature({20, 10}, "A"); }

private:
    // The probe has no use for a selection, so it offers no agent.
    KOVResult CreateSelectionAgent() override { return E_FAIL; }
};

} // namespace

TEST_F(DatumTest, AViewThatMakesNoDatumFeatureFailsACheckOnAPointer)
{
    // The view is taken from the edge that lies in it, before the lock that makes the creation
    // fail.
    const KOVIView_var view = KOVIDrwEltInView_var(Named("edge").object)->GetView();
    Play("lock \"Main View\"");
    KOVTransaction::Run([&] {
        KOVOwned<DatumFeatureProbe> probe = new DatumFeatureProbe(view);
        EXPECT_EQ(probe->Create(), E_UNEXPECTED);
    });
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr(">> ASSERTION FAILED ON POINTER : ")));
}
