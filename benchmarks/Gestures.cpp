#include "Field.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr KOVMathPoint2D onCircle{Field::Radius, 0};

void PointerMove(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    user.Start("KOVCenterLineCmd");
    int step = 0;
    for (auto _ : state)
        user.Move({++step % 200 * 1.0, step % 70 * 1.0});
}

/// Each is timed up to the next move, which redraws what it changed.
template <bool timesTheUndo>
void CenterLine(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    const auto run = [&](bool timed, auto gesture) {
        if (timed)
            state.ResumeTiming();
        gesture();
        user.Move({});
        if (timed)
            state.PauseTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        user.Start("KOVCenterLineCmd");
        run(!timesTheUndo, [&] { user.Click(onCircle); });
        run(timesTheUndo, [&] {
            if (!user.Undo())
                state.SkipWithError("no center line was made");
        });
        state.ResumeTiming();
    }
}

void Memory(benchmark::State& state)
{
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    for (auto _ : state) {
        replay::User user;
        const double before = inUse();
        Field::Fill(user, static_cast<int>(state.range(0)));
        state.counters["bytes_per_curve"] = (inUse() - before) / static_cast<double>(state.range(0));
    }
}

BENCHMARK(PointerMove)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CenterLine<false>)->Name("CenterLineClick")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CenterLine<true>)->Name("CenterLineUndo")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
