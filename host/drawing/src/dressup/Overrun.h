#pragma once

namespace host {

/// How far, on paper, new center lines and axis lines run past their geometry.
inline constexpr double dressUpOverrun = 3;

} // namespace host
