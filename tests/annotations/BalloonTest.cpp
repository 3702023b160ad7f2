/*
 * Checks the balloon command from the first pick to undo: numbering, names taken from products,
 * typing in the panel, autofit, snapping, dragging and later modification. PlaceBalloon clicks an
 * anchor and a place and leaves the panel open, so a test goes on by typing into it or by ending
 * it with ok or cancel. Numbers come from the static counter KOV2DBaseBalloonCmd::_icompt, which
 * the base fixture sets to 1 before each test. SiblingBalloonCmd is started directly on the engine
 * where a test needs a failing creation or the modification of a given balloon.
 */
#include "AnnotationTest.h"

#include "KOVDrwTextDialogWindow.h"
#include "KOVPathElementAgentForDrw.h"
#include "dialog/User.h"

using namespace testing;

namespace {

class BalloonTest : public AnnotationTest
{
protected:
    static KOVDlgEditor& Field() { return *KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField")); }
    // Reads the last balloon in the list, which the tests use as the one placed most recently.
    std::string Shown() const { return All("balloon").back().Text("text"); }
    // Equal start and end select nothing and only set the caret, so the keys are then inserted
    // there.
    static void TypeOver(int start, int end, const std::string& keys)
    {
        KOVDlgUser::SelectText("EnterField", start, end);
        KOVDlgUser::Type("EnterField", keys);
    }
};

/// A balloon command of another library.
class SiblingBalloonCmd : public KOV2DBaseBalloonCmd
{
public:
    // A null balloon makes a new one; any other is opened for modification. The first `failures`
    // creations fail.
    explicit SiblingBalloonCmd(KOVBaseUnknown* balloon, int failures = 0)
        : KOV2DBaseBalloonCmd("Sibling", balloon), _failures(failures)
    {}

private:
    KOVResult CreateSelectionAgent() override
    {
        _selectionAgent = new KOVPathElementAgentForDrw("Pick", 0, nullptr, AgentBehavior::None);
        return S_OK;
    }
    KOVResult CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label) override
    {
        // With 1 failure the first call sees 1 and fails, the second sees 0 and goes on to the
        // real creation.
        return _failures-- > 0 ? E_FAIL : KOV2DBaseBalloonCmd::CreateFeature(point, label);
    }

    int _failures;
};

// The line at y 50 belongs to the product "left", so a balloon anchored on it can take its number,
// instance or part name. The text ends with a line break, which lets a test append script lines of
// its own.
constexpr const char* Gearbox = R"(
    set DraftingOptions DrwBalloonAssoc 1
    product left in drive part Shaft instance "Left shaft" number 9
    generated axle product left line 0 50 100 50
)";

TEST_F(BalloonTest, NumbersRunOnFromTheLastOneThatWasKept)
{
    // The click at y 10.4 lies just off the line "edge" at y 10; the leader must end on the line
    // itself. The balloon already follows the pointer before the second click places it.
    Play("set DraftingOptions DrwBalloonAssoc 0\n start KOVDftBalloonCmd\n click 20 10.4\n move 40 30");
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(40, 30));
    Play("click 40 30");
    EXPECT_EQ(Shown(), "1");
    EXPECT_THAT(Only("balloon").Points("leaders"), ElementsAre(IsAt(20, 10)));
    EXPECT_EQ(LeaderOf(Only("balloon"))->GetAttachedElement(), user->Find("edge"));
    Play("enter EnterField 12\n press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(IsAnnotationAt({40, 30}));

    // The typed 50 is thrown away with the balloon, and both rounds start at 13, so a refused
    // balloon uses up no number.
    for (const char* refusal : {"press cancel", "press close"}) {
        PlaceBalloon({60, 10}, {70, 30});
        EXPECT_EQ(Shown(), "13");
        Play(std::string("enter EnterField 50\n") + refusal);
        EXPECT_THAT(Texts("balloon", "text"), ElementsAre("12"));
    }
    PlaceBalloon({60, 10}, {70, 30});
    // A click elsewhere while the panel is open keeps the balloon, just as ok does.
    Play("click 200 200");
    EXPECT_THAT(Texts("balloon", "text"), ElementsAre("12", "13"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create balloon", "Create balloon"));
    Play("undo\n undo\n redo");
    EXPECT_THAT(Texts("balloon", "text"), ElementsAre("12"));
}

TEST_F(BalloonTest, OnlyAnIntegerThatHasASuccessorMovesTheCounter)
{
    // Each text stands with the counter expected after it. "7b" counts by its leading 7, while
    // "A1" has no leading number and leaves the counter at 1. 2147483647 is the largest 32-bit
    // int, so it has no successor and changes nothing either.
    const std::pair<std::string, int> cases[] = {
        {"7b", 8}, {"-3", -2}, {"A1", 1}, {"2147483646", 2147483647}, {"2147483647", 1}, {"99999999999999999999", 1}};
    for (const auto& [text, next] : cases) {
        StartAgain();
        PlaceBalloon();
        Play("enter EnterField " + text + "\n press ok");
        EXPECT_EQ(KOV2DBaseBalloonCmd::_icompt, next) << text;
    }
}

TEST_F(BalloonTest, ItNamesThePickedPartAsTheOptionsSay)
{
    // Each setting stands with the text the balloon must get. A first-level bill gives the number
    // of the assembly "drive", a recursive one that of the part; if the bill does not list the
    // part, or there is none, the product's own number 9 is used. The last line is generated from
    // a product that was never declared, so the counter's 1 remains.
    const std::pair<std::string, std::string> cases[] = {
        {"bom first-level drive 4 Shaft 5", "4"},
        {"bom recursive drive 4 Shaft 5", "5"},
        {"bom recursive drive 4", "9"},
        {"", "9"},
        {"set DraftingOptions DrwBalloonAssocMod 1", "Left shaft"},
        {"set DraftingOptions DrwBalloonAssocMod 2", "Shaft"},
        {"set DraftingOptions DrwBalloonAssocMod 3", "1"},
        {"set DraftingOptions DrwBalloonAssoc 0", "1"},
        {"generated cover product lid line 0 50 100 50", "1"},
    };
    for (const auto& [setting, text] : cases) {
        StartAgain();
        Play(Gearbox + setting);
        PlaceBalloon({20, 50}, {40, 70});
        Play("press ok");
        EXPECT_EQ(Shown(), text) << setting;
        // None of the names or numbers taken from the product is 1, so a 1 can only come from the
        // counter and means that there is no link.
        EXPECT_EQ(Only("balloon").Flag("linked"), text != "1") << setting;
    }
}

TEST_F(BalloonTest, ALinkedNumberFollowsTheBillAndIsErasedOnlyWhole)
{
    Play(Gearbox + std::string("bom recursive Shaft 25"));
    PlaceBalloon({20, 50}, {40, 70});
    // Typed behind the linked "25", so the text has a linked part and a free one. When the bill
    // changes, only the linked part may be replaced, and the caret has to move along with the
    // longer number.
    TypeOver(2, 2, "a");
    Play("bom recursive Shaft 12345");
    EXPECT_EQ(Field().GetText(), "12345a");
    KOVDlgUser::Type("EnterField", "b");
    EXPECT_EQ(Shown(), "12345ab");

    internal::CaptureStderr();
    // Position 5 is just behind "12345". The first backspace there rings the bell and erases
    // nothing; the next takes the whole number and the link with it.
    TypeOver(5, 5, "\b");
    EXPECT_EQ(internal::GetCapturedStderr(), "\a");
    EXPECT_EQ(Field().GetText(), "12345ab");
    EXPECT_TRUE(Only("balloon").Flag("linked"));
    KOVDlgUser::Type("EnterField", "\b");
    EXPECT_EQ(Shown(), "ab");
    EXPECT_FALSE(Only("balloon").Flag("linked"));
}

TEST_F(BalloonTest, EachKeyReachesTheText)
{
    struct Case
    {
        int start, end;
        std::string keys, result;
    };
    PlaceBalloon();
    // Positions count characters, not bytes: "aßcd" ends at 4, although ß takes two bytes in
    // UTF-8. A backspace with a selection erases just that selection, and the tab in the last case
    // is dropped.
    for (const Case& edit : {Case{4, 4, "é", "aßcdé"}, Case{0, 0, "xy", "xyaßcd"}, Case{1, 3, "xy", "axyd"},
                             Case{2, 2, "\b", "acd"}, Case{1, 3, "\b", "ad"}, Case{2, 2, "x\ty", "aßxycd"}}) {
        Play("enter EnterField aßcd");
        TypeOver(edit.start, edit.end, edit.keys);
        EXPECT_EQ(Shown(), edit.result);
        EXPECT_EQ(Field().GetText(), edit.result);
    }
}

TEST_F(BalloonTest, MarkupAndAccentsReachThePicture)
{
    PlaceBalloon();
    // In this raw string the backslash belongs to the script, where it keeps the quotation mark
    // from ending the word.
    Play(R"(enter EnterField "<Ø&\"ж'")");
    Play("press ok");
    EXPECT_EQ(Shown(), "<Ø&\"ж'");
    // The picture is markup, so "<" and "&" have to be written as entities there, while the text
    // itself keeps them as typed.
    EXPECT_THAT(replay::Picture(*user), HasSubstr("&lt;Ø&amp;"));
}

TEST_F(BalloonTest, ThePanelKeepsItsRangeWithinATextThatOthersChange)
{
    PlaceBalloon();
    Play("enter EnterField abcd");
    const KOVIDrwText_var text = Only("balloon").object;
    const auto* panel = dynamic_cast<KOVDrwTextDialogWindow*>(Field().GetWindow());
    // The caret stood at 4 behind "abcd"; the text set from outside has only 2 characters, so the
    // start of the range comes back to 2.
    text->SetString("xy");
    EXPECT_EQ(Field().GetText(), "xy");
    EXPECT_EQ(panel->GetStartPos(), 2);

    // Sent by hand, without the insertion that it reports, so the end of the range has to stay at
    // the text's length.
    KOVDrwTextNotifUpdate insertion(KOVDrwTextNotifUpdate::Origin::SymbolInserted);
    KOVIModelEvents_var(text)->GetCallbackManager().DispatchCallbacks(&insertion);
    EXPECT_EQ(panel->GetEndPos(), 2);

    Field().LoadText("a much longer text");
    KOVDrwTextNotifUpdate shortening(KOVDrwTextNotifUpdate::Origin::LinkChanged);
    KOVIModelEvents_var(text)->GetCallbackManager().DispatchCallbacks(&shortening);
    EXPECT_EQ(panel->GetStartPos(), 0);
    // A key that comes with no move of the caret before it goes where the caret now is, in the text too.
    Field().SetText("wxy");
    EXPECT_EQ(Shown(), "wxy");
    KOVDlgUser::Type("EnterField", "v");
    EXPECT_EQ(Shown(), "wvxy");
}

TEST_F(BalloonTest, AutofitTakesTheLargestStandardSizeThatFitsAFixedFrame)
{
    PlaceBalloon();
    Play("press Autofit");
    // The cases run from short to long and back: the last one shows that the size also grows again
    // when the text gets shorter.
    for (const auto& [text, size] : {std::pair{"1", 7.}, {"12", 5.}, {"1234", 2.5}, {"123456789012", 1.8}, {"8", 7.}}) {
        Play(std::string("enter EnterField ") + text);
        EXPECT_EQ(Only("balloon").Number("fontSize"), size) << text;
    }
    const KOVIDrwTextProperties_var properties = Only("balloon").object;
    // A plain circle is no fixed frame. The Autofit button then refuses to be pressed, and six
    // digits leave the size at the 7 that "8" had been given.
    properties->SetFrameType(KOVDrwFrameType::Circle);
    properties->Refresh();
    EXPECT_THROW(Play("press Autofit"), replay::Refusal);
    Play("enter EnterField 123456");
    EXPECT_EQ(Only("balloon").Number("fontSize"), 7);
}

TEST_F(BalloonTest, ALongerTextKeepsItsLetteringAndTheBalloonGrowsRoundIt)
{
    PlaceBalloon();
    // Finds the circle that is really drawn, because its radius can differ from the size that the
    // balloon's frame stores.
    const auto frame = [&] {
        for (const KOVHandle<KOV2DCurveRep>& curve : DrawnBy<KOV2DCurveRep>(Only("balloon"))) {
            if (const KOVMathArc2D* circle = curve->GetCurve().As<KOVMathArc2D>())
                return *circle;
        }
        return KOVMathArc2D{};
    };
    const double fixedRadius = frame().radius;
    EXPECT_GT(fixedRadius, 0);

    Play("enter EnterField \"5 (2x)\"");
    EXPECT_EQ(Only("balloon").Number("fontSize"), 3.5);
    const std::vector<KOVHandle<KOV2DTextRep>> lettering = DrawnBy<KOV2DTextRep>(Only("balloon"));
    // An assertion and not an expectation, since the next line takes the first element.
    ASSERT_THAT(lettering, SizeIs(1));
    const KOVTextShape& text = lettering[0]->GetText();
    const KOVMathArc2D grown = frame();
    EXPECT_GT(grown.radius, fixedRadius);
    // The lettering's box is placed on the sheet first, so that its corners can be measured from
    // the circle's centre.
    for (const KOVMathPoint2D corner : (text.Placement() * text.LocalBox()).Corners())
        EXPECT_LE(corner.DistanceTo(grown.centre), grown.radius);
    // What Autofit fits the text to is still the size that the balloon keeps.
    EXPECT_DOUBLE_EQ(KOVIDrwAnnotationComponent_var(Only("balloon").object)->GetFrame()->size, fixedRadius);

    Play("enter EnterField 12");
    EXPECT_DOUBLE_EQ(frame().radius, fixedRadius);
}

TEST_F(BalloonTest, TheToolbarAppliesToItOnlyWhileTheCommandRuns)
{
    const KOVIDrwPropTBManager_var toolbar = &user->Editor();
    // Chosen before the command starts, so the new balloon has to take 5 from the toolbar. The
    // choice of 2.5 reaches it while the command runs, the choice of 10 comes after ok and no
    // longer does.
    toolbar->ChooseTextProperties({.fontSize = 5});
    PlaceBalloon();
    EXPECT_EQ(Only("balloon").Number("fontSize"), 5);
    toolbar->ChooseTextProperties({.fontSize = 2.5});
    Play("press ok");
    toolbar->ChooseTextProperties({.fontSize = 10});
    EXPECT_EQ(Only("balloon").Number("fontSize"), 2.5);
}

TEST_F(BalloonTest, ItFollowsItsElementAndCanBeDragged)
{
    PlaceBalloon();
    Play("drag 40 30 40 40");
    EXPECT_TRUE(IsRunning());
    Play("press ok\n drag 40 30 40 40");
    Reshape("edge", KOVMathSegment2D{{0, 60}, {100, 60}});
    EXPECT_THAT(Only("balloon").Points("leaders"), ElementsAre(IsAt(20, 60)));
    // The height 90 is the 30 it was placed at, plus 10 from dragging, plus the 50 by which the
    // line rises from 10 to 60. The two undos take back the reshaping and the drag.
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(40, 90));
    EXPECT_TRUE(IsAnnotationAt({40, 90}));
    Play("undo\n undo");
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(40, 30));

    KOVDftModelToolbox::DeleteSpec(user->Find("edge"));
    // Without its element the leader keeps its last end point and is merely no longer attached.
    EXPECT_THAT(Only("balloon").Points("leaders"), ElementsAre(IsAt(20, 10)));
    EXPECT_FALSE(LeaderOf(Only("balloon"))->GetAttachedElement());
}

TEST_F(BalloonTest, TheAnchorSnapsToAHotPointOrToTheGrid)
{
    // The view doubles lengths and turns them by 90 degrees, so its point (x, y) lies at (200 -
    // 2y, 100 + 2x) on the sheet. The click at (200.2, 120.6) is near (10, 0), the middle of the
    // line "side". The one at (157, 163) is (31.5, 21.5) in the view, near no element, and goes to
    // the grid point (30, 20).
    Play("set DraftingOptions SnapToGrid 1\n view detail 200 100 scale 2 angle 90\n line side 0 0 20 0");
    PlaceBalloon({200.2, 120.6}, {180, 120});
    Play("press ok");
    PlaceBalloon({157, 163}, {140, 180});
    Play("press ok");
    const std::vector<Item> balloons = All("balloon");
    EXPECT_THAT(balloons[0].Points("leaders"), ElementsAre(IsAt(10, 0)));
    EXPECT_THAT(balloons[0].Point("at"), IsAt(10, 10));
    EXPECT_THAT(balloons[1].Points("leaders"), ElementsAre(IsAt(30, 20)));
    EXPECT_FALSE(LeaderOf(balloons[1])->GetAttachedElement());
    // Its circle keeps its size on paper.
    EXPECT_TRUE(IsAnnotationAt({175, 120}));
    // The balloon's centre is at (180, 120) on the sheet, so the circle reaches 5 but not 10 from
    // it.
    EXPECT_FALSE(IsAnnotationAt({170, 120}));
}

TEST_F(BalloonTest, OnePlacedOnAnotherStandsBesideIt)
{
    PlaceBalloon();
    Play("press ok");
    // Placed only 5 beside the first balloon, the second is moved to x 50. Dragging the first up
    // by 20 then takes the second along.
    PlaceBalloon({60, 10}, {45, 30});
    Play("press ok\n escape\n drag 40 30 40 50");
    EXPECT_THAT(Points("balloon", "at"), ElementsAre(IsAt(40, 50), IsAt(50, 50)));
}

TEST_F(BalloonTest, AnotherBalloonsLeaderIsNeitherItsAnchorNorItsNeighbour)
{
    PlaceBalloon();
    Play("press ok");
    // The anchor is close to the end of the first balloon's leader, and the place (30, 20) lies on
    // that leader halfway between (20, 10) and (40, 30). The new leader still has to attach to
    // "edge", and the balloon must stay where it was clicked.
    PlaceBalloon({20.3, 10.4}, {30, 20});
    Play("press ok");
    const Item second = All("balloon").back();
    EXPECT_EQ(LeaderOf(second)->GetAttachedElement(), user->Find("edge"));
    EXPECT_THAT(second.Point("at"), IsAt(30, 20));
}

TEST_F(BalloonTest, LockingItsViewHoldsItEvenWhileItIsSelected)
{
    Play("view front 0 0");
    PlaceBalloon({20, 50}, {40, 70});
    Play("press ok\n lock front\n drag 40 70 60 90");
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(40, 70));
    // The drag in the locked view has left no undo entry either.
    EXPECT_THAT(UndoTitles(), ElementsAre("Create balloon"));
}

TEST_F(BalloonTest, UndoGoesBackThroughPlacingAndPicking)
{
    PlaceBalloon();
    // Undo with the panel open takes back the placing and closes the panel; the redo below brings
    // it back, ready for typing.
    Play("undo");
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
    Play("redo\n enter EnterField 5\n undo\n undo");
    EXPECT_THAT(All("balloon"), IsEmpty());
    Play("click 70 10\n click 80 30\n undo\n undo\n escape");
    // After everything is undone and the command left, neither the counter nor the undo list shows
    // any trace of the two attempts.
    EXPECT_EQ(KOV2DBaseBalloonCmd::_icompt, 1);
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(BalloonTest, APickThatMakesNothingWaitsForAnother)
{
    Play("view frozen 200 100\n line far 0 0 50 0\n lock frozen");
    // The first creation of this command fails. After both clicks below the prompt must still be
    // the first one, and only one failed check may have been noted.
    user->Editor().GetEngine().Start(new SiblingBalloonCmd(nullptr, 1));
    const std::string firstPrompt = Prompt();
    Play("click 210 100\n click 30 10");
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    EXPECT_EQ(Prompt(), firstPrompt);
    Play("click 20 10\n click 40 30\n press ok");
    EXPECT_THAT(Only("balloon").Points("leaders"), ElementsAre(IsAt(20, 10)));
}

TEST_F(BalloonTest, ModificationOpensThePanelAndAlsoMovesTheCounter)
{
    PlaceBalloon();
    Play("press ok");
    const auto modify = [&] { user->Editor().GetEngine().Start(new SiblingBalloonCmd(Only("balloon").object.Get())); };
    modify();
    EXPECT_EQ(Field().GetWindow()->GetTitle(), "Balloon Modification");
    // Changes place, text and lettering size in one modification, so that cancel has three things
    // to put back.
    Play("drag 40 30 60 60\n enter EnterField 99\n press Autofit");
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(60, 60));
    Play("press cancel");
    EXPECT_EQ(Shown(), "1");
    EXPECT_THAT(Only("balloon").Point("at"), IsAt(40, 30));
    EXPECT_EQ(Only("balloon").Number("fontSize"), 3.5);

    modify();
    Play("enter EnterField 7\n press ok");
    // Modifying to 7 moves the counter to 8 just as a new balloon would. The cancelled
    // modification before it has left no title in the undo list.
    EXPECT_EQ(KOV2DBaseBalloonCmd::_icompt, 8);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create balloon", "Modify balloon"));
}

} // namespace
