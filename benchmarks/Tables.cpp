/*
 * Times the making of a sorted table from 500 and from 5'000 selected holes. Each pass builds a
 * new user and its holes while the clock is stopped, so only the replayed dialog counts, and the
 * final check sees the drawing of the last pass.
 */
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

/// From the selection to a table that is placed and can be picked. The holes come in no useful order.
void SortedHoleTable(benchmark::State& state)
{
    std::optional<replay::User> user;
    for (auto _ : state) {
        state.PauseTiming();
        user.emplace();
        std::vector<std::string> holes;
        for (int index = 0; index < state.range(0); ++index) {
            // 7919 and 10'000 share no factor, so the first 10'000 holes get distinct places on a
            // 100 by 100 grid: index 1 gives x = 190, y = 790 and radius 2.
            const int place = index * 7919 % 10'000;
            holes.push_back("hole" + std::to_string(index));
            user->Sketch(holes.back(), KOVMathArc2D{{place % 100 * 10.0, place / 100 * 10.0}, 1.0 + index % 3});
        }
        user->Select(holes);
        state.ResumeTiming();

        replay::Play(*user, R"(
            start KOVDrwHoleDimTableCmdT6
            press _sortCheck
            press _sortPush
            enter sortCombo[1] Diameter
            enter sortCombo[2] Y
            enter sortCombo[3] X
            press close
            press ok
            move 1100 900
            click 1100 1000)",
                     "benchmark");
    }
    if (user->RunningCommand() ||
        std::ssize(KOVDftEditorToolbox::GetActiveWorkingView()->GetElements()) <= 2 * state.range(0))
        state.SkipWithError("not every hole was listed");
}

BENCHMARK(SortedHoleTable)->Arg(500)->Arg(5'000)->Unit(benchmark::kMillisecond);

} // namespace
