/*
 * Gives a view its sketching services: the position of its plane in space, a flag for an open
 * edition, and distances and intersections of 2D geometry. The geometric queries work from their
 * arguments and the drawing tolerances, without reading the view. Positions are checked before
 * they reach the view, so a refused call leaves its plane as it was.
 */
#include "drawing/SketchEditor.h"

#include "geometry/Intersection.h"
#include "model/Drawing.h"
#include "model/Face.h"

namespace host {

namespace {

// One infinite or NaN component is enough to fail.
bool IsFinite(const KOVMathVector& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

class SketchEditor final : public Face<View>,
                           public KOVISketchEditor,
                           public KOVISketch,
                           public KOVI2DGeometricOperators
{
    KOV_FACE(SketchEditor, "View");

    KOVResult GetAbsolutePosition(KOVMathPoint& origin, KOVMathVector& firstDirection,
                                  KOVMathVector& secondDirection) const override
    {
        const KOVMathPlane plane = Self().GetPlane();
        origin = plane.origin;
        firstDirection = plane.firstDirection;
        secondDirection = plane.secondDirection;
        return S_OK;
    }

    KOVResult SetAbsolutePosition(const KOVMathPoint& origin, const KOVMathVector& firstDirection,
                                  const KOVMathVector& secondDirection) override
    {
        const double least = GetDrwTolerance(KOVDrwTolerance::Length);
        // A direction shorter than the length tolerance has no dependable orientation and can't be
        // normalised sensibly. Longer ones lose their length: (0, 5, 0) is stored as (0, 1, 0).
        if (!IsFinite(origin.AsVector()) || !IsFinite(firstDirection) || !IsFinite(secondDirection) ||
            firstDirection.Norm() < least || secondDirection.Norm() < least)
            return E_FAIL;
        Self().SetPlane({origin, firstDirection.Normalized(), secondDirection.Normalized()});
        return S_OK;
    }

    bool IsEditionOpen() const override { return _open; }
    // The exchange sets the flag and reports on its former value, so editions don't nest: a second
    // OpenEdition() fails but leaves the edition open, and a single CloseEdition() ends it.
    KOVResult OpenEdition() override { return std::exchange(_open, true) ? E_FAIL : S_OK; }
    KOVResult CloseEdition() override { return std::exchange(_open, false) ? S_OK : E_FAIL; }

    void UpdateSketch() override
    {
        if (Drawing* drawing = Self().GetDrawing())
            drawing->UpdateScene();
    }

    double GetDistance(const PUXLine2D& first, const PUXLine2D& second) const override
    {
        // The segments are extended to whole lines, so it doesn't matter whether they lie side by
        // side. Parallel lines at y = 0 and y = 5 give 5; lines that aren't parallel, or lie
        // closer than the length tolerance, give 0.
        const KOVMathLine2D a = first.GetSegment().Line();
        const KOVMathLine2D b = second.GetSegment().Line();
        const double gap = a.DistanceTo(b.origin);
        const bool parallel = a.direction.IsParallel(b.direction, GetDrwTolerance(KOVDrwTolerance::AngleInRadians));
        return parallel && gap >= GetDrwTolerance(KOVDrwTolerance::Length) ? gap : 0;
    }

    std::vector<double> Intersect(const PUXCurve2D& first, const PUXCurve2D& second, double tolerance) const override
    {
        std::vector<double> parameters;
        // Parameters refer to the first curve only; swap the arguments to get those on the second.
        // No contact gives an empty list.
        for (const KOVMathIntersection2D& contact : KOVIntersect(first.GetCurve(), second.GetCurve(), tolerance))
            parameters.push_back(contact.firstParameter);
        return parameters;
    }

    KOVResult Intersect(const PUXCurve2D& first, const PUXCurve2D& second, KOVMathPoint2D near, double& firstParameter,
                        double& secondParameter) const override
    {
        const std::optional<KOVMathIntersection2D> meeting =
            KOVNearestIntersection(first.GetCurve(), second.GetCurve(), near);
        // The output parameters keep their former values when the curves don't meet.
        if (!meeting)
            return E_FAIL;
        firstParameter = meeting->firstParameter;
        secondParameter = meeting->secondParameter;
        return S_OK;
    }

private:
    bool _open = false;
};

KOV_ADD_FACE(KOVISketchEditor, SketchEditor);
KOV_ADD_FACE(KOVISketch, SketchEditor);
KOV_ADD_FACE(KOVI2DGeometricOperators, SketchEditor);

} // namespace

} // namespace host
