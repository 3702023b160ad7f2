// What editing a balloon by a double click costs in a large drawing against one a hundredth that size, both timed in
// one run.

#include "Field.h"

#include "dialog/User.h"
#include "drawing/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// One balloon for every ten curves, each in a corner of the field's cells that no curve comes near.
struct Balloon
{
    KOVMathPoint2D place;
    KOVIDrwText_var text;
};

std::vector<Balloon> AddBalloons(replay::User& user, int curves)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(curves)));
    std::vector<Balloon> balloons;
    user.Declare([&] {
        const KOVIDftAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int cell = 0; cell < curves; cell += 10) {
            const KOVMathPoint2D place{cell % columns * Field::Pitch + Field::Pitch / 2,
                                       cell / columns * Field::Pitch + Field::Pitch / 2};
            balloons.push_back({place, factory->CreateBalloon(place, place, "1")});
        }
    });
    user.Move({});
    return balloons;
}

/// A double click on a balloon, a key in its panel and OK, up to the next move, which redraws what they changed. Less
/// than 0 when a balloon was not edited.
double SecondsPerEdit(int curves, int edits)
{
    replay::User user;
    Field::Fill(user, curves);
    const std::vector<Balloon> balloons = AddBalloons(user, curves);
    double seconds = 0;
    for (int edit = 0; edit < edits; ++edit) {
        const Balloon& balloon = balloons[static_cast<std::size_t>(edit * 7919) % balloons.size()];
        const KOVUnicodeString before = balloon.text->GetString();
        const auto start = std::chrono::steady_clock::now();
        user.DoubleClick(balloon.place);
        if (KOVDlgUser::Type("EnterField", "2") || KOVDlgUser::Press("ok"))
            return -1;
        user.Move(balloon.place);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (balloon.text->GetString() == before)
            return -1;
    }
    return seconds / edits;
}

void BalloonEditRatio(benchmark::State& state)
{
    constexpr int edits = 20;
    for (auto _ : state) {
        const double small = SecondsPerEdit(static_cast<int>(state.range(0)) / 100, edits);
        const double large = SecondsPerEdit(static_cast<int>(state.range(0)), edits);
        if (small <= 0 || large <= 0) {
            state.SkipWithError("a balloon's panel did not open");
            break;
        }
        state.counters["small_ms"] = small * 1e3;
        state.counters["large_ms"] = large * 1e3;
        state.counters["ratio"] = large / small;
    }
}

BENCHMARK(BalloonEditRatio)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
