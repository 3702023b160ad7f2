/*
 * Checks how clicks, Control clicks and drags change the selection of a drawing. The fixture draws
 * three parallel lines, Play acts as the user, and Selected reads the aliases back in the order
 * the selection holds them, so the expectations cover order too. The last test also edits the
 * selection object directly, between two scripts.
 */
#include "support/DrawingTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Select : public DrawingTest
{
protected:
    void SetUp() override { Play("line a 10 10 50 10\n line b 10 20 50 20\n line c 10 30 50 30"); }

    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (const KOVSO::Path& path : *user->Editor().GetCSO())
            names.push_back(KOVIAlias_var(path->Leaf())->GetAlias());
        return names;
    }
};

} // namespace

TEST_F(Select, AClickReplacesTheSelectionAndControlTogglesOneElement)
{
    Play("click 30 10\n click 30 20");
    EXPECT_THAT(Selected(), ElementsAre("b"));
    // From b, the first two clicks append c and a, the third takes b out, and the last hits
    // nothing and leaves the rest selected.
    Play("click 30 30 control\n click 30 10 control\n click 30 20 control\n click 90 90 control");
    EXPECT_THAT(Selected(), ElementsAre("c", "a"));
    Play("click 90 90");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(Select, ADragOverWhatCannotMoveSelectsWhatItsRectangleTouches)
{
    // Spans y 15 to 90, so it misses a at y 10 and touches b and c.
    Play("select a\n drag 40 15 90 90");
    EXPECT_THAT(Selected(), ElementsAre("b", "c"));
    Play("drag 30 10 20 5 control");
    EXPECT_THAT(Selected(), ElementsAre("b", "c", "a"));
}

TEST_F(Select, ASelectedTextStillMovesOnceAfterTheSelectionChangedManyTimesUnseen)
{
    KOVCSO& selection = *user->Editor().GetCSO();
    Play("text t 100 100 Note\n select a");
    const KOVSO::Path line = selection.GetElements().front();
    Play("select t");
    const KOVSO::Path text = selection.GetElements().front();
    Play("select b\n move 0 0");
    // The text comes, then a line comes and goes far more often than the selection holds elements, with no pointer
    // to look at them.
    selection.AddElement(text);
    for (int round = 0; round < 100; ++round) {
        selection.AddElement(line);
        selection.RemoveElement(line.Get());
    }
    Play("drag 102 98 112 98");
    EXPECT_THAT(Only("text").Point("at"), IsAt(110, 100));
    EXPECT_THAT(Selected(), ElementsAre("b", "t"));
    EXPECT_THAT(UndoTitles(), SizeIs(1));
}
