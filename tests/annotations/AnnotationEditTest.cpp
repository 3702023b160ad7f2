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
        Play("set DraftingOptions DrwBalloonAssoc 0\n text note 50 50 \"AB\\nCD\"");
    }

    std::string Note() const { return Only("text").Text("text"); }
    static KOVDlgEditor& Field() { return *KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField")); }
    static KOVIDrwSimpleText_var SimpleText(const Item& item) { return item.object; }
};

TEST_F(AnnotationEditTest, APlainTextIsEditedLineByLineAndCancelPutsItsLinesBack)
{
    Play("double-click 51 49");
    EXPECT_EQ(Field().GetText(), "AB\nCD");
    Play("enter EnterField \"AB\\nCD\\nEF\"");
    EXPECT_EQ(SimpleText(Only("text"))->GetSubTextCount(), 3);
    Play("press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Note(), "AB\nCD\nEF");
    EXPECT_THAT(UndoTitles(), ElementsAre("Modify text"));

    Play("double-click 51 49");
    for (const auto& [typed, lines] : {std::pair{"X\r\nY\r\nZ\nW", "X\nY\nZ\nW"}, {"one", "one"}, {"\n\n", "\n\n"}}) {
        Field().SetText(typed);
        EXPECT_EQ(Note(), lines);
        EXPECT_EQ(SimpleText(Only("text"))->GetSubTextCount(), std::ranges::count(std::string(lines), '\n') + 1);
    }
    Play("press cancel");
    EXPECT_EQ(Note(), "AB\nCD\nEF");
    EXPECT_THAT(UndoTitles(), ElementsAre("Modify text"));
    Play("undo");
    EXPECT_EQ(Note(), "AB\nCD");
}

TEST_F(AnnotationEditTest, ASymbolReplacesTheSelectionAndTheCaretFollowsIt)
{
    Play("double-click 51 49");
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
    std::string lines = "1";
    for (int line = 2; line <= 300; ++line)
        lines += "\\n" + std::to_string(line);
    Play("text long 200 280 \"" + lines + "\"");
    const KOVUnicodeString before = KOVIDrwText_var(user->Find("long"))->GetString();
    Play("double-click 201 279");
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

TEST_F(AnnotationEditTest, AKeyThatKeepsTheLinesTellsTheDrawingTheFontItWasTypedIn)
{
    const KOVIDrwAccessContainer_var access = KOVISpecObject_var(Only("text").object)->GetContainer();
    const KOVIAnnotationStandard_var standard = access->GetContainer();
    Play("double-click 51 49\n enter EnterField \"AB\\nCDE\"");
    EXPECT_EQ(standard->GetParameter("UGRPRG  "), 1);
    EXPECT_EQ(Note(), "AB\nCDE");
}

TEST_F(AnnotationEditTest, ACoordinateDimensionOpensNothing)
{
    Play("point p 20 20\n start KOVDimCoordCmd\n click 20 20\n click 40 40\n double-click 40 40");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
}

TEST_F(AnnotationEditTest, ABalloonIsEditedByItsCommand)
{
    PlaceBalloon();
    Play("press ok\n double-click 40 30");
    EXPECT_TRUE(IsRunning());
    Play("enter EnterField 12\n press ok");
    EXPECT_EQ(Only("balloon").Text("text"), "12");
    PlaceBalloon({60, 10}, {70, 30});
    EXPECT_EQ(All("balloon").back().Text("text"), "13");
}

TEST_F(AnnotationEditTest, AnOldBalloonOrDatumTargetIsRemadeAsTheCurrentKind)
{
    Play("old balloon ob 100 80 7\n old datum-target ot 150 80 A4\n line far 100 20 140 20");
    KOVIDftElementWithLeader_var(Only("balloon").object)
        ->AddLeader(KOVLeaderAnchor::Automatic, {120, 20}, KOVDrwSymbolType::OpenArrow)
        ->AttachTo(user->Find("far"));
    Play("double-click 100 80");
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

TEST_F(AnnotationEditTest, WhatFollowedAnOldBalloonFollowsTheBalloonItIsRemadeAs)
{
    Play("old balloon ob 100 80 7\n text alpha 50 60 Alpha");
    const KOVIDrwAnnotation_var alpha = user->Find("alpha");
    ASSERT_EQ(alpha->CreateAssociativePosition(user->Find("ob"), 0, true, KOVAssPositioningBehavior::OnAnnotation,
                                               KOVAssProjectingMode::Nearest),
              S_OK);
    Play("double-click 100 80\n press ok");
    EXPECT_FALSE(Only("balloon").Has("old"));
    const std::vector<Item> texts = All("text");
    EXPECT_THAT(texts, Contains(Truly([](const Item& text) {
                    return text.Text("text") == "Alpha" && text.Text("link") == "free";
                })));
    ASSERT_TRUE(alpha->GetPositionLink());
    EXPECT_EQ(alpha->GetPositionLink()->GetLinkedElement(), Only("balloon").object);
    Play("drag 100 80 110 80");
    EXPECT_THAT(alpha->GetPosition(), IsAt(60, 60));
}

TEST_F(AnnotationEditTest, AnOldBalloonStaysOldWhenSoSetAtLoad)
{
    Play("old balloon ob 100 80 7\n old datum-target ot 150 80 A4");
    Play("double-click 100 80\n enter EnterField 8\n press ok\n double-click 150 80\n press ok");
    EXPECT_TRUE(Only("balloon").Flag("old"));
    EXPECT_EQ(Only("balloon").Text("text"), "8");
    EXPECT_FALSE(Only("datumTarget").Has("old"));
}

} // namespace

TEST_F(AnnotationEditTest, ATextReportsWhichOfItsPointsStandsAtItsPlace)
{
    EXPECT_EQ(Only("text").Number("anchorPoint"), 1);
    EXPECT_THAT(Only("text").Point("at"), IsAt(50, 50));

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
        Play("line base 0 0 100 0\n text tag 30 10 T on base\n text loose 60 40 L");
    }

    std::string Link(const std::string& name) const { return Named(name).Text("link"); }
};

} // namespace

TEST_F(RigidLink, MakesTheLinksOfTheSelectedAnnotationsRigidOrGivesThemTheirDefaultAgain)
{
    EXPECT_EQ(Link("tag"), "free");
    EXPECT_FALSE(Named("loose").Has("link"));

    Play("select tag loose\n start KOVHuxAssocRigidCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Link("tag"), "rigid");
    EXPECT_FALSE(Named("loose").Has("link"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Change the link of annotations"));

    Play("drag 31 9 41 19");
    EXPECT_THAT(Named("tag").Point("at"), IsAt(30, 10));

    Play("select tag\n start KOVHuxAssocRigidCmd 1");
    EXPECT_EQ(Link("tag"), "free");
    Play("undo");
    EXPECT_EQ(Link("tag"), "rigid");
}

TEST_F(RigidLink, WithNothingSelectedWaitsForAPickOfAnAnnotation)
{
    Play("start KOVHuxAssocRigidCmd\n click 50 0");
    EXPECT_TRUE(IsRunning());
    Play("click 31 9");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Link("tag"), "rigid");
}
