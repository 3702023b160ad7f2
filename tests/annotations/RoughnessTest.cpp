/*
 * Plays picks, panel entries and undo steps against the roughness command and compares the stored
 * symbol with what the panel's controls show. SetUp draws a line and a circle to pick, and
 * PlaceInFreeSpace leaves the panel open, so the entries that follow act on the new symbol until
 * ok, cancel, close, escape or another click ends the run. Values confirmed with ok carry over to
 * the next placing, so the order of runs within a test matters. A small subclass of the base
 * command exposes its conversion of projecting modes without any gesture.
 */
#include "KOV2DBaseRoughCmd.h"
#include "KOVDftRoughDialog.h"
#include "dialog/Lists.h"
#include "dialog/User.h"
#include "frame/Undo.h"
#include "support/DrawingTest.h"
#include "system/Settings.h"

using namespace testing;

namespace {

/// A drawing with the line "edge" from (100, 0) at 30 degrees, and the circle "bore" round (100, 50).
class RoughnessTest : public DrawingTest
{
protected:
    // The rise of 23.094 is 40 times the tangent of 30 degrees, which gives the line its
    // direction.
    void SetUp() override { Play("line edge 100 0 140 23.094\n circle bore 100 50 10"); }

    /// Of the only roughness symbol, range 1 first.
    std::vector<std::string> RoughTexts() const
    {
        const Item roughness = Only("roughness");
        std::vector<std::string> texts;
        for (const KOVDescribedValue& text : std::get<KOVDescribedValue::List>(roughness.Field("texts").value))
            texts.push_back(std::get<KOVUnicodeString>(text.value));
        return texts;
    }
    // Text ranges are numbered from 1 and the vector from 0, hence the subtraction.
    std::string Max() const { return RoughTexts()[static_cast<int>(DftRoughnessText::Max) - 1]; }

    template <class Control>
    static Control& Find(const std::string& name)
    {
        auto* control = KOVSysDynamicCast<Control>(KOVDlgUser::Find(name));
        // A missing control and one of another type both end here, so callers can use the
        // reference without a check.
        if (!control)
            throw std::runtime_error("no control " + name);
        return *control;
    }

    /// Leaves the panel open.
    void PlaceInFreeSpace() { Play("start KOVDftRoughCmd\n click 25 15"); }
};

TEST_F(RoughnessTest, AClickInFreeSpacePlacesAnUnlinkedSymbolThatThePanelFills)
{
    PlaceInFreeSpace();
    EXPECT_THAT(Only("roughness").Point("at"), IsAt(25, 15));
    EXPECT_TRUE(Only("roughness").selected);
    // The prefix lands in the field that was filled last, at its caret behind "3.2", which makes
    // "3.2Rz".
    Play("enter editorRough_Max 3.2\n enter cmbPrfix Rz\n press ibxContact4");
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetText(), "3.2Rz");
    Play("press ok");

    EXPECT_FALSE(IsRunning());
    const Item roughness = Only("roughness");
    EXPECT_EQ(Max(), "3.2Rz");
    EXPECT_TRUE(roughness.Flag("allAround"));
    EXPECT_FALSE(roughness.Flag("specificationLine"));
    EXPECT_FALSE(roughness.Has("link"));
    EXPECT_FALSE(roughness.Has("angle"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create roughness symbol"));

    Play("double-click 25 15");
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetText(), "3.2Rz");
    // Selection counts from 0, so the fourth contact button reads as 3.
    EXPECT_EQ(Find<KOVDlgIconBox>("ibxContact").GetSelect(), 3);
    // The mode is written to the symbol as soon as its button is pressed, so cancel has to put the
    // old one back, and it leaves no undo title.
    Play("press ibxModeo\n press cancel");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Only("roughness").Number("layMode"), 0);
    EXPECT_EQ(Max(), "3.2Rz");
    EXPECT_THAT(UndoTitles(), ElementsAre("Create roughness symbol"));

    Play("double-click 25 15\n enter editorRough_Max 6.3\n press ok");
    EXPECT_EQ(Max(), "6.3");
    EXPECT_THAT(UndoTitles(), ElementsAre("Create roughness symbol", "Modify roughness symbol"));
    // The edit is a step of its own: one undo returns the text and leaves the symbol in place.
    Play("undo");
    EXPECT_EQ(Max(), "3.2Rz");
}

TEST_F(RoughnessTest, CancelAndClosingTakeTheSymbolBackWhereEscapeKeepsIt)
{
    for (const char* ending : {"press cancel", "press close"}) {
        PlaceInFreeSpace();
        Play(ending);
        EXPECT_FALSE(IsRunning()) << ending;
        EXPECT_TRUE(All("roughness").empty()) << ending;
    }
    PlaceInFreeSpace();
    Play("enter editorRough_Min 0.8\n escape");
    // Read before the second placing, because RoughTexts expects a single roughness symbol.
    EXPECT_EQ(RoughTexts()[static_cast<int>(DftRoughnessText::Min) - 1], "0.8");
    PlaceInFreeSpace();
    // A click elsewhere ends the run as escape does and keeps the symbol, so two remain.
    Play("click 200 200");
    EXPECT_EQ(All("roughness").size(), 2u);
}

TEST_F(RoughnessTest, EveryControlWritesTheSymbolAtOnce)
{
    PlaceInFreeSpace();
    Play("press ibxModeo\n press ibxType2\n press btnInvert\n press ibxContact2");
    Play("enter editorRough_ProductionMethod milled");
    // No ok has been pressed yet: the values below are those written while the panel is still
    // open.
    const Item roughness = Only("roughness");
    EXPECT_EQ(roughness.Number("layMode"), 2);
    // The second type button stores 1, since types count from 0.
    EXPECT_EQ(roughness.Number("type"), 1);
    EXPECT_TRUE(roughness.Flag("inverted"));
    EXPECT_TRUE(roughness.Flag("allAround"));
    EXPECT_TRUE(roughness.Flag("specificationLine"));
    EXPECT_EQ(RoughTexts()[static_cast<int>(DftRoughnessText::ProductionMethod) - 1], "milled");
    Play("press btnInvert");
    EXPECT_FALSE(Only("roughness").Flag("inverted"));
}

TEST_F(RoughnessTest, TheStandardsInequalitiesAreStoredByName)
{
    PlaceInFreeSpace();
    // Before any field has had the focus, a sign or a prefix goes nowhere.
    Play("enter ibxIneqality \"<LOWEROREQUAL>\"\n enter cmbPrfix Ra");
    EXPECT_EQ(Max(), "");
    // The escape takes exactly four hex digits, so this is the sign followed by "3.2".
    Play("enter editorRough_Max \"\u22643.2\"");
    EXPECT_EQ(Max(), "<LOWEROREQUAL>3.2");
    Play("enter ibxIneqality \"<GREATEROREQUAL>\"");
    // The field shows signs while the symbol stores names, so the same text has two spellings, and
    // the second sign goes in behind the first entry.
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetText(), "\u22643.2\u2265");
    EXPECT_EQ(Max(), "<LOWEROREQUAL>3.2<GREATEROREQUAL>");
}

TEST_F(RoughnessTest, APrefixGoesAtTheCaretOfTheLastTextGiven)
{
    PlaceInFreeSpace();
    Play("enter editorRough_Max 3.2");
    // The caret past the end of the last text is brought back to it.
    KOVDlgUser::SelectText("editorRough_Max", 0, 0);
    Play("enter cmbPrfix Rz");
    EXPECT_EQ(Max(), "Rz3.2");
    // The caret moves behind what was inserted: from 0 past the two letters of "Rz" to 2.
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetSelection().end, 2);
}

TEST_F(RoughnessTest, OnALineItFollowsTheLinesPlaceAndDirection)
{
    // The point lies on the edge: 20 to the right of its start, it is 20 times the tangent of 30
    // degrees up, or 11.547.
    Play("start KOVDftRoughCmd\n click 120 11.547\n press ok");
    const Item roughness = Only("roughness");
    // The line's coordinates are rounded to three decimals, so its angle is 30 degrees only within
    // a small tolerance.
    EXPECT_NEAR(roughness.Number("angle"), 30, 1e-3);
    EXPECT_EQ(roughness.Text("link"), "rigid");
    EXPECT_EQ(roughness.Text("orientedBy"), "edge");
    EXPECT_THAT(roughness.Point("at"), IsAt(120, 11.547, 1e-3));
}

TEST_F(RoughnessTest, OnACurveThatCantTurnItTheTangentDoesFoldedUpright)
{
    // At the top of the circle its tangent points left, at its right side up and at its left side down.
    const std::pair<KOVMathPoint2D, double> cases[] = {{{100, 60}, 0}, {{110, 50}, 90}, {{90, 50}, 90}};
    // The left side's tangent points down at 270 degrees and is folded to 90, just as the top's
    // 180 becomes 0.
    for (const auto& [point, angle] : cases) {
        Play("start KOVDftRoughCmd\n click " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n press ok");
        // Symbols from earlier passes stay in the drawing, so the newest is taken from the back.
        const Item roughness = All("roughness").back();
        // A symbol without an angle counts as lying at 0 degrees.
        EXPECT_NEAR(roughness.Has("angle") ? roughness.Number("angle") : 0, angle, 1e-6);
        EXPECT_FALSE(roughness.Has("orientedBy"));
        EXPECT_EQ(roughness.Text("link"), "rigid");
    }
}

TEST_F(RoughnessTest, TheStandardChoosesThePrefixesAndTheFieldsShown)
{
    PlaceInFreeSpace();
    EXPECT_THAT(Find<KOVDlgCombo>("cmbPrfix").GetLines(), ElementsAre("Rt", "Rmax", "Rp", "Ra", "Rz", "(Tp)c"));
    EXPECT_FALSE(Find<KOVDlgEditor>("editorRough_CutOff").GetVisibility());
    EXPECT_FALSE(Find<KOVDlgEditor>("editorRough_OtherRequirement").GetVisibility());
    EXPECT_TRUE(Find<KOVDlgEditor>("editorRough_Max").GetVisibility());
    Play("escape");

    // The standard changes between two runs, and the panel opened afterwards shows the longer
    // prefix list and the cut-off field.
    Play("set DraftingStandard Name JIS\n set DraftingStandard Annotation.Roughness.Layout.CutOff Authorized");
    PlaceInFreeSpace();
    const std::vector<KOVUnicodeString>& prefixes = Find<KOVDlgCombo>("cmbPrfix").GetLines();
    EXPECT_EQ(prefixes.size(), 15u);
    EXPECT_EQ(prefixes.back(), "Rzjis");
    EXPECT_TRUE(Find<KOVDlgEditor>("editorRough_CutOff").GetVisibility());
    // Redoing the placing gives the panel its symbol again, without a second list.
    Play("undo\n redo");
    EXPECT_EQ(Find<KOVDlgCombo>("cmbPrfix").GetLineCount(), 15);
}

TEST_F(RoughnessTest, OkKeepsThePanelsValuesForTheNextSymbolAndCancelDoesNot)
{
    PlaceInFreeSpace();
    Play("enter editorRough_Max 6.3\n press ibxModeX\n press ok");
    PlaceInFreeSpace();
    // Nothing has been pressed in this second panel, so the mode 3 comes from the first symbol's
    // ok.
    EXPECT_EQ(All("roughness").back().Number("layMode"), 3);
    Play("enter editorRough_Max 1.6\n press cancel");
    PlaceInFreeSpace();
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetText(), "6.3");
    Play("press ok");
    // Three symbols were placed and the cancelled one was taken back.
    EXPECT_EQ(All("roughness").size(), 2u);
}

TEST_F(RoughnessTest, InAnEditTheSymbolShowsWhatItHasEvenWhereTheLayoutLeavesNoRoom)
{
    Play("set DraftingStandard Annotation.Roughness.Layout.Max \"Not Authorized\"");
    PlaceInFreeSpace();
    EXPECT_FALSE(Find<KOVDlgEditor>("editorRough_Max").GetVisibility());
    Play("press ok");
    // The type, the lay mode and the text are set on the object itself, since the panel hides the
    // field for this text. The text is replaced between BeginEdit and EndEdit.
    KOVTransaction::Run([&] {
        const KOVIDftRough_var roughness = All("roughness").front().object;
        KOVIDftRoughModel_var(roughness)->SetType(0, 3);
        roughness->SetLayMode(5);
        KOVBaseUnknown_var range;
        roughness->GetTextRange(DftRoughnessText::Max, range);
        const KOVIDftTextRangeEditor_var max = range;
        max->BeginEdit();
        max->ReplaceAll("25");
        max->EndEdit();
        KOVUndoRequest::Record("Older type");
    });

    Play("double-click 25 15");
    EXPECT_TRUE(Find<KOVDlgEditor>("editorRough_Max").GetVisibility());
    EXPECT_EQ(Find<KOVDlgEditor>("editorRough_Max").GetText(), "25");
    // Type 3 needs a fourth button, which the box gains for this symbol.
    EXPECT_EQ(Find<KOVDlgIconBox>("ibxType").GetChildCount(), 4);
    EXPECT_EQ(Find<KOVDlgIconBox>("ibxType").GetSelect(), 3);
    EXPECT_EQ(Find<KOVDlgIconBox>("ibxMode").GetSelect(), 5);
    // Cut-off has no text here, so the layout still hides it, unlike the maximum above.
    EXPECT_FALSE(Find<KOVDlgEditor>("editorRough_CutOff").GetVisibility());
    // Closing the panel leaves the box, and so what it remembers, off the button that only this symbol has.
    Play("press ok");
    // The default of -1 tells a setting that was never written from a remembered 0.
    EXPECT_EQ(KOVReadSetting("DraftingSession", "RoughDialog.ibxType", -1), 0);
    EXPECT_EQ(Only("roughness").Number("type"), 3);
}

/// Shows what the roughness command stores of a pick's projecting mode.
class ProjectingModeProbe : public KOV2DBaseRoughCmd
{
public:
    ProjectingModeProbe() : KOV2DBaseRoughCmd("ProjectingModeProbe", nullptr, Cmd2DBaseMode::Creation) {}

    int Store(int pickMode)
    {
        // The result is read from the member that this call sets, so a refused mode shows up as
        // the value stored before.
        ProcessAssocMode(KOVAssProjectingMode(pickMode));
        return static_cast<int>(_projectingMode);
    }

private:
    KOVResult CreateSelectionAgent() override { return E_FAIL; }
};

TEST_F(RoughnessTest, APicksProjectingModeIsStoredAsTheSymbolFollowsIt)
{
    KOVTransaction::Run([&] {
        KOVOwned<ProjectingModeProbe> probe = new ProjectingModeProbe;
        // Modes 0 to 2 all become 0, 5 joins 6 and 8 joins 3, while the others keep their number.
        const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 3}, {4, 4}, {5, 6}, {6, 6}, {7, 7}, {8, 3}};
        for (const auto& [pick, stored] : cases)
            EXPECT_EQ(probe->Store(pick), stored) << pick;
        // A known value goes in first, so that the unsupported 9 and -1 can be seen to leave it
        // alone.
        probe->Store(4);
        EXPECT_EQ(probe->Store(9), 4);
        EXPECT_EQ(probe->Store(-1), 4);
    });
    // Two unsupported modes give two failed checks, which are expected and taken here.
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Not yet supported"), HasSubstr("Not yet supported")));
}

TEST_F(RoughnessTest, AnOldSymbolIsRemadeAsACurrentOneWhenEdited)
{
    Play("old roughness r 60 60 12.5");
    EXPECT_TRUE(Only("roughness").Flag("old"));
    Play("double-click 60 60");
    // The symbol is already remade when the panel opens, before ok, and keeps its place and text.
    EXPECT_FALSE(Only("roughness").Has("old"));
    EXPECT_THAT(Only("roughness").Point("at"), IsAt(60, 60));
    EXPECT_EQ(Max(), "12.5");
    Play("press ok");
    EXPECT_FALSE(Only("roughness").Has("old"));
}

} // namespace
