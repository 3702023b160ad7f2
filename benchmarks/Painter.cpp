#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int perRow = 100;

/// Short lines on a grid, all selected, and above them a red line to take the colour from.
void DrawSelectedLines(replay::User& user, int count)
{
    std::string script = "line source 0 -20 100 -20\ngraphic source colour 255 0 0\n";
    std::string selection = "select";
    for (int i = 0; i < count; ++i) {
        const std::string name = "l" + std::to_string(i);
        const int x = i % perRow * 4;
        const int y = i / perRow * 4;
        script += "line " + name + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 3) +
                  " " + std::to_string(y) + "\n";
        selection += " " + name;
    }
    replay::Play(user, script + selection, "benchmark");
}

/// Each run paints the red line's colour onto every selected line, as one undo entry, and undoes it.
void PaintSelectedLinesAndUndo(benchmark::State& state)
{
    replay::User user;
    DrawSelectedLines(user, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        replay::Play(user, "start KOVDrwPainterCmd\nclick 50 -20\nundo", "benchmark");
        state.PauseTiming();
        // The undo left the selection empty: it is made again, outside the measure.
        std::string selection = "select";
        for (int i = 0; i < state.range(0); ++i)
            selection += " l" + std::to_string(i);
        replay::Play(user, selection, "benchmark");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (user.Editor().GetJournal().GetUndoTitles().size() != 0)
        state.SkipWithError("the painting was not undone");
}

BENCHMARK(PaintSelectedLinesAndUndo)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
