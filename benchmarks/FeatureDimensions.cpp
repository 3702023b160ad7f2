#include "Script.h"
#include "drawing/Dimension.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int curvesPerFeature = 10;
constexpr int featuresPerProduct = 10;
constexpr int columns = 100;
constexpr double pitch = 10;

/// Upright generated lines, ten for each feature and ten features for each product, in rows of a hundred; every tenth
/// line, from the sixth on, has its distance to the next. The first feature proposes the length of its first line.
void Generate(replay::User& user, int curves)
{
    std::string script = "view parts 0 0 generated\n";
    const auto at = [](int index, double dy) {
        return " " + std::to_string(index % columns * pitch) + " " + std::to_string(index / columns * 2 * pitch + dy);
    };
    for (int i = 0; i < curves; ++i) {
        const int feature = i / curvesPerFeature;
        script += "generated c" + std::to_string(i) + " product P" + std::to_string(feature / featuresPerProduct) +
                  " feature F" + std::to_string(feature % featuresPerProduct) + " line" + at(i, 0) + at(i, pitch) +
                  "\n";
    }
    for (int i = 5; i + 1 < curves; i += 10)
        script += "dimension d" + std::to_string(i) + " distance c" + std::to_string(i) + " c" + std::to_string(i + 1) +
                  " at" + at(i, 1.5 * pitch) + "\n";
    script += "proposal P0 F0 length c0\n";
    replay::Play(user, script, "benchmark");
}

/// A pick of a feature makes its proposal, which follows ten moves of the pointer and is kept, then undone.
void PickAFeatureAndDragItsProposal(benchmark::State& state)
{
    replay::User user;
    Generate(user, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        replay::Play(user, "start KOVDrwFeatureDimCmd DrwFeatDim\n click 0 5", "benchmark");
        for (int step = 1; step <= 10; ++step)
            user.Move({-5.0 - step, 5});
        // A click in empty space keeps the proposal, which undo then takes back.
        user.Click({-30, 5});
        if (user.RunningCommand() || !user.Undo())
            state.SkipWithError("no proposal was made");
    }
}

/// The first distance is re-routed onto the two lines after it, and the re-route is undone.
void RerouteADimension(benchmark::State& state)
{
    replay::User user;
    Generate(user, static_cast<int>(state.range(0)));
    const KOVIDrwDimDimension_var dimension = user.Find("d5");
    for (auto _ : state) {
        replay::Play(user, "start KOVDrwRerouteDimCmd\n click 55 15\n click 70 5\n click 80 5", "benchmark");
        if (user.RunningCommand() || !dimension || dimension->GetMeasuredPoints()[0].x != 70 || !user.Undo())
            state.SkipWithError("the dimension was not re-routed");
    }
}

BENCHMARK(PickAFeatureAndDragItsProposal)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RerouteADimension)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
