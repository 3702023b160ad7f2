#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int perRow = 100;
constexpr int stepsOfALeg = 4;

/// Lines of 40 mm on a grid, each with its length 10 mm above it.
void DrawDimensions(replay::User& user, int count)
{
    std::string script;
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        const auto at = [i](int x, int y) {
            return " " + std::to_string(i % perRow * 60 + x) + " " + std::to_string(i / perRow * 40 + y);
        };
        script += "line l" + name + at(0, 0) + at(40, 0) + "\n";
        script += "dimension d" + name + " length l" + name + " at" + at(20, 10) + "\n";
    }
    replay::Play(user, script, "benchmark");
}

/// One long drag up and down; each step moves the dimension, redraws it and picks again.
void DimensionDragStep(benchmark::State& state)
{
    replay::User user;
    DrawDimensions(user, static_cast<int>(state.range(0)));
    constexpr KOVMathPoint2D grip{10, 10};
    user.Click(grip);
    std::vector<KOVMathPoint2D> way;
    for (int i = 0; i < 25; ++i)
        way.insert(way.end(), {{10, 25}, grip});

    while (state.KeepRunningBatch(std::ssize(way) * stepsOfALeg))
        user.Editor().GetPointer().DragThrough(grip, way);
    if (user.Editor().GetJournal().GetUndoTitles().empty())
        state.SkipWithError("no dimension was dragged");
}

BENCHMARK(DimensionDragStep)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
