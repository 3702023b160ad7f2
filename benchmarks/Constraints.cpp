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

} // namespace
