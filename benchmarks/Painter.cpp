// What painting a large selection costs against a small one, both timed in one run.

#include "Script.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int perRow = 100;
constexpr int smallSelection = 1'000;
constexpr int largeSelection = 10'000;

std::string Selection(int count)
{
    std::string selection = "select";
    for (int i = 0; i < count; ++i)
        selection += " l" + std::to_string(i);
    return selection;
}

/// Short lines on a grid, all selected, and above them a red line to take the colour from.
void DrawSelectedLines(replay::User& user, int count)
{
    std::string script = "line source 0 -20 100 -20\ngraphic source colour 255 0 0\n";
    for (int i = 0; i < count; ++i) {
        const int x = i % perRow * 4;
        const int y = i / perRow * 4;
        script += "line l" + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(x + 3) + " " + std::to_string(y) + "\n";
    }
    replay::Play(user, script + Selection(count), "benchmark");
}

/// The least time, in milliseconds, that painting the red line's colour onto `count` selected lines, as one undo
/// entry, and undoing it took, over a few rounds: a shared machine slows some of them down.
double MillisecondsToPaintAndUndo(int count)
{
    constexpr int rounds = 7;
    constexpr int runsPerRound = 3;
    replay::User user;
    DrawSelectedLines(user, count);
    // The undo leaves the selection empty: it is made again, outside the measure.
    const std::string selection = Selection(count);
    double least = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        std::chrono::steady_clock::duration spent{};
        for (int run = 0; run < runsPerRound; ++run) {
            const auto start = std::chrono::steady_clock::now();
            replay::Play(user, "start KOVDrwPainterCmd\nclick 50 -20\nundo", "benchmark");
            spent += std::chrono::steady_clock::now() - start;
            replay::Play(user, selection, "benchmark");
        }
        least = std::min(least, std::chrono::duration<double, std::milli>(spent).count() / runsPerRound);
    }
    if (!user.Editor().GetJournal().GetUndoTitles().empty())
        throw std::runtime_error("the painting was not undone");
    return least;
}

void PaintSelectedLinesAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            const double small = MillisecondsToPaintAndUndo(smallSelection);
            const double large = MillisecondsToPaintAndUndo(largeSelection);
            state.SetIterationTime(large / 1e3);
            state.counters["small_ms"] = small;
            state.counters["large_ms"] = large;
            state.counters["ratio"] = large / small;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

BENCHMARK(PaintSelectedLinesAndUndo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
