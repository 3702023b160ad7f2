#pragma once

#include "User.h"

/// A square field of curves, always at the same density: each cell holds a circle of radius 4 around its centre, or a
/// line along its lower or its left side. The cell at the origin holds a circle.
namespace Field {

inline constexpr double Pitch = 20;
inline constexpr double Radius = 4;

/// Sketches it in the active view, and has it drawn.
void Fill(replay::User& user, int curves);

} // namespace Field
