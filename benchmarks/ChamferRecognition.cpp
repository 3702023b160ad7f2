// What the chamfer command's recognition costs under the pointer, among few or many sketched lines.

#include "Report.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double Pitch = 20;
constexpr int CellsVisited = 20;

/// The corner of each cell of a square field, cut by a chamfer 2 x 2: three lines a cell. Answers how many cells a
/// row has.
int FillWithCorners(replay::User& user, int lines)
{
    const int cells = lines / 3;
    const int columns = static_cast<int>(std::ceil(std::sqrt(cells)));
    user.Declare([&] {
        const KOVI2DWFFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int cell = 0; cell < cells; ++cell) {
            const KOVMathPoint2D corner{cell % columns * Pitch, cell / columns * Pitch};
            const auto at = [&](double x, double y) { return corner + KOVMathVector2D{x, y}; };
            factory->CreateCurve(KOVMathSegment2D{at(0, 0), at(6, 0)});
            factory->CreateCurve(KOVMathSegment2D{at(6, 0), at(8, 2)});
            factory->CreateCurve(KOVMathSegment2D{at(8, 2), at(8, 8)});
        }
    });
    user.Move({-Pitch, -Pitch});
    replay::Play(user, "start KOVDrwChamferDimCmd", "benchmark");
    return columns;
}

/// On the chamfer of a cell, `along` of the way from its lower end.
KOVMathPoint2D OnChamfer(int cell, int columns, double along = 0.5)
{
    return KOVMathPoint2D{cell % columns * Pitch + 6, cell / columns * Pitch} + KOVMathVector2D{2, 2} * along;
}

/// The pointer is over a chamfer, which shows its three lines: else the benchmark would time no recognition.
void MoveOntoAChamfer(replay::User& user, KOVMathPoint2D at)
{
    constexpr std::size_t chamferAndBoundingLines = 3;
    user.Move(at);
    if (replay::PreviewMarks(user).size() != chamferAndBoundingLines)
        throw std::runtime_error("no chamfer was recognised");
}

/// Over the chamfer of another cell at each move, which is recognised anew.
void RecogniseChamfers(benchmark::State& state)
{
    replay::User user;
    const int columns = FillWithCorners(user, static_cast<int>(state.range(0)));
    for (int cell = 0; cell < CellsVisited; ++cell)
        MoveOntoAChamfer(user, OnChamfer(cell, columns));
    int step = 0;
    for (auto _ : state) {
        user.Move(OnChamfer(step % CellsVisited, columns));
        ++step;
    }
}

/// To and fro along one chamfer, past its middle, which only swaps its bounding lines.
void MoveAlongAChamfer(benchmark::State& state)
{
    replay::User user;
    const int columns = FillWithCorners(user, static_cast<int>(state.range(0)));
    const KOVMathPoint2D ends[] = {OnChamfer(0, columns, 0.25), OnChamfer(0, columns, 0.75)};
    for (const KOVMathPoint2D end : ends)
        MoveOntoAChamfer(user, end);
    int step = 0;
    for (auto _ : state) {
        user.Move(ends[step % 2]);
        ++step;
    }
}

BENCHMARK(RecogniseChamfers)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveAlongAChamfer)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
