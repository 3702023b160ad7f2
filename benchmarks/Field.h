#pragma once

#include "User.h"

#include <benchmark/benchmark.h>

#include <functional>

/// A square field of curves, always at the same density: each cell holds a circle of radius 4 around its centre, or a
/// line along its lower or its left side. The cell at the origin holds a circle.
namespace Field {

inline constexpr double Pitch = 20;
inline constexpr double Radius = 4;

/// A large assembly drawing, and a small one to compare it with.
inline constexpr int Large = 1'000'000;
inline constexpr int Small = 1'000;

/// The curve of that cell in a field of `curves`; cells are counted row by row from the origin.
KOVMathCurve2D CurveOf(int index, int curves);
/// Sketches it in the active view, in one gesture, which also draws it.
void Sketch(replay::User& user, int curves);
/// Sketches it, and moves the pointer over it.
void Fill(replay::User& user, int curves);

/// A gesture that must cost as much among many curves as among few.
struct Gesture
{
    /// Once, after the field is filled.
    std::function<void(replay::User&)> prepare = [](replay::User&) {};
    /// The gesture, timed; `step` counts them.
    std::function<void(replay::User&, int step)> timed;
    /// After each, untimed; it throws if the gesture did not do its work.
    std::function<void(replay::User&)> tidy = [](replay::User&) {};
};

/// Times the gesture in a small field and in a large one, in the same run, and reports each and their ratio. The
/// benchmark's own time is the gesture's in the large field.
void CompareFields(benchmark::State& state, const Gesture& gesture, int repeats, int small = Small, int large = Large);

} // namespace Field
