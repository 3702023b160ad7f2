/*
 * Checks what happens when an existing annotation is edited: plain texts in a panel, balloons and
 * datum targets through their commands, old annotations that are remade as current ones, and links
 * that are made rigid or free. Gestures go in as script lines through Play, and results are read
 * back from the drawing's items, the undo titles and the report of the whole drawing. The fixtures
 * draw the shared elements in SetUp, so the coordinates clicked in the tests refer to those
 * places. Several tests look at the drawing while the panel is still open, because edits reach the
 * text before ok is pressed.
 */
#include "AnnotationTest.h"

#include "KOVTextDialogWindow.h"
#include "dialog/User.h"
#include "drawing/Defaults.h"
#include "drawing/EngineeringSymbols.h"
#include "drawing/SimpleText.h"
#include "drawing/TextProperties.h"

using namespace testing;

namespace {

/// A double click on an annotation, with the text "note" of two lines at (50, 50).
class AnnotationEditTest : public AnnotationTest
{
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        // "\n" ends a line of the script, while "\\n" reaches the script as a backslash and an n
        // and becomes a line break inside the text.
        Play("set DraftingOptions DrwBalloonAssoc 0\n text note 50 50 \"AB\\nCD\"");
    }

    std::string Note() const { return Only("text").Text("text"); }
    // Looks the field up anew on each call and dereferences it, so call it only while a panel with
    // that field is open.
    static KOVDlgEditor& Field() { return *KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField")); }
    static KOVIDrwSimpleText_var SimpleText(const Item& item) { return item.object; }
};

TEST_F(AnnotationEditTest, APlainTextIsEditedLineByLineAndCancelPutsItsLinesBack)
{
    Play("double-click 51 49");
    EXPECT_EQ(Field().GetText(), "AB\nCD");
    Play("enter EnterField \"AB\\nCD\\nEF\"");
    // Counted before ok is pressed: the third line is already in the text, not just in the field.
    EXPECT_EQ(SimpleText(Only("text"))->GetSubTextCount(), 3);
    Play("press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Note(), "AB\nCD\nEF");
    EXPECT_THAT(UndoTitles(), ElementsAre("Modify text"));

    Play("double-click 51 49");
    // "\r\n" and "\n" each count as one break, so the first case gives four lines. The last has
    // two breaks and nothing else, and still makes three lines, all of them empty.
    for (const auto& [typed, lines] : {std::pair{"X\r\nY\r\nZ\nW", "X\nY\nZ\nW"}, {"one", "one"}, {"\n\n", "\n\n"}}) {
        Field().SetText(typed);
        EXPECT_EQ(Note(), lines);
        EXPECT_EQ(SimpleText(Only("text"))->GetSubTextCount(), std::ranges::count(std::string(lines), '\n') + 1);
    }
    Play("press cancel");
    EXPECT_EQ(Note(), "AB\nCD\nEF");
    // The cancelled edit has added no undo entry, so the undo below takes back the first edit and
    // returns to two lines.
    EXPECT_THAT(UndoTitles(), ElementsAre("Modify text"));
    Play("undo");
    EXPECT_EQ(Note(), "AB\nCD");
}

TEST_F(AnnotationEditTest, ASymbolReplacesTheSelectionAndTheCaretFollowsIt)
{
    Play("double-click 51 49");
    // Positions 1 to 3 of "AB\nCD" hold the B and the line break, so the symbol also joins the two
    // lines. The x typed afterwards must land right behind the symbol.
    KOVDlgUser::SelectText("EnterField", 1, 3);
    Play("press " + std::string(SymbolList[2].text));
    EXPECT_EQ(Field().GetText(), "A" + std::string(SymbolList[2].text) + "CD");
    EXPECT_EQ(Note(), Field().GetText());
    KOVDlgUser::Type("EnterField", "x");
    EXPECT_EQ(Note(), "A" + std::string(SymbolList[2].text) + "xCD");
    Play("press cancel");
    EXPECT_EQ(Note(), "AB\nCD");
}

TEST_F(AnnotationEditTest, ALineTooManyIsNotCarriedIntoTheText)
{
    Play("double-click 51 49");
    // As many breaks as the limit make one line more than the limit, so the text keeps what it
    // had. With one break taken off, the line count is exactly the limit and the text follows.
    const std::string many(KOVDrwMaxTextLines, '\n');
    Field().SetText(many);
    EXPECT_EQ(Note(), "AB\nCD");
    Field().SetText(many.substr(1));
    EXPECT_EQ(SimpleText(Only("text"))->GetSubTextCount(), KOVDrwMaxTextLines);
    Play("press cancel");
    EXPECT_EQ(Note(), "AB\nCD");
}

TEST_F(AnnotationEditTest, ALongTextKeepsTheLinesThatThePanelDoesNotShow)
{
    // The text has 300 lines, more than the panel's limit. Each line holds its own number, which
    // shows later which lines have survived and where they stand.
    std::string lines = "1";
    for (int line = 2; line <= 300; ++line)
        lines += "\\n" + std::to_string(line);
    Play("text long 200 280 \"" + lines + "\"");
    // Holds the string as it was before the edit, so that the last check compares all 300 lines
    // and not only the shown ones.
    const KOVUnicodeString before = KOVIDrwText_var(user->Find("long"))->GetString();
    Play("double-click 201 279");
    // The field holds one break fewer than it has lines, so this count means that it is filled up
    // to the limit.
    EXPECT_EQ(std::ranges::count(Field().GetText(), '\n'), KOVDrwMaxTextLines - 1);
    KOVDlgUser::SelectText("EnterField", 0, 0);
    KOVDlgUser::Type("EnterField", "x");
    EXPECT_EQ(SimpleText(All("text").back())->GetSubText(1)->GetString(KOVIDrwSubText::Form::Display), "x1");
    EXPECT_EQ(SimpleText(All("text").back())->GetSubTextCount(), 300);
    // Removing a shown line leaves those past the panel's last one.
    const std::string shown = Field().GetText();
    Field().SetText(shown.substr(shown.find('\n') + 1));
    KOVDlgUser::Type("EnterField", "y");
    const KOVIDrwSimpleText_var text = All("text").back().object;
    EXPECT_EQ(text->GetSubTextCount(), 299);
    EXPECT_EQ(text->GetSubText(1)->GetString(KOVIDrwSubText::Form::Display), "y2");
    EXPECT_EQ(text->GetSubText(299)->GetString(KOVIDrwSubText::Form::Display), "300");
    Play("press cancel");
    EXPECT_EQ(KOVIDrwText_var(user->Find("long"))->GetString(), before);
}

// The edit only lengthens the second line and leaves the number of lines at two. The parameter is
// read from the drawing's standard while the panel is still open, so it is the typing that must
// have set it and not ok.
TEST_F(AnnotationEditTest, AKeyThatKeepsTheLinesTellsTheDrawingTheFontItWasTypedIn)
{
    const KOVIDrwAccessContainer_var access = KOVISpecObject_var(Only("text").object)->GetContainer();
    const KOVIAnnotationStandard_var standard = access->GetContainer();
    Play("double-click 51 49\n enter EnterField \"AB\\nCDE\"");
    // The two trailing spaces are part of the name that is looked up.
    EXPECT_EQ(standard->GetParameter("UGRPRG  "), 1);
    EXPECT_EQ(Note(), "AB\nCDE");
}

TEST_F(AnnotationEditTest, ACoordinateDimensionOpensNothing)
{
    // The first click picks the point and the second places the dimension. The double click on it
    // must then leave neither a running command nor an open window.
    Play("point p 20 20\n start KOVDimCoordCmd\n click 20 20\n click 40 40\n double-click 40 40");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
}

TEST_F(AnnotationEditTest, ABalloonIsEditedByItsCommand)
{
    PlaceBalloon();
    // PlaceBalloon leaves its panel open, so ok has to end that command before the double click
    // can start the editing one.
    Play("press ok\n double-click 40 30");
    EXPECT_TRUE(IsRunning());
    Play("enter EnterField 12\n press ok");
    EXPECT_EQ(Only("balloon").Text("text"), "12");
    PlaceBalloon({60, 10}, {70, 30});
    // The edit to 12 has moved the counter as well, so the next new balloon is number 13.
    EXPECT_EQ(All("balloon").back().Text("text"), "13");
}

TEST_F(AnnotationEditTest, AnOldBalloonOrDatumTargetIsRemadeAsTheCurrentKind)
{
    Play("old balloon ob 100 80 7\n old datum-target ot 150 80 A4\n line far 100 20 140 20");
    // Gives the old balloon a leader attached to "far", so that the test can tell whether end
    // point and attachment both pass to the new one.
    KOVIDftElementWithLeader_var(Only("balloon").object)
        ->AddLeader(KOVLeaderAnchor::Automatic, {120, 20}, KOVDrwSymbolType::OpenArrow)
        ->AttachTo(user->Find("far"));
    Play("double-click 100 80");
    // The double click alone has remade the balloon; ok is pressed only afterwards.
    EXPECT_FALSE(Only("balloon").Has("old"));
    Play("press ok");
    const Item balloon = Only("balloon");
    EXPECT_FALSE(balloon.Has("old"));
    EXPECT_EQ(balloon.Text("text"), "7");
    EXPECT_THAT(balloon.Point("at"), IsAt(100, 80));
    EXPECT_THAT(balloon.Points("leaders"), ElementsAre(IsAt(120, 20)));
    EXPECT_EQ(LeaderOf(balloon)->GetAttachedElement(), user->Find("far"));

    Play("double-click 150 80\n press ok");
    const Item target = Only("datumTarget");
    EXPECT_FALSE(target.Has("old"));
    EXPECT_EQ(target.Text("lower"), "A4");
    EXPECT_THAT(target.Point("at"), IsAt(150, 80));
}

TEST_F(AnnotationEditTest, WhatFollowedAnOldAnnotationFollowsWhatItIsRemadeAsAndUndoGivesItBack)
{
    // Alpha's position and Beta's leader follow the old annotation, whose own leader ends on the line "far", whose
    // position follows the line "base" and which turns with the line "slant"; each was made in an undo entry of its
    // own. Then the old one is remade by an edit that ends so, or is deleted.
    const struct
    {
        // The name under which the drawing's items are listed, while `old` is the word that the
        // script verb "old" takes: "datumTarget" against "datum-target".
        const char* kind;
        const char* old;
        // Where the annotation is placed and also where the clicks and the double click go.
        KOVMathPoint2D at;
        // Whether the position links of Alpha and of the annotation itself are made rigid before
        // the edit.
        bool rigid;
        // The script line that ends the edit, or null to delete the annotation instead. Cancel and
        // escape are among them because the remake has to stay even then.
        const char* end;
    } cases[] = {{"balloon", "balloon", {100, 80}, false, "press ok"},
                 {"datumTarget", "datum-target", {100, 80}, true, "press cancel"},
                 {"roughness", "roughness", {101, 81}, true, "press ok"},
                 {"roughness", "roughness", {101, 81}, false, "escape"},
                 {"balloon", "balloon", {100, 80}, true, nullptr}};
    for (const auto& expected : cases) {
        const bool remade = expected.end != nullptr;
        SCOPED_TRACE(std::string(expected.old) + " " + (remade ? expected.end : "deleted"));
        StartAgain();
        const std::string at = std::to_string(expected.at.x) + " " + std::to_string(expected.at.y);
        Play(std::string("set DraftingOptions DrwTextOnAttachmentPtsOnly 0\n old ") + expected.old + " ob " + at +
             " 7\n line far 100 20 140 20\n line base 60 100 140 100\n line slant 150 20 190 60\n"
             " text alpha 150 60 Alpha\n text beta 150 100 Beta");
        Play("select alpha\n start KOVDrwAssocCreateCmd\n click " + at);
        Play("select beta\n start KOVLeaderAddCmd\n click " + at + "\n escape");
        Play("select ob\n start KOVLeaderAddCmd\n click 120 20\n escape");
        Play("select ob\n start KOVDrwAssocCreateCmd\n click 120 100");
        // Comes after both position links have been made, because the command changes links that
        // exist and gives none to an annotation without one.
        if (expected.rigid)
            Play("select alpha ob\n start KOVHuxAssocRigidCmd");
        // The closing "select" names nothing and so leaves the selection empty before the double
        // click.
        Play("select ob\n start KOVDrwAssocCreateCmd CreateOri\n click 170 40\n select");

        // Held through the remake or deletion, so that the checks after undo can ask for this very
        // object and not for one that looks the same.
        const KOVBaseUnknown_var old = user->Find("ob");
        const KOVIDrwAnnotation_var alpha = user->Find("alpha");
        const std::string link = expected.rigid ? "rigid" : "free";
        // Checks that Alpha's position and Beta's leader follow the given object, and that this
        // object still has its own link, orientation and leader. Null stands for the deleted case:
        // both must then follow nothing, and no annotation is left to look at. A failing ASSERT_EQ
        // leaves only this lambda, not the test.
        const auto follow = [&](const KOVBaseUnknown_var& followed) {
            const KOVIDrwPositionLink_var position = alpha->GetPositionLink();
            EXPECT_EQ(position ? position->GetLinkedElement() : nullptr, followed);
            EXPECT_EQ(LeaderOf(Named("beta"))->GetAttachedElement(), followed);
            EXPECT_EQ(Named("alpha").Has("link"), static_cast<bool>(followed));
            if (!followed)
                return;
            EXPECT_EQ(Named("alpha").Text("link"), link);
            const Item self = Only(expected.kind);
            ASSERT_EQ(self.object, followed);
            EXPECT_EQ(self.Text("link"), link);
            EXPECT_EQ(self.Text("orientedBy"), "slant");
            EXPECT_EQ(KOVIDrwAnnotation_var(followed)->GetPositionLink()->GetLinkedElement(), user->Find("base"));
            EXPECT_EQ(LeaderOf(self)->GetAttachedElement(), user->Find("far"));
        };
        follow(old);
        const std::vector<std::string> titles = UndoTitles();
        const std::string before = replay::ReportDrawing();
        const KOVMathPoint2D beta = Named("beta").Points("leaders").front();

        if (remade) {
            Play("double-click " + at + "\n " + expected.end);
        } else {
            // The deletion is recorded as an undo entry of its own, so the count of titles and the
            // undo below hold for both branches.
            KOVTransaction::Run([&] {
                KOVDftModelToolbox::DeleteSpec(old);
                KOVUndoRequest::Record("Delete");
            });
        }
        const std::vector<Item> kind = All(expected.kind);
        ASSERT_THAT(kind, SizeIs(remade ? 1 : 0));
        const KOVBaseUnknown_var current = remade ? kind.front().object : nullptr;
        EXPECT_FALSE(remade && kind.front().Has("old"));
        follow(current);
        EXPECT_THAT(UndoTitles(), SizeIs(titles.size() + 1));
        const std::string after = replay::ReportDrawing();

        // One undo takes back the remake, and only that.
        Play("undo");
        EXPECT_EQ(replay::ReportDrawing(), before);
        EXPECT_EQ(UndoTitles(), titles);
        follow(old);

        Play("redo");
        EXPECT_EQ(replay::ReportDrawing(), after);
        follow(current);
        // Undone once more, so that the move below is tried on the old annotation after a full
        // round of undo and redo.
        Play("undo");
        EXPECT_EQ(replay::ReportDrawing(), before);
        // What follows it moves with it.
        Reshape("base", KOVMathSegment2D{{60, 110}, {140, 110}});
        // "base" rises from y 100 to 110. The old annotation follows it, and Alpha and Beta's
        // leader follow the annotation, so all gain 10: Alpha goes from 60 to 70.
        EXPECT_THAT(Named("alpha").Point("at"), IsAt(150, 70));
        EXPECT_THAT(Named("beta").Points("leaders"), ElementsAre(IsAt(beta.x, beta.y + 10)));
    }
}

TEST_F(AnnotationEditTest, AnOldBalloonStaysOldWhenSoSetAtLoad)
{
    Play("old balloon ob 100 80 7\n old datum-target ot 150 80 A4");
    Play("double-click 100 80\n enter EnterField 8\n press ok\n double-click 150 80\n press ok");
    // The balloon takes the new text 8 and is still old, while the datum target edited by the same
    // script is remade.
    EXPECT_TRUE(Only("balloon").Flag("old"));
    EXPECT_EQ(Only("balloon").Text("text"), "8");
    EXPECT_FALSE(Only("datumTarget").Has("old"));
}

} // namespace

TEST_F(AnnotationEditTest, ATextReportsWhichOfItsPointsStandsAtItsPlace)
{
    EXPECT_EQ(Only("text").Number("anchorPoint"), 1);
    EXPECT_THAT(Only("text").Point("at"), IsAt(50, 50));

    // The place stays at (50, 50) under both anchors; what changes is which point of the text lies
    // there, number 1 at first and number 5 for the middle.
    user->Declare([&] {
        const KOVIDrwTextProperties_var properties = Only("text").object;
        properties->SetAnchorPoint(KOVDrwAnchorPoint::MiddleCenter);
        properties->Refresh();
    });
    EXPECT_EQ(Only("text").Number("anchorPoint"), 5);
    EXPECT_THAT(Only("text").Point("at"), IsAt(50, 50));
}

namespace {

/// The text "tag" follows the line "base", freely as texts do by default.
class RigidLink : public AnnotationTest
{
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        // "tag" is linked to the line, while "loose" has no link at all and shows what the command
        // does with such a text.
        Play("line base 0 0 100 0\n text tag 30 10 T on base\n text loose 60 40 L");
    }

    // Ask this of a linked annotation; for "loose" the tests check Has("link") instead.
    std::string Link(const std::string& name) const { return Named(name).Text("link"); }
};

} // namespace

TEST_F(RigidLink, MakesTheLinksOfTheSelectedAnnotationsRigidOrGivesThemTheirDefaultAgain)
{
    EXPECT_EQ(Link("tag"), "free");
    EXPECT_FALSE(Named("loose").Has("link"));

    // With a selection at hand the command does its work and ends at once, under one undo title
    // for the whole selection.
    Play("select tag loose\n start KOVHuxAssocRigidCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Link("tag"), "rigid");
    EXPECT_FALSE(Named("loose").Has("link"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Change the link of annotations"));

    // The drag would move "tag" by (10, 10), but a rigid link holds it at its place.
    Play("drag 31 9 41 19");
    EXPECT_THAT(Named("tag").Point("at"), IsAt(30, 10));

    // The argument 1 asks for the default link again, which for a text is the free one.
    Play("select tag\n start KOVHuxAssocRigidCmd 1");
    EXPECT_EQ(Link("tag"), "free");
    Play("undo");
    EXPECT_EQ(Link("tag"), "rigid");
}

TEST_F(RigidLink, WithNothingSelectedWaitsForAPickOfAnAnnotation)
{
    // The first click hits the line "base", which is no annotation, so the command goes on
    // waiting; the second hits "tag" and ends it.
    Play("start KOVHuxAssocRigidCmd\n click 50 0");
    EXPECT_TRUE(IsRunning());
    Play("click 31 9");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Link("tag"), "rigid");
}
