/*
 * Drags the dimensions of an example drawing about at random and checks that they survive it. Each
 * of the 150 turns selects one or two dimensions, collects the points where they could be grabbed,
 * and makes one drag between them or by a random step. After each drag the value's position must
 * be finite and no check may have failed. At the end the drags are undone and the drawing's report
 * must match the one taken before them.
 */
#include "ManipulatorTest.h"

#include <fstream>
#include <random>

namespace {

using RandomDrags = ManipulatorTest;

TEST_F(RandomDrags, OfEveryKindOfDimensionStayFiniteAndCanBeUndone)
{
    for (const char* option : {"ORunMod", "MoveValueMod", "MoveDimLineMod", "Move2dPartMod", "RotSnapAuto"})
        Play(std::string("set DraftingOptions ") + option + " 1");
    Play("set DraftingOptions RotSnapAngle 15.0");
    std::ifstream example(ProjectPath("examples/dimension-types.replay"));
    Play(std::string(std::istreambuf_iterator<char>(example), {}));
    const std::string before = replay::ReportDrawing();
    // The example's own commands stay: only what the drags did is undone.
    const std::size_t made = UndoTitles().size();

    // The fixed seed gives the same series of numbers on each run; the turn printed on failure
    // tells how far the series had got.
    std::mt19937 random(1);
    const auto oneOf = [&](const auto& items) { return items[random() % items.size()]; };
    const std::vector<Item> dimensions = All("dimension");
    for (int turn = 0; turn < 150; ++turn) {
        Play("escape\n set DraftingOptions DimMoveSubPart " + std::to_string(turn % 2));
        const KOVBaseUnknown_var object = oneOf(dimensions).object;
        KOVSktEditorToolbox::PutElemInSO(object);
        // The second pick may be the same dimension again.
        if (turn % 5 == 0)
            KOVSktEditorToolbox::PutElemInSO(oneOf(dimensions).object);

        // The ends, the apex and the knee are also where a drag has no direction.
        const KOVIDrwDimDimension_var dimension = object;
        const KOVDrwCoordConverter converter(KOVIDrwEltInView_var(object)->GetView());
        const KOVDimPoints line = dimension->GetDimensionLine()->GetPoints();
        const KOVDimPoints leader = dimension->GetDimensionLine()->GetLeaderPoints();
        // Gathered anew each turn, since earlier drags have moved these points.
        std::vector<KOVMathPoint2D> places;
        for (const KOVMathPoint2D point : {line[0], line[1], line[2], leader[0], leader[1], leader[2],
                                           KOVMidpoint(leader[0], leader[1]), dimension->GetValuePosition()})
            places.push_back(converter.ViewToSheet(point));
        for (const auto& [name, place] : Handles())
            places.push_back(place);

        const KOVMathPoint2D from = oneOf(places);
        // One of eight directions 45 degrees apart and 0 to 19 long; a length of 0 ends the drag
        // where it began.
        const KOVMathVector2D way = KOVMathVector2D::Polar(random() % 8 * KOVPi / 4, random() % 20);
        user->Drag(from, turn % 3 == 0 ? oneOf(places) : from + way,
                   oneOf(std::array{KOVModifiers::None, KOVModifiers::Shift}));
        ASSERT_TRUE(dimension->GetValuePosition().IsFinite()) << turn;
        ASSERT_THAT(TakeFailedChecks(), testing::IsEmpty()) << turn;
    }
    // Stops at the count taken before the drags, or when Undo reports that it did nothing.
    while (UndoTitles().size() > made && user->Undo()) {
    }
    EXPECT_TRUE(replay::ReportDrawing() == before);
}

} // namespace
