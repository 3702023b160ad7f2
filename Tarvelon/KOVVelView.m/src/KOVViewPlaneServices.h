#pragma once

#include "drawing/SketchEditor.h"
#include "drawing/Views.h"

/// What the view plane and projection commands read of a view's sketch.
namespace KOVViewPlaneServices {

/// A direction as a unit vector; the zero vector becomes (1, 0, 0).
KOVMathVector UnitOrX(const KOVMathVector& vector);

/// The absolute position of the view's sketch, its directions made unit vectors by UnitOrX; nothing without a sketch
/// or a position.
std::optional<KOVMathPlane> SketchPlane(const KOVIView_var& view);

} // namespace KOVViewPlaneServices
