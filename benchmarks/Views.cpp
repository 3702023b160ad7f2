#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int stepsOfALeg = 4;

/// An edge of the front view and a point of the top view, which also holds the field, projected into the side view.
void ProjectionBetweenViews(benchmark::State& state)
{
    replay::User user;
    replay::Play(user,
                 "view front 100 200 type front plane 1 0 0 0 0 1\n line edge -60 20 -10 20\n"
                 "view top 100 80 type top plane 1 0 0 0 1 0\n point target -30 -30\n",
                 "benchmark");
    Field::Fill(user, static_cast<int>(state.range(0)));
    replay::Play(user, "view side 300 200 type right plane 0 1 0 0 0 1", "benchmark");

    for (auto _ : state)
        replay::Play(user, "start KOVDrwViewProjCmd\n click 60 220\n click 70 50\n click 10 10", "benchmark");
    if (user.Editor().GetJournal().GetUndoTitles().empty())
        state.SkipWithError("nothing was projected");
}

/// One long drag of a corner of a view's clipping rectangle, up and down; the view also holds the field.
void ClippingDragStep(benchmark::State& state)
{
    replay::User user;
    replay::Play(user, "view v 0 0 type detail\n", "benchmark");
    Field::Fill(user, static_cast<int>(state.range(0)));
    replay::Play(user, "clip v -15 -15 -5 -15 -5 -5 -15 -5\n select v", "benchmark");
    // A drag that ends where it began changes nothing: the corner goes to the other place and back, in turn.
    constexpr KOVMathPoint2D grip{-5, -5};
    constexpr KOVMathPoint2D other{-4, -3};
    std::vector<KOVMathPoint2D> out;
    std::vector<KOVMathPoint2D> back;
    for (int i = 0; i < 25; ++i) {
        out.insert(out.end(), {{-3, -2}, grip});
        back.insert(back.end(), {{-3, -2}, other});
    }
    out.push_back(other);
    back.push_back(grip);

    while (state.KeepRunningBatch((std::ssize(out) + std::ssize(back)) * stepsOfALeg)) {
        user.Editor().GetPointer().DragThrough(grip, out);
        user.Editor().GetPointer().DragThrough(other, back);
    }
    if (user.Editor().GetJournal().GetUndoTitles().size() < 2)
        state.SkipWithError("the clipping was not dragged");
}

BENCHMARK(ProjectionBetweenViews)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClippingDragStep)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
