/*
 * Runs the painter command, which gives selected elements the look of a picked one, and checks
 * what is taken over, refused and recorded for undo. Most tests select targets in a script, start
 * the command and click the source, then read the model, the messages and the undo titles. A base
 * fixture draws three lines; the callout and area fill fixtures run its setup first and add their
 * own elements. A helper listens to the views while a script plays, which shows the elements that
 * undo and redo touch.
 */
#include "support/DrawingTest.h"

#include "drawing/AreaFill.h"
#include "drawing/Callout.h"
#include "drawing/Dimension.h"
#include "drawing/DimensionSystem.h"
#include "drawing/DimensionValue.h"
#include "drawing/Leader.h"
#include "drawing/PainterProperties.h"
#include "drawing/Pattern.h"
#include "drawing/Text.h"
#include "visualisation/GeoVisu.h"
#include "visualisation/Painter.h"
#include "visualisation/Viewer.h"

#include <algorithm>
#include <iterator>
#include <map>

using namespace testing;

namespace {

/// Three lines across the main view: a and b to be painted, r the red one whose colour they take.
class PainterTest : public DrawingTest
{
protected:
    // Only r is given a colour, so a and b have none of their own until a test paints them. The
    // derived fixtures call this first and rely on its lines.
    void SetUp() override
    {
        Play(R"(line a 0 0 100 0
                line b 0 20 100 20
                line r 0 50 100 50
                graphic r colour 255 0 0)");
    }

    // Empty when the element has no colour of its own, which is how the tests tell an unpainted
    // element from a painted one.
    std::optional<KOVColor> ColourOf(const std::string& name) const
    {
        return KOVIVisProperties_var(user->Find(name))->GetOwnProperties().color;
    }

    /// The elements that the views are asked to show again while the script plays, in order.
    std::vector<KOVBaseUnknown*> ReloadedBy(std::string_view script,
                                            const std::vector<std::string>& views = {"Main View"})
    {
        std::vector<KOVBaseUnknown*> reloaded;
        // Each callback is kept with the manager it was added to, because it has to be removed
        // from that same one.
        std::vector<std::pair<KOVCallbackManager*, KOVCallback>> callbacks;
        for (const std::string& name : views) {
            const KOVIView_var view = user->FindView(name);
            KOVCallbackManager& events = KOVIModelEvents_var(view)->GetCallbackManager();
            callbacks.emplace_back(
                &events,
                events.AddCallback(
                    view.Get(), KOVModifyReloadVisProperties::ClassName(), [&](KOVNotification* notification, void*) {
                        // The cast holds because the callback is registered under this
                        // notification's class name. GetImpl gives the pointer that the tests
                        // compare with the one of a found element.
                        reloaded.push_back(
                            static_cast<KOVModifyReloadVisProperties*>(notification)->GetElement()->GetImpl());
                    }));
        }
        Play(script);
        // The lambda writes to the local list by reference, so it must be gone before this method
        // returns; a later reload would otherwise write to a dead vector.
        for (const auto& [events, callback] : callbacks)
            events->RemoveCallback(callback);
        return reloaded;
    }
};

const KOVColor red{255, 0, 0};

TEST_F(PainterTest, TheSelectionTakesTheColourOfThePickedElementInOneUndoEntry)
{
    // The click lands on r, which runs along y = 50 from x = 0 to 100.
    Play(R"(select a b
            start KOVDrwPainterCmd
            click 50 50)");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(ColourOf("a"), red);
    EXPECT_EQ(ColourOf("b"), red);
    // One title for two painted elements: a single undo has to take back both.
    EXPECT_THAT(UndoTitles(), ElementsAre("Paint properties"));

    Play("undo");
    EXPECT_EQ(ColourOf("a"), std::nullopt);
    EXPECT_EQ(ColourOf("b"), std::nullopt);
    Play("redo");
    EXPECT_EQ(ColourOf("b"), red);
}

TEST_F(PainterTest, UndoAndRedoHaveThePaintedElementsShownAgainInTheOrderOfPainting)
{
    Play("select a b\n start KOVDrwPainterCmd\n click 50 50");
    // Listening starts after the painting, so the list holds what undo and redo cause and nothing
    // from the command itself.
    const std::vector<KOVBaseUnknown*> reloaded = ReloadedBy("undo\n redo");
    const std::vector<KOVBaseUnknown*> once = {user->Find("a")->GetImpl(), user->Find("b")->GetImpl()};
    std::vector<KOVBaseUnknown*> twice = once;
    // Undo is expected to give a, b and redo a, b again, so undo does not reverse the order. The
    // range comes from the other vector, as a vector must not be given its own elements to insert.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(reloaded, twice);
}

TEST_F(PainterTest, WithoutASelectionTheTargetsArePickedFirst)
{
    Play("start KOVDrwPainterCmd");
    EXPECT_EQ(Prompt(), "Select the elements to change");
    // This hits a at y = 0. One pick is enough for the command to go on to asking for the source.
    Play("click 50 0");
    EXPECT_EQ(Prompt(), "Select the element whose properties they take");
    Play("click 50 50");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(ColourOf("a"), red);
    EXPECT_EQ(ColourOf("b"), std::nullopt);
}

TEST_F(PainterTest, TargetsInALockedViewAreRefusedAndNothingChanges)
{
    // The lines c and d go into the side view. The main view is made active again before the side
    // view is locked, and r is picked there as the source.
    Play(R"(view side 200 100
            line c 0 0 50 0
            line d 0 10 50 10
            activate "Main View"
            lock side
            select c d
            start KOVDrwPainterCmd
            click 50 50)");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVDrwError.ErrorProp"));
    EXPECT_EQ(ColourOf("c"), std::nullopt);
    EXPECT_EQ(ColourOf("d"), std::nullopt);
    // A refusal must not leave an empty entry in the undo list either.
    EXPECT_THAT(UndoTitles(), IsEmpty());

    // With an element of an open view beside them, that one alone is painted and recorded.
    Play("select a c\n start KOVDrwPainterCmd\n click 50 50");
    EXPECT_EQ(ColourOf("a"), red);
    EXPECT_EQ(ColourOf("c"), std::nullopt);
    // Both views are watched, so that c would show up in the list if it had been recorded along
    // with a.
    EXPECT_THAT(ReloadedBy("undo", {"Main View", "side"}), ElementsAre(user->Find("a")->GetImpl()));
}

TEST_F(PainterTest, ALengthPaintsItsTextsAndToleranceOntoARadiusWhichKeepsItsSign)
{
    // The radius starts with a fit as its tolerance, so the numerical one found at the end can
    // only have come from the length.
    Play(R"(circle hole 200 100 15
            dimension length length r at 50 60 before 2x after TYP tolerance 0.1 -0.1
            dimension radius radius hole at 220 110 fit H7
            select radius
            start KOVDrwPainterCmd)");
    // The value's place is asked of the model, because the click has to hit the text itself and
    // the script gives no coordinates for it.
    const KOVMathPoint2D value = KOVIDrwDimDimension_var(user->Find("length"))->GetValuePosition();
    Play("click " + std::to_string(value.x) + " " + std::to_string(value.y));
    EXPECT_FALSE(IsRunning());
    // The texts before and after and the tolerance come from the length; the R and the 15 are the
    // radius's own, from its circle. The measured value of the length, 100, must not follow.
    EXPECT_EQ(Named("radius").Text("text"), "2x R15 ±0.1 TYP");
    const std::optional<KOVDimTolerance> tolerance = KOVIDrwDimValueComponent_var(user->Find("radius"))->GetTolerance();
    // An assertion that ends the test, since the lines below read through the optional.
    ASSERT_TRUE(tolerance);
    EXPECT_EQ(KOVDrwPropertiesServices::GetToleranceTypeFromLabel(tolerance->label), KOVDimToleranceType::Numerical);
    EXPECT_DOUBLE_EQ(tolerance->upper, 0.1);
    EXPECT_DOUBLE_EQ(tolerance->lower, -0.1);
}

TEST_F(PainterTest, ADimensionPaintedOntoAChainPaintsEachOfItsDimensions)
{
    Play(R"(point p 0 -40
            point q 30 -40
            point s 70 -40
            dimension-system chain chained p q s at 0 -50
            dimension length length r at 50 60 before 2x
            select chain
            start KOVDrwPainterCmd)");
    const KOVMathPoint2D value = KOVIDrwDimDimension_var(user->Find("length"))->GetValuePosition();
    Play("click " + std::to_string(value.x) + " " + std::to_string(value.y));
    EXPECT_THAT(Texts("dimension", "before"), Each(Eq("2x")));
    // The matcher above is also content with an empty list, so the count matters: two dimensions
    // between the three points of the chain, and the length that gave the text.
    EXPECT_EQ(Texts("dimension", "before").size(), 3U);
}

// A pick finds a system's dimension before the system, so a system gives its properties when a caller hands it the
// targets.
TEST_F(PainterTest, AStackedSystemGivesItsSettingsToStacksAndItsBaseDimensionsLookToEveryTarget)
{
    Play(R"(point p 0 -40
            point q 30 -40
            point s 70 -40
            point t 0 -120
            point u 30 -120
            point v 70 -120
            dimension-system source stacked p q s at 0 -60 before 3x
            dimension-system stack stacked t u v at 0 -140
            dimension-system chain chained t u v at 0 -100)");
    // The targets are handed over directly instead of through the command, as path elements like
    // those of a selection.
    KOVSO targets;
    user->Declare([&] {
        // Keeping the spacing is a setting of stacked systems, so it is checked on the stack
        // alone, while the text before the value is checked on both targets.
        KOVIDrwStackedDimSystem_var(user->Find("source"))->SetKeepsSpacing(false);
        for (const char* system : {"stack", "chain"})
            targets.AddElement(KOVMake<KOVPathElement>(user->Find(system)));
        EXPECT_EQ(KOVIDrwPainterProperties_var(user->Find("source"))->ApplyPropertiesTo(&targets), S_OK);
    });
    // Neither system was dropped from the set: the chain is a valid target although it is not
    // stacked.
    EXPECT_EQ(targets.GetSize(), 2);
    EXPECT_FALSE(KOVIDrwStackedDimSystem_var(user->Find("stack"))->KeepsSpacing());
    for (const char* system : {"stack", "chain"}) {
        for (const KOVIDrwDimDimension_var& member : KOVIDrwDimSystem_var(user->Find(system))->GetDimensions())
            EXPECT_EQ(KOVIDrwDimValueComponent_var(member)->GetTexts().before, "3x") << system;
    }
}

TEST_F(PainterTest, ALeaderEndingInADotMakesEveryLeaderOfTheTargetEndSo)
{
    // A new leader takes its end symbol from the standard in force when it is made. The standard
    // is therefore changed between the two runs of the command: the source's leader ends in a dot,
    // and the two of the note in open arrows.
    Play(R"(text source 150 100 "Source"
            text note 150 50 "Note"
            set DraftingStandard Style.Text.Default.Leader.Symbol Dot
            start KOVLeaderAddCmd
            click 155 98
            click 250 120
            escape
            escape
            set DraftingStandard Style.Text.Default.Leader.Symbol OpenArrow
            start KOVLeaderAddCmd
            click 155 48
            click 250 60
            click 250 20
            escape)");
    ASSERT_EQ(KOVIDrwEltWithLeader_var(user->Find("source"))->GetLeader(1)->GetSymbolType(), KOVDrwSymbolType::Dot);
    const KOVIDrwEltWithLeader_var note = user->Find("note");
    // Leaders are numbered from 1, and this count has to hold before number 2 is asked for.
    ASSERT_EQ(note->GetNbLeader(), 2);
    ASSERT_EQ(note->GetLeader(2)->GetSymbolType(), KOVDrwSymbolType::OpenArrow);
    Play("select note\n start KOVDrwPainterCmd\n click 155 98");
    EXPECT_FALSE(IsRunning());
    // Painting changes the leaders that are there; it must not add the source's leader to them or
    // cut their number down to the source's one.
    ASSERT_EQ(note->GetNbLeader(), 2);
    EXPECT_EQ(note->GetLeader(1)->GetSymbolType(), KOVDrwSymbolType::Dot);
    EXPECT_EQ(note->GetLeader(2)->GetSymbolType(), KOVDrwSymbolType::Dot);
}

/// Two callouts above the lines: the source, drawn otherwise than by default, and a target that is not.
class CalloutPainterTest : public PainterTest
{
protected:
    // The base setup has to run first, since the lines it draws serve the tests here as well, for
    // example as a target that is not a callout.
    void SetUp() override
    {
        PainterTest::SetUp();
        Play(R"(callout source 40 90 Bore "H7 through"
                callout target 140 90 Weld "See note 3"
                graphic source colour 0 0 255)");
        // Changes made in this way leave no undo entry, which a test below relies on when it
        // expects the title of the painting alone.
        user->Declare([&] {
            const KOVIAnnCalloutProperties_var source = user->Find("source");
            ASSERT_EQ(source->SetFrameShape(static_cast<int>(KOVAnnCalloutFrame::Oval)), S_OK);
            source->SetFillColour(255, 255, 200);
            source->SetFrameLineType(static_cast<int>(KOVLineType::Dashed));
            source->SetFrameThickness(KOVThickness::Thick);
            // With the divider hidden and an oval frame, the source has neither a divider
            // thickness nor a corner radius to give.
            source->SetDividerShown(false);
            source->SetSideMargin(3);
            source->SetLineMargin(2);
            source->SetTextAlignment(static_cast<int>(KOVAnnCalloutAlignment::Left));
            source->SetTailSide(static_cast<int>(KOVAnnCalloutTail::Right));
            source->SetTailEnd(static_cast<int>(KOVDrwSymbolType::Dot));
            source->SetTailLength(10);
            source->SetTailWidth(4);
            const KOVIDrwTextProperties_var title = Text("source", 1);
            title->SetFontSize(5);
            // The target's own divider, and corner radius, which the source does not use and so can't give.
            const KOVIAnnCalloutProperties_var target = user->Find("target");
            target->SetDividerThickness(KOVThickness::Medium);
            target->SetCornerRadius(4);
        });
    }

    // Number 1 gives the first text and any other number the second.
    KOVIDrwTextProperties_var Text(const std::string& callout, int number) const
    {
        KOVBaseUnknown_var first;
        KOVBaseUnknown_var second;
        // Not an assertion that returns, because such a one can't be used in a function with a
        // result.
        EXPECT_EQ(KOVIAnnCallout_var(user->Find(callout))->GetTexts(first, second), S_OK);
        return number == 1 ? first : second;
    }

    /// Its settings and font sizes as the report gives them, by name.
    std::map<std::string, std::string> Settings(const std::string& callout) const
    {
        std::map<std::string, std::string> settings;
        for (const auto& [name, value] : KOVIDescribed_var(user->Find(callout))->Describe().fields) {
            // Left out is what belongs to one callout or to the selection and so differs without
            // any fault. The colour is not compared here either; the tests read it with ColourOf.
            if (name != "at" && name != "texts" && name != "colour" && name != "name" && name != "selected")
                settings[name] = Flat(value);
        }
        return settings;
    }

    // Turns a value into text so that settings of different kinds fit into one map and can be
    // compared. Lists are flattened item by item with a space after each: the ints 1, 2 and 3 give
    // "1 2 3 ". The type has to match exactly, so a double 4 becomes "4.000000" and an int 4
    // becomes "4". A kind without a branch here gives "?", so a new kind needs its own branch for
    // its values to be told apart.
    static std::string Flat(const KOVDescribedValue& value)
    {
        if (const auto* list = std::get_if<KOVDescribedValue::List>(&value.value)) {
            std::string items;
            for (const KOVDescribedValue& item : *list)
                items += Flat(item) + " ";
            return items;
        }
        if (const auto* number = std::get_if<double>(&value.value))
            return std::to_string(*number);
        if (const auto* number = std::get_if<int>(&value.value))
            return std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&value.value))
            return *flag ? "true" : "false";
        return "?";
    }
};

TEST_F(CalloutPainterTest, TheCalloutsSettingsAndLetteringFollowAndOtherElementsAreDropped)
{
    // The line a is selected too, to show that an element which can't take a callout's settings
    // doesn't stop the others from being painted.
    Play(R"(select target a
            start KOVDrwPainterCmd
            click 40 90)");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Paint properties"));
    const KOVIAnnCalloutProperties_var target = user->Find("target");
    // The starting values differ from those expected below, so a getter that left its argument
    // alone would be noticed.
    int shape = 0;
    int side = 0;
    int symbol = 0;
    bool divider = true;
    double length = 0;
    EXPECT_EQ(target->GetFrameShape(shape), S_OK);
    EXPECT_EQ(shape, static_cast<int>(KOVAnnCalloutFrame::Oval));
    EXPECT_EQ(target->GetDividerShown(divider), S_OK);
    EXPECT_FALSE(divider);
    EXPECT_EQ(target->GetTailSide(side), S_OK);
    EXPECT_EQ(side, static_cast<int>(KOVAnnCalloutTail::Right));
    EXPECT_EQ(target->GetTailEnd(symbol), S_OK);
    EXPECT_EQ(symbol, static_cast<int>(KOVDrwSymbolType::Dot));
    EXPECT_EQ(target->GetTailLength(length), S_OK);
    EXPECT_EQ(length, 10);

    // Every setting that the source could give; the divider's thickness and the corner radius stay the target's.
    std::map<std::string, std::string> expected = Settings("source");
    expected["dividerThickness"] = Flat(KOVThickness::Medium);
    // Written as 4.0 because the text has to be that of a double, "4.000000"; an int would give
    // "4".
    expected["cornerRadius"] = Flat(4.0);
    EXPECT_EQ(Settings("target"), expected);
    EXPECT_EQ(Text("target", 1)->GetFontSize(), 5);
    // The look is taken over, but not the words.
    EXPECT_EQ(KOVIAnnCallout_var(user->Find("target"))->GetText(1), "Weld");
    EXPECT_EQ(ColourOf("target"), (KOVColor{0, 0, 255}));
    EXPECT_EQ(ColourOf("a"), std::nullopt);

    // Only the callout was recorded: undo shows it alone again.
    const std::vector<KOVBaseUnknown*> reloaded = ReloadedBy("undo");
    EXPECT_THAT(reloaded, ElementsAre(user->Find("target")->GetImpl()));
    // The same interface is read again after undo, and must give the frame and font size from
    // before the painting.
    EXPECT_EQ(target->GetFrameShape(shape), S_OK);
    EXPECT_EQ(shape, static_cast<int>(KOVAnnCalloutFrame::Rectangle));
    EXPECT_EQ(Text("target", 1)->GetFontSize(), 3.5);
}

// A setter refuses a bad value with an error code and leaves the callout as it was. A getter fails
// while the setting has no use, but the stored value is kept for when it has one again.
TEST_F(CalloutPainterTest, SettingsOutOfRangeAreRefusedAndUnusedOnesCantBeRead)
{
    const KOVIAnnCalloutProperties_var target = user->Find("target");
    const std::map<std::string, std::string> before = Settings("target");
    EXPECT_EQ(target->SetFrameShape(3), E_INVALIDARG);
    // Only the middle channel is out of range, one above 255; the whole colour has to be refused.
    EXPECT_EQ(target->SetFillColour(0, 256, 0), E_INVALIDARG);
    EXPECT_EQ(target->SetFrameThickness(0), E_INVALIDARG);
    EXPECT_EQ(target->SetTailLength(-1), E_INVALIDARG);
    // A symbol type that exists but is not accepted as the end of a tail.
    EXPECT_EQ(target->SetTailEnd(static_cast<int>(KOVDrwSymbolType::TargetJoint)), E_INVALIDARG);
    // All settings are compared at once, which also catches a setter that changed something before
    // it refused.
    EXPECT_EQ(Settings("target"), before);

    double radius = 0;
    // The frame is still a rectangle, which has no corner radius to read. After the change to a
    // rounded frame, the 4 from the setup comes out.
    EXPECT_EQ(target->GetCornerRadius(radius), E_FAIL);
    target->SetFrameShape(static_cast<int>(KOVAnnCalloutFrame::Rounded));
    EXPECT_EQ(target->GetCornerRadius(radius), S_OK);
    EXPECT_EQ(radius, 4);
    target->SetTailSide(static_cast<int>(KOVAnnCalloutTail::None));
    double width = 0;
    // Without a tail its width can't be read, just as with the radius.
    EXPECT_EQ(target->GetTailWidth(width), E_FAIL);
}

TEST_F(CalloutPainterTest, ASelectedCalloutShowsItsLinesAndLettersHighlightedOverItsOwnFill)
{
    Play(R"(graphic target line-type 3 thickness 4
            select target)");
    // Stands in for the screen and notes the pen of each curve, fill and text, without the shapes.
    // Symbols and images are ignored, as nothing below asks about them.
    struct Pens : KOVRepPainter
    {
        void DrawCurve(const KOVMathCurve2D&, const KOVPen& pen) override { lines.push_back(pen); }
        void DrawSymbol(KOVMathPoint2D, KOVSymbol, double, const KOVPen&) override {}
        void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>&, const KOVPen& pen) override
        {
            fills.push_back(pen);
        }
        void DrawText(const KOVTextShape&, const KOVPen& pen) override { texts.push_back(pen); }
        void DrawImage(const KOVEncodedImage&, const KOVMathTransformation2D&, const KOVPen&) override {}
        std::vector<KOVPen> lines;
        std::vector<KOVPen> fills;
        std::vector<KOVPen> texts;
    } pens;
    // The whole drawing is painted, not just the selected callout, so the lists also hold the pens
    // of the lines and of the source.
    user->Editor().GetViewer().Draw(pens);

    // Both callouts' fills in their own colours (and the source's dot), so that the highlighted texts stay legible.
    std::vector<KOVColor> fills;
    for (const KOVPen& fill : pens.fills) {
        // No fill may be highlighted, not even the one of the selected callout.
        EXPECT_FALSE(fill.highlighted);
        fills.push_back(fill.color);
    }
    // A superset, since other fills may be drawn besides. The first colour was set on the source;
    // the second is the target's, which was given none in the setup.
    EXPECT_THAT(fills, IsSupersetOf({KOVColor{255, 255, 200}, KOVColor{255, 255, 255}}));
    // The two texts of the target; those of the source are not selected.
    EXPECT_EQ(std::ranges::count_if(pens.texts, &KOVPen::highlighted), 2);
    // The frame and its divider in the line type and thickness chosen for the callout.
    std::vector<KOVPen> highlighted;
    std::ranges::copy_if(pens.lines, std::back_inserter(highlighted), &KOVPen::highlighted);
    // A lower limit is needed, because the loop below would pass without checking anything if no
    // line were highlighted.
    EXPECT_GE(highlighted.size(), 5u);
    for (const KOVPen& line : highlighted) {
        EXPECT_EQ(line.lineType, KOVLineType::Dashed);
        EXPECT_EQ(line.thickness, KOVThickness::ExtraThick);
    }
}

/// A dotted fill and two hatched ones, in the main view below the lines.
class AreaFillPainterTest : public PainterTest
{
protected:
    // The dotting is chosen before the command starts, so the fill made by clicking inside the box
    // gets it. The other two are separate squares made by the script, to the right of the box.
    void SetUp() override
    {
        PainterTest::SetUp();
        Play(R"(polyline box 0 -100 40 -100 40 -60 0 -60 closed
                pattern dotting
                start KOVAreaFillCreationCmd
                click 20 -80
                escape
                escape
                fill first 60 -100 100 -100 100 -60 60 -60
                fill second 120 -100 160 -100 160 -60 120 -60)");
        dots = All("areaFill").front().object;
        // Makes sure that the first fill in the list is the dotted one, since the tests use it as
        // their source.
        ASSERT_EQ(dots->GetPattern()->GetKind(), KOVDrwPatternKind::Dotting);
    }

    KOVIDrwPattern_var PatternOf(const std::string& name) const
    {
        return KOVIDrwAreaFill_var(user->Find(name))->GetPattern();
    }

    /// Made with the area fill command, the dotting chosen.
    KOVIDrwAreaFill_var dots;
};

TEST_F(AreaFillPainterTest, EachFillGetsAPatternOfItsOwnAndOtherElementsAreDropped)
{
    // The click falls in the middle of the box, on the dotted fill.
    Play(R"(select first second a
            start KOVDrwPainterCmd
            click 20 -80)");
    EXPECT_FALSE(IsRunning());
    for (const char* fill : {"first", "second"}) {
        EXPECT_EQ(PatternOf(fill)->GetKind(), KOVDrwPatternKind::Dotting) << fill;
        // The kind agrees but the pattern must not be the source's own, or the fills would share
        // one.
        EXPECT_FALSE(PatternOf(fill)->IsEqual(dots->GetPattern().Get())) << fill;
    }
    // Nor may the two targets share a pattern with each other.
    EXPECT_FALSE(PatternOf("first")->IsEqual(PatternOf("second").Get()));
    EXPECT_EQ(ColourOf("a"), std::nullopt);

    // The line was not recorded: undo shows the two fills again, and it not.
    EXPECT_THAT(ReloadedBy("undo"), ElementsAre(user->Find("first")->GetImpl(), user->Find("second")->GetImpl()));
    // Undo gives back the hatching that the fill had before, and not just a reload.
    EXPECT_EQ(PatternOf("first")->GetKind(), KOVDrwPatternKind::Hatching);
}

TEST_F(AreaFillPainterTest, NothingButFillsIsRefused)
{
    // Lines can't take a pattern. With no fill among the targets the command has nothing to paint
    // and reports an error, where the test before silently dropped the line.
    Play(R"(select a b
            start KOVDrwPainterCmd
            click 20 -80)");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVDrwError.ErrorProp"));
    // This entry comes from the setup; the refused painting adds none.
    EXPECT_THAT(UndoTitles(), ElementsAre("Create area fill"));
}

} // namespace
