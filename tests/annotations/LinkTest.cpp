/*
 * Links the position or the orientation of texts to other elements by command, then moves those
 * elements to see whether the texts follow. The select, start and click sequence is shared by a
 * helper, and texts are looked up again by their content after each change. A refused click leaves
 * the command running, an accepted one ends it, and most tests tell the two apart in that way.
 */
#include "drawing/Annotation.h"
#include "drawing/SystemSwitch.h"
#include "frame/Undo.h"
#include "support/DrawingTest.h"

using namespace testing;

namespace {

/// Two texts, "Alpha" at (50, 60) and "Beta" at (100, 60), and the line "slope" at 30 degrees above Alpha; texts are
/// linked anywhere on an element.
class LinkTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        // The slope rises by 40 times the tangent of 30 degrees, 23.094, from y = 70.
        Play(R"(
            set DraftingOptions DrwTextOnAttachmentPtsOnly 0
            text alpha 50 60 Alpha
            text beta 100 60 Beta
            line slope 40 70 80 93.094
        )");
    }

    // Searches the drawing on each call, so the item reflects the state at that moment. It throws
    // if no text has this content, which ends the test at once.
    Item Text(const std::string& text) const
    {
        for (const Item& item : All("text")) {
            if (item.Text("text") == text)
                return item;
        }
        throw std::runtime_error("no text " + text);
    }

    // The variant follows the command's name as its argument. The text must be selected before the
    // command starts, as the single click is then taken for the element to link to.
    void LinkAlphaTo(KOVMathPoint2D point, const std::string& variant = {})
    {
        Play("select alpha\n start KOVDrwAssocCreateCmd " + variant + "\n click " + std::to_string(point.x) + " " +
             std::to_string(point.y));
    }
};

TEST_F(LinkTest, ALinkedTextFollowsItsElementUntilItIsUnlinked)
{
    Play("select alpha\n start KOVDrwAssocCreateCmd");
    // The switch is off while the command runs and must come back on both after an escape and
    // after a completed link.
    EXPECT_FALSE(KOVDrwSystemSwitch::IsSystemSwitchActive());
    Play("escape");
    EXPECT_TRUE(KOVDrwSystemSwitch::IsSystemSwitchActive());
    LinkAlphaTo({102, 58});
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(KOVDrwSystemSwitch::IsSystemSwitchActive());
    EXPECT_EQ(Text("Alpha").Text("link"), "free");
    EXPECT_THAT(UndoTitles(), ElementsAre("Link positions"));
    // Beta is dragged by 5, and Alpha goes from 50 to 55 with it.
    Play("drag 102 58 107 58");
    EXPECT_THAT(Text("Beta").Point("at"), IsAt(105, 60));
    EXPECT_THAT(Text("Alpha").Point("at"), IsAt(55, 60));

    Play("select alpha\n start KOVDrwAssocDeleteCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Text("Alpha").Has("link"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Link positions", "Move", "Unlink positions"));
    // Beta now stands at x = 105, so it is grabbed at 107. It moves by 10, while the unlinked
    // Alpha stays at 55.
    Play("drag 107 58 117 58");
    EXPECT_THAT(Text("Alpha").Point("at"), IsAt(55, 60));
    // These undo the second move and the unlinking, which brings the link back with its mode.
    Play("undo\n undo");
    EXPECT_EQ(Text("Alpha").Text("link"), "free");
}

TEST_F(LinkTest, AnOrientationFollowsAStraightElementAloneBesideThePosition)
{
    LinkAlphaTo({102, 58});
    // The click lies on the slope: 20 to the right of its start it has risen by 11.547. The
    // position link to Beta must survive beside the new orientation link.
    LinkAlphaTo({60, 81.547}, "CreateOri");
    EXPECT_FALSE(IsRunning());
    EXPECT_NEAR(Text("Alpha").Number("angle"), 30, 1e-3);
    EXPECT_EQ(Text("Alpha").Text("orientedBy"), "slope");
    EXPECT_EQ(Text("Alpha").Text("link"), "free");
    EXPECT_THAT(UndoTitles().back(), "Link orientations");

    Play("select alpha\n start KOVDrwAssocDeleteCmd DeleteOri");
    const Item alpha = Text("Alpha");
    EXPECT_FALSE(alpha.Has("orientedBy"));
    // Removing the link does not turn the text back; it keeps the angle it had.
    EXPECT_NEAR(alpha.Number("angle"), 30, 1e-3);
    EXPECT_EQ(alpha.Text("link"), "free");
}

TEST_F(LinkTest, AnOrientationFollowsNothingButAStraightElement)
{
    // The click hits Beta, a text, which is refused outright, so the command goes on waiting.
    LinkAlphaTo({102, 58}, "CreateOri");
    EXPECT_TRUE(IsRunning());
    Play("escape\n circle round 150 150 10");
    // Geometry is taken, but only a straight element can turn an annotation.
    LinkAlphaTo({160, 150}, "CreateOri");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Text("Alpha").Has("angle"));
    EXPECT_FALSE(Text("Alpha").Has("orientedBy"));
}

TEST_F(LinkTest, ItselfAnotherViewsElementAndACycleAreRefused)
{
    LinkAlphaTo({52, 58});
    EXPECT_TRUE(IsRunning());
    Play("escape\n view other 250 200\n line far 0 0 30 0\n activate \"Main View\"");
    // The line runs from (250, 200) to (280, 200) on the sheet, so the click does hit it and is
    // refused because of its view.
    LinkAlphaTo({265, 200});
    EXPECT_TRUE(IsRunning());
    Play("escape");

    LinkAlphaTo({102, 58});
    // Alpha already follows Beta, so a link from Beta to Alpha would make each depend on the
    // other.
    Play("select beta\n start KOVDrwAssocCreateCmd\n click 52 58");
    EXPECT_TRUE(IsRunning());
    Play("escape");
    EXPECT_FALSE(Text("Beta").Has("link"));
    // Another text may follow the first.
    Play("text gamma 150 60 Gamma\n select gamma\n start KOVDrwAssocCreateCmd\n click 52 58");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Text("Gamma").Text("link"), "free");
}

TEST_F(LinkTest, ASingleTextGoesToAnAttachmentPointWhenTheOptionsAskForIt)
{
    Play("set DraftingOptions DrwTextOnAttachmentPtsOnly 1");
    const KOVMathPoint2D before = Text("Alpha").Point("at");
    LinkAlphaTo({102, 58});
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Text("Alpha").Text("link"), "free");
    // The same click leaves Alpha in place when the option is off; here the text has to move to
    // reach an attachment point.
    EXPECT_THAT(Text("Alpha").Point("at"), Not(IsAt(before.x, before.y)));
}

TEST_F(LinkTest, TwoTextsAreLinkedAnywhereWhateverTheOptions)
{
    Play("set DraftingOptions DrwTextOnAttachmentPtsOnly 1\n text gamma 50 80 Gamma");
    // The option is on, but with two texts selected it is not applied, and both keep their
    // positions.
    Play("select alpha gamma\n start KOVDrwAssocCreateCmd\n click 102 58");
    EXPECT_FALSE(IsRunning());
    for (const char* text : {"Alpha", "Gamma"})
        EXPECT_EQ(Text(text).Text("link"), "free") << text;
    EXPECT_THAT(Text("Alpha").Point("at"), IsAt(50, 60));
    EXPECT_THAT(Text("Gamma").Point("at"), IsAt(50, 80));
}

TEST_F(LinkTest, UnlinkingASelectionUnlinksEachOfItsTexts)
{
    Play("text gamma 50 80 Gamma\n select alpha gamma\n start KOVDrwAssocCreateCmd\n click 102 58");
    Play("select alpha gamma\n start KOVDrwAssocDeleteCmd");
    EXPECT_FALSE(IsRunning());
    for (const char* text : {"Alpha", "Gamma"})
        EXPECT_FALSE(Text(text).Has("link")) << text;
    // Moving Beta shows that neither text still follows it, beyond the link no longer being
    // listed.
    Play("drag 102 58 112 58");
    EXPECT_THAT(Text("Alpha").Point("at"), IsAt(50, 60));
    EXPECT_THAT(Text("Gamma").Point("at"), IsAt(50, 80));
}

TEST_F(LinkTest, ALinkKeepsTheModeOfTheLinkThatItReplaces)
{
    LinkAlphaTo({102, 58});
    KOVTransaction::Run([&] {
        // The mode is changed on the link itself, within a transaction and with its own undo
        // record, since no command does it here.
        KOVIDrwAnnotation_var(user->Find("alpha"))->GetPositionLink()->SetLinkMode(KOVAssLinkMode::Rigid);
        KOVUndoRequest::Record("Stiffen");
    });
    Play("text gamma 150 60 Gamma");
    // Linking to Gamma replaces the link to Beta. A new link is otherwise "free", so "rigid" must
    // come from the old one.
    LinkAlphaTo({152, 60});
    EXPECT_EQ(Text("Alpha").Text("link"), "rigid");
}

} // namespace
