/*
 * Times pointer moves, the first move after loading, and the making and undoing of a center line,
 * and measures the memory a loaded drawing takes. Each benchmark drives a replay::User over curves
 * that Field supplies. PointerMove hands its steps to Field::CompareFields, FirstMoveAfterLoading
 * reads the clock itself, and CenterLine switches the library's timer on for one of its two
 * gestures.
 */
#include "Allocation.h"
#include "Field.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr KOVMathPoint2D onCircle{Field::Radius, 0};

using Clock = std::chrono::steady_clock;

void PointerMove(benchmark::State& state)
{
    Field::CompareFields(state,
                         {.prepare = [](replay::User& user) { user.Start("KOVCenterLineCmd"); },
                          .timed =
                              [](replay::User& user, int step) {
                                  // The remainders have different periods, so the pointer sweeps
                                  // an area and not one line: step 205 goes to (5, 65), and the
                                  // points repeat after 1,400 steps.
                                  user.Move({step % 200 * 1.0, step % 70 * 1.0});
                              }},
                         20'000);
}

/// Each gesture ends by drawing and indexing what it made, so the move after loading finds all ready: whether the
/// drawing comes in one gesture, and is indexed in one pass, or curve by curve, as a script's lines bring it.
void FirstMoveAfterLoading(benchmark::State& state)
{
    const bool curveByCurve = state.range(0) != 0;
    for (auto _ : state) {
        replay::User user;
        user.Start("KOVCenterLineCmd");
        // Read once the command has started, so that bytes_per_curve leaves out what the user and
        // the command took before loading.
        const auto before = static_cast<double>(Allocation::InUse());
        const Clock::time_point start = Clock::now();
        if (curveByCurve) {
            for (int index = 0; index < Field::Large; ++index) {
                user.Declare([&] {
                    KOVI2DWFFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())
                        ->CreateCurve(Field::CurveOf(index, Field::Large));
                });
            }
        } else {
            Field::Sketch(user, Field::Large);
        }
        const Clock::time_point loaded = Clock::now();
        user.Move({1, 1});
        const Clock::time_point moved = Clock::now();

        const auto milliseconds = [](Clock::duration duration) {
            return std::chrono::duration<double, std::milli>(duration).count();
        };
        // Only the move counts as the iteration's time; the loading goes into the counters.
        state.SetIterationTime(std::chrono::duration<double>(moved - loaded).count());
        state.counters["loading_ms"] = milliseconds(loaded - start);
        state.counters["first_move_ms"] = milliseconds(moved - loaded);
        state.counters["ratio"] = milliseconds(moved - loaded) / milliseconds(loaded - start);
        state.counters["bytes_per_curve"] = (static_cast<double>(Allocation::InUse()) - before) / Field::Large;
    }
}

/// Each is timed up to the next move, which redraws what it changed.
template <bool timesTheUndo>
void CenterLine(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    // The timer is paused on entry and on return. CenterLine<false> times the click and its move,
    // CenterLine<true> the undo and its move; the other pair runs unmeasured.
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
        // Runs in both variants, because it also takes the new center line away, so that the next
        // iteration starts from the same drawing.
        run(timesTheUndo, [&] {
            if (!user.Undo())
                state.SkipWithError("no center line was made");
        });
        // The library expects a running timer at the end of an iteration, and the next PauseTiming
        // needs one to stop.
        state.ResumeTiming();
    }
}

/// With all that picking needs: the curves, their representations and the index; also at the high point of loading.
void Memory(benchmark::State& state)
{
    const auto curves = static_cast<double>(state.range(0));
    for (auto _ : state) {
        replay::User user;
        const auto before = static_cast<double>(Allocation::InUse());
        // Forgotten just before the filling, so that the peak belongs to this load and not to an
        // earlier benchmark.
        Allocation::ForgetPeak();
        Field::Fill(user, static_cast<int>(state.range(0)));
        state.counters["bytes_per_curve"] = (static_cast<double>(Allocation::InUse()) - before) / curves;
        state.counters["peak_bytes_per_curve"] = (static_cast<double>(Allocation::Peak()) - before) / curves;
    }
}

BENCHMARK(PointerMove)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstMoveAfterLoading)
    ->ArgName("curveByCurve")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CenterLine<false>)->Name("CenterLineClick")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CenterLine<true>)->Name("CenterLineUndo")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memory)->Arg(Field::Large)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
