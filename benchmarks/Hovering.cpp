#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

/// A pointer move in the dimension command, which recognises what it is over and looks for intersections.
void HoverWithIntersectionDetection(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    replay::Play(user, "set DraftingOptions DrwIntersDetect 1\nstart KOVDrwQuickDimCmdNew", "benchmark");

    int step = 0;
    for (auto _ : state) {
        user.Move({(5 + step % 20 * 0.5) * Field::Pitch, (5 + step % 7 * 0.5) * Field::Pitch});
        ++step;
    }
}

BENCHMARK(HoverWithIntersectionDetection)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
