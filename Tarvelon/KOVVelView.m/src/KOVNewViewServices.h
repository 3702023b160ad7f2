#pragma once

#include "drawing/Automation.h"

#include <functional>

/// The steps that the plain view and the projection view have in common.
namespace KOVNewViewServices {

/// The directions of a view that is no projection of another.
inline constexpr KOVMathVector FirstDirection{1, 0, 0};
inline constexpr KOVMathVector SecondDirection{0, 1, 0};

/// The views of the active document's active sheet; empty when there are none to be had.
KOVRADrawingViews_var ActiveViews();

/// Adds a view, has `define` define it, and gives it its place and scale, for the user to draw in. Empty on failure,
/// which leaves no view behind.
KOVRADrawingView_var AddView(KOVRADrawingViews& views, KOVMathPoint2D position,
                             const std::function<KOVResult(KOVRADrawingViewDefinition&)>& define);

} // namespace KOVNewViewServices
