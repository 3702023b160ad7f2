/*
 * Reads the plane of a view's sketch and normalises its two directions.
 */
#include "KOVViewPlaneServices.h"

namespace KOVViewPlaneServices {

KOVMathVector UnitOrX(const KOVMathVector& vector)
{
    const KOVMathVector unit = vector.Normalized();
    // The length is tested after normalising, so (0, 0, 5) gives (0, 0, 1).
    return unit.Norm() == 0 ? KOVMathVector{1, 0, 0} : unit;
}

std::optional<KOVMathPlane> SketchPlane(const KOVIView_var& view)
{
    const KOVISketch_var sketch = view;
    KOVMathPlane plane;
    if (!sketch || Failed(sketch->GetAbsolutePosition(plane.origin, plane.firstDirection, plane.secondDirection)))
        return std::nullopt;
    // Each direction is treated by itself; nothing here makes them perpendicular.
    plane.firstDirection = UnitOrX(plane.firstDirection);
    plane.secondDirection = UnitOrX(plane.secondDirection);
    return plane;
}

} // namespace KOVViewPlaneServices
