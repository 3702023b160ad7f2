/*
 * Lays out the field of curves and times a gesture in it. CompareFields runs TimeGesture on a
 * small and then a large field, each with a user of its own, and reports both times and their
 * ratio. A gesture that throws ends the benchmark with its message.
 */
#include "Field.h"

#include <chrono>

namespace Field {

namespace {

using Clock = std::chrono::steady_clock;

/// The least time that the gesture took, in microseconds, of three rounds of `repeats`.
double TimeGesture(int curves, const Gesture& gesture, int repeats)
{
    replay::User user;
    Fill(user, curves);
    gesture.prepare(user);
    double best = std::numeric_limits<double>::infinity();
    // The step runs on across the rounds, so no two calls get the same one: with 10 repeats they
    // go from 1 to 30.
    int step = 0;
    for (int round = 0; round < 3; ++round) {
        Clock::duration spent{};
        for (int repeat = 0; repeat < repeats; ++repeat) {
            const Clock::time_point start = Clock::now();
            gesture.timed(user, ++step);
            spent += Clock::now() - start;
            // Tidying comes after the clock is read, so its cost stays out of the result.
            gesture.tidy(user);
        }
        // Each round gives a mean per gesture, and keeping the least mean drops rounds slowed by
        // other work on the machine.
        best = std::min(best, std::chrono::duration<double, std::micro>(spent).count() / repeats);
    }
    return best;
}

} // namespace

KOVMathCurve2D CurveOf(int index, int curves)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(curves)));
    const KOVMathPoint2D centre{index % columns * Pitch, index / columns * Pitch};
    // A line is 16 long in a cell of 20, which leaves a gap of 4 to the next cell's line. In a
    // field of 1000, index 34 has its centre at (40, 20) and runs from (32, 12) to (48, 12).
    constexpr double reach = 0.4 * Pitch;
    const KOVMathPoint2D corner = centre - KOVMathVector2D{reach, reach};
    if (index % 3 == 0)
        return KOVMathArc2D{centre, Radius};
    return KOVMathSegment2D{corner,
                            corner + (index % 3 == 1 ? KOVMathVector2D{2 * reach, 0} : KOVMathVector2D{0, 2 * reach})};
}

void Sketch(replay::User& user, int curves)
{
    user.Declare([&] {
        const KOVI2DWFFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int index = 0; index < curves; ++index)
            factory->CreateCurve(CurveOf(index, curves));
    });
}

void Fill(replay::User& user, int curves)
{
    Sketch(user, curves);
    user.Move({});
}

void CompareFields(benchmark::State& state, const Gesture& gesture, int repeats, int smallField, int largeField)
{
    for (auto _ : state) {
        try {
            const double small = TimeGesture(smallField, gesture, repeats);
            const double large = TimeGesture(largeField, gesture, repeats);
            // The library expects seconds, and uses this time only for benchmarks registered with
            // UseManualTime.
            state.SetIterationTime(large / 1e6);
            state.counters["small_us"] = small;
            state.counters["large_us"] = large;
            state.counters["ratio"] = large / small;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

} // namespace Field
