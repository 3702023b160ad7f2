// What the chamfer command's recognition costs under the pointer, among few or many sketched lines.

#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double Pitch = 20;
constexpr int CellsVisited = 20;

/// The corner of each cell of a square field, cut by a chamfer 2 x 2: three lines a cell.
void FillWithCorners(replay::User& user, int lines)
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
}

/// Over the chamfer of another cell at each move, which is recognised anew.
void RecogniseChamfers(benchmark::State& state)
{
    replay::User user;
    FillWithCorners(user, static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        user.Move({step % CellsVisited * Pitch + 7, 1});
        ++step;
    }
}

/// To and fro along one chamfer, past its middle, which only swaps its bounding lines.
void MoveAlongAChamfer(benchmark::State& state)
{
    replay::User user;
    FillWithCorners(user, static_cast<int>(state.range(0)));
    user.Move({7, 1});
    int step = 0;
    for (auto _ : state) {
        user.Move(step % 2 == 0 ? KOVMathPoint2D{6.5, 0.5} : KOVMathPoint2D{7.5, 1.5});
        ++step;
    }
}

BENCHMARK(RecogniseChamfers)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveAlongAChamfer)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
