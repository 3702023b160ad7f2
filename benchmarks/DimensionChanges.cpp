#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int perRow = 100;

/// Slanted lines on a grid, each with its length beside it, all selected.
void DrawSelectedDimensions(replay::User& user, int count)
{
    std::string script;
    std::string selection = "select";
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        const auto at = [i](int x, int y) {
            return " " + std::to_string(i % perRow * 60 + x) + " " + std::to_string(i / perRow * 60 + y);
        };
        script += "line l" + name + at(0, 0) + at(30, 40) + "\n";
        script += "dimension d" + name + " length l" + name + " at" + at(5, 25) + "\n";
        selection += " d" + name;
    }
    replay::Play(user, script + selection, "benchmark");
}

/// Each run changes the measuring mode of every selected dimension, as one undo entry, and has them drawn again.
void ChangeMeasuringModeOfTheSelection(benchmark::State& state)
{
    replay::User user;
    DrawSelectedDimensions(user, static_cast<int>(state.range(0)));
    const char* const modes[] = {"DrwDimHorMeasure", "DrwDimOnEltMeasure"};
    int run = 0;
    for (auto _ : state) {
        replay::Play(user, std::string("start KOVDrwDimChangeMeasureModeCmd ") + modes[run++ % 2], "benchmark");
        user.Editor().GetViewer().Pick({0, 0});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (user.Editor().GetJournal().GetUndoTitles().empty())
        state.SkipWithError("no dimension was changed");
}

BENCHMARK(ChangeMeasuringModeOfTheSelection)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
