/*
 * Starts the text command and the manipulator agents that the active drawing's context hands out,
 * drives them with scripted input, and compares the outcome with the drawing or with a test
 * element. The fixture fetches the context anew on each call. The test element stores a single
 * segment and derives its box from it, so an agent that works on the box and one that works on the
 * line change the same data.
 */
#include "AnnotationTest.h"

#include "commands/ShapeHandles.h"
#include "drawing/ContextSpecific.h"

using namespace testing;

namespace {

class ContextTest : public AnnotationTest
{
protected:
    static KOVIHuxContextSpecific_var Context() { return KOVDftEditorToolbox::GetActiveWorkingForm(); }
};

/// An element of another library that is both a box and its diagonal.
struct Shape : KOVI2DBoxManipulatable, KOVI2DLineManipulatable, KOVIHux2DLineAgentObservable, KOVExtIVisu
{
    KOVMathBox2D GetBox() const override { return KOVMathBox2D::Between(line.start, line.end); }
    // The box has no storage of its own: its min becomes the start and its max the end, whichever
    // way the line ran before.
    void SetBox(const KOVMathBox2D& box) override { line = {box.min, box.max}; }
    KOVMathSegment2D GetLine() const override { return line; }
    void SetLine(const KOVMathSegment2D& moved) override { line = moved; }
    void OnLineChanged(const KOVMathSegment2D& moved) override { observed = moved; }
    KOVHandle<KOVRep> BuildRep() override { return KOVMake<KOV2DLineRep>(line.start, line.end); }

    KOVMathSegment2D line{{20, 20}, {40, 30}};
    KOVMathSegment2D observed;
};

TEST_F(ContextTest, TheTextCommandKeepsWhatWasTypedOnlyOnOK)
{
    Play("text note 40 60 Old");
    // Each pass reopens the command on the same note. The two refusals must leave no undo step,
    // which is why one title remains after three edits.
    for (const auto& [answer, result] : {std::pair{"press cancel", "Old"}, {"escape", "Old"}, {"press ok", "New"}}) {
        user->Editor().GetEngine().Start(Context()->CreateTextCommand(user->Find("note"), KOVCommandMode::Exclusive));
        Play(std::string("enter Text New\n") + answer);
        EXPECT_EQ(Only("text").Text("text"), result);
    }
    EXPECT_THAT(UndoTitles(), ElementsAre("Edit text"));
}

TEST_F(ContextTest, TheLineAgentMovesTheEndsThatWereAskedFor)
{
    const auto shape = KOVMake<Shape>();
    // With the mask 0b10 the start ignores its drag and the end follows the second one.
    const KOVOwned<KOVManipulatorAgent> agent = Context()->CreateLineManipAgent(shape.Get(), shape, 0b10);
    Play("drag 20 20 25 25\n drag 40 30 70 50");
    EXPECT_THAT(shape->line.start, IsAt(20, 20));
    EXPECT_THAT(shape->observed.end, IsAt(70, 50));
    EXPECT_EQ(KOVSysDynamicCast<KOVHux2DLineManipAgent>(agent)->GetElementRep(), shape->GiveRep().Get());

    // Without an element the agent is still created, but it has no representation and one check
    // fails.
    const KOVOwned<KOVManipulatorAgent> empty = Context()->CreateLineManipAgent(nullptr, nullptr, 0b11);
    EXPECT_FALSE(KOVSysDynamicCast<KOVHux2DLineManipAgent>(empty)->GetElementRep());
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
}

TEST_F(ContextTest, TheBoxAgentStretchesFromTheOppositeCornerInThePathsView)
{
    Play("view detail 100 100 scale 2");
    const auto shape = KOVMake<Shape>();
    const auto path = KOVSktEditorToolbox::BuildPathInEditor(user->FindView("detail"));
    const KOVOwned<KOVManipulatorAgent> agent = Context()->CreateBoxManipAgent(shape.Get(), 0b1111, path.Get());
    // The view maps (x, y) to (100 + 2x, 100 + 2y), so the drag takes the corner (40, 30) to (10,
    // 50). The corner (20, 20) stays, which gives the box (10, 20) to (20, 50).
    Play("drag 180 160 120 200");
    EXPECT_THAT(shape->line.start, IsAt(10, 20));
    EXPECT_THAT(shape->line.end, IsAt(20, 50));
}

} // namespace
