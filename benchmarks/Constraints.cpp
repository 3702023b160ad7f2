#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

/// Beside the field, two lines are picked and a click in empty space makes them parallel, then it is undone.
void ConstraintByTwoPicksAndAClick(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    replay::Play(user, "set DraftingOptions CstCreation 1\n line a -100 -100 -60 -100\n line b -100 -90 -70 -50",
                 "benchmark");
    for (auto _ : state) {
        user.Start("KOVDrwGeomCstCmd");
        user.Click({-80, -100});
        user.Click({-85, -70});
        user.Click({-150, -150});
        if (!user.Undo())
            state.SkipWithError("no constraint was made");
    }
}

BENCHMARK(ConstraintByTwoPicksAndAClick)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// Beside the field, a fillet bead joins two lines; its thickness goes back and forth, which rebuilds it each time.
void BeadThicknessChange(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    replay::Play(user,
                 "line a -100 -100 -50 -100\n line b -100 -100 -100 -50\n start KOVWeldingGeoCmd\n"
                 " click -70 -100\n click -100 -70",
                 "benchmark");
    bool thick = false;
    for (auto _ : state) {
        thick = !thick;
        replay::Play(user, thick ? "enter DlgThicknessSpinner 6" : "enter DlgThicknessSpinner 4", "benchmark");
    }
    if (!user.RunningCommand())
        state.SkipWithError("the weld bead command has ended");
}

BENCHMARK(BeadThicknessChange)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
