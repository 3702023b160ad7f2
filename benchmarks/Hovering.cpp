#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

/// A pointer move in the dimension command, which recognises what it is over and looks for intersections.
void HoverWithIntersectionDetection(benchmark::State& state)
{
    Field::CompareFields(
        state,
        {.prepare =
             [](replay::User& user) {
                 replay::Play(user, "set DraftingOptions DrwIntersDetect 1\nstart KOVDrwQuickDimCmdNew", "benchmark");
             },
         .timed =
             [](replay::User& user, int step) {
                 user.Move({(5 + step % 20 * 0.5) * Field::Pitch, (5 + step % 7 * 0.5) * Field::Pitch});
             }},
        1'000);
}

BENCHMARK(HoverWithIntersectionDetection)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
