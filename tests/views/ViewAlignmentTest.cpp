#include "support/DrawingTest.h"

using namespace testing;

namespace {

class Alignment : public DrawingTest
{
protected:
    /// a's line stands at sheet x 130, b's at x 100.
    static constexpr const char* views = "view a 100 100 type front\n line upright 30 0 30 40\n point dot 10 10\n"
                                         " line slant 0 0 20 40\n"
                                         "view b 100 250 type top\n line post 0 0 0 40\n point spot 15 30\n";

    KOVMathPoint2D PlaceOf(const std::string& view) const
    {
        return KOVDftModelToolbox::FindMakeup(user->FindView(view))->GetPosition();
    }
};

} // namespace

TEST_F(Alignment, TheElementsViewMovesToLineUpWithTheReference)
{
    const struct
    {
        const char* clicks;
        KOVMathPoint2D place;
    } cases[] = {
        {"click 130 120\n click 100 270", {70, 100}},
        // From (110, 110) to (115, 280): along x, the shorter way.
        {"click 110 110\n click 115 280", {105, 100}},
        {"click 110 110\n click 100 270", {90, 100}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.clicks);
        Restart();
        Play(views + std::string("start KOVVelAlignViewCmd\n") + expected.clicks);
        EXPECT_THAT(PlaceOf("a"), IsAt(expected.place.x, expected.place.y));
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(UndoTitles(), ElementsAre("Align view"));
        Play("undo");
        EXPECT_THAT(PlaceOf("a"), IsAt(100, 100));
    }
}

TEST_F(Alignment, LinesThatAreNotParallelMoveNothing)
{
    Play(views + std::string("start KOVVelAlignViewCmd\n click 110 120\n click 100 270"));
    EXPECT_THAT(PlaceOf("a"), IsAt(100, 100));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(Alignment, OnceClickedTheElementStaysWhateverThePointerPassesOver)
{
    Play(views + std::string("start KOVVelAlignViewCmd\n click 130 120\n move 110 110\n move 100 270\n"
                             " click 100 270"));
    EXPECT_THAT(PlaceOf("a"), IsAt(70, 100));
}

TEST_F(Alignment, ATextIsNotTaken)
{
    Play(views + std::string("activate a\n text note 60 10 Note\n start KOVVelAlignViewCmd\n click 160 110\n"
                             " click 100 270"));
    EXPECT_THAT(PlaceOf("a"), IsAt(100, 100));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Alignment, TheLineUnderThePointerIsPreviewed)
{
    Play(views + std::string("start KOVVelAlignViewCmd\n move 130 120"));
    const KOVMathBox2D preview = user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay).GetBoundingElement();
    EXPECT_THAT(preview.min, IsAt(130, 100));
    EXPECT_THAT(preview.max, IsAt(130, 140));
}
