#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

/// A center line beside the field, on a circle of radius 10 whose centre is at (-40, -40); it is selected.
void MarkCircleBesideTheField(replay::User& user, int curves)
{
    Field::Fill(user, curves);
    replay::Play(user, "circle hole -40 -40 10\n select hole\n start KOVCenterLineCmd\n click -40 -40", "benchmark");
}

/// A drag of one end outwards and back in ten legs, which lengthens all four ends, then its undo.
void CenterLineEndDrag(benchmark::State& state)
{
    replay::User user;
    MarkCircleBesideTheField(user, static_cast<int>(state.range(0)));
    constexpr KOVMathPoint2D end{-27, -40};
    std::vector<KOVMathPoint2D> way;
    for (int leg = 1; leg <= 5; ++leg)
        way.push_back({end.x + 2 * leg, end.y});
    for (int leg = 4; leg >= 0; --leg)
        way.push_back({end.x + 2 * leg + 1, end.y});

    for (auto _ : state) {
        user.Editor().GetPointer().DragThrough(end, way);
        if (!user.Undo())
            state.SkipWithError("the center line was not dragged");
    }
}

/// Two clicks in empty space, which make two points and the axis line between them, then its undo.
void AxisLineByTwoClicks(benchmark::State& state)
{
    replay::User user;
    Field::Fill(user, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        user.Start("KOVAxisLineCmd");
        user.Click({-80, -20});
        user.Click({-20, -80});
        if (!user.Undo())
            state.SkipWithError("no axis line was made");
    }
}

BENCHMARK(CenterLineEndDrag)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AxisLineByTwoClicks)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
