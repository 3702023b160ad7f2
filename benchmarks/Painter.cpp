// What painting a large selection costs against a small one, both timed in one run.

#include "Script.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <limits>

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

struct Cost
{
    /// Milliseconds of the clock on the wall, and of the processor.
    double wall = std::numeric_limits<double>::infinity();
    double processor = std::numeric_limits<double>::infinity();
};

double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The least cost of painting the red line's colour onto `count` selected lines, as one undo entry, and undoing it,
/// over a few rounds.
Cost PaintAndUndo(int count)
{
    constexpr int rounds = 3;
    constexpr int runsPerRound = 3;
    replay::User user;
    DrawSelectedLines(user, count);
    // The undo leaves the selection empty: it is made again, outside the measure.
    const std::string selection = Selection(count);
    Cost least;
    for (int round = 0; round < rounds; ++round) {
        Cost spent{0, 0};
        for (int run = 0; run < runsPerRound; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const double processorAtStart = ProcessorMilliseconds();
            replay::Play(user, "start KOVDrwPainterCmd\nclick 50 -20\nundo", "benchmark");
            spent.processor += ProcessorMilliseconds() - processorAtStart;
            spent.wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            replay::Play(user, selection, "benchmark");
        }
        least.wall = std::min(least.wall, spent.wall / runsPerRound);
        least.processor = std::min(least.processor, spent.processor / runsPerRound);
    }
    if (!user.Editor().GetJournal().GetUndoTitles().empty())
        throw std::runtime_error("the painting was not undone");
    return least;
}

void PaintSelectedLinesAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            // A shared machine slows a process down for a while now and then: the two sizes take turns, so that each
            // is timed at quiet moments too.
            constexpr int turns = 3;
            Cost small;
            Cost large;
            for (int turn = 0; turn < turns; ++turn) {
                const Cost smallTurn = PaintAndUndo(smallSelection);
                const Cost largeTurn = PaintAndUndo(largeSelection);
                small = {std::min(small.wall, smallTurn.wall), std::min(small.processor, smallTurn.processor)};
                large = {std::min(large.wall, largeTurn.wall), std::min(large.processor, largeTurn.processor)};
            }
            state.SetIterationTime(large.wall / 1e3);
            state.counters["small_ms"] = small.wall;
            state.counters["large_ms"] = large.wall;
            state.counters["ratio"] = large.wall / small.wall;
            state.counters["small_cpu_ms"] = small.processor;
            state.counters["large_cpu_ms"] = large.processor;
            state.counters["cpu_ratio"] = large.processor / small.processor;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

BENCHMARK(PaintSelectedLinesAndUndo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
