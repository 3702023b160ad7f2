#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

/// The least time, in microseconds, of three rounds of ten drags of a corner of a selected ditto, out and back, in a
/// view that holds a field of that many curves beside it.
double TimeCornerDrag(int curves)
{
    replay::User user;
    replay::Play(user, "view field 0 0", "benchmark");
    Field::Fill(user, curves);
    replay::Play(user,
                 R"(sheet Details detail
                    view dv 0 0
                    circle c 0 0 10
                    activate field
                    ditto d dv -100 -100
                    select d)",
                 "benchmark");
    const KOVMathPoint2D corner{-90, -90};
    std::vector<KOVMathPoint2D> way;
    for (int step = 1; step <= 5; ++step)
        way.push_back({-90.0 + step, -90.0 + step});
    for (int step = 4; step >= 0; --step)
        way.push_back({-90.0 + step, -90.0 + step});
    double best = std::numeric_limits<double>::infinity();
    constexpr int drags = 10;
    for (int round = 0; round < 3; ++round) {
        const Clock::time_point start = Clock::now();
        for (int drag = 0; drag < drags; ++drag)
            user.Editor().GetPointer().DragThrough(corner, way);
        best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count() / drags);
    }
    if (user.Editor().GetJournal().GetUndoTitles().empty())
        throw std::runtime_error("the ditto was not scaled");
    return best;
}

/// A corner drag of a ditto costs about as much among many curves as among few.
void DittoCornerDrag(benchmark::State& state)
{
    constexpr int few = 1'000;
    constexpr int many = 100'000;
    for (auto _ : state) {
        try {
            const double small = TimeCornerDrag(few);
            const double large = TimeCornerDrag(many);
            state.SetIterationTime(large / 1e6);
            state.counters["small_us"] = small;
            state.counters["large_us"] = large;
            state.counters["ratio"] = large / small;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

BENCHMARK(DittoCornerDrag)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace
