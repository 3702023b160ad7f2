/*
 * Reduces a selected element to plain 2D geometry, either a point or a curve, and classifies that
 * geometry for annotation. A selection keeps the element it was built on and derives its draw item
 * and product from it on demand. Dead or unsuitable elements give empty results, so callers must
 * test what they get.
 */
#include "drawing/AnnSelection.h"

#include "drawing/BRep.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"

KOVAnn2DGeometry KOVAnn2DGeometry::Of(const KOVBaseUnknown_var& element)
{
    // This also ends the recursion for a face whose draw item is missing.
    if (!element.IsAlive())
        return {};
    // A face stands where its item is drawn.
    if (const KOVFace_var face = element)
        return Of(face->GetDrawItem());
    if (const PUXPoint2D_var point = element)
        return {.point = point->GetPoint()};
    if (const PUXCurve2D_var curve = element)
        return {.curve = curve->GetCurve()};
    return {};
}

KOVAnn2DType KOVAnn2DGeometry::GetGeometryType() const
{
    // A curve decides before a point does. A full circle and an arc both give Circle, and a spline
    // or polyline falls through to Curve.
    if (!curve)
        return point ? KOVAnn2DType::Point : KOVAnn2DType::Unknown;
    if (curve->As<KOVMathSegment2D>())
        return KOVAnn2DType::Line;
    if (curve->As<KOVMathArc2D>())
        return KOVAnn2DType::Circle;
    return curve->As<KOVMathEllipse2D>() ? KOVAnn2DType::Ellipse : KOVAnn2DType::Curve;
}

std::optional<KOVMathLine2D> KOVAnn2DGeometry::AsLine() const
{
    const KOVMathSegment2D* segment = curve ? curve->As<KOVMathSegment2D>() : nullptr;
    return segment ? std::optional(segment->Line()) : std::nullopt;
}

KOVAnnAnnotable::KOVAnnAnnotable(KOVIView_var view, const KOVBaseUnknown_var& element)
    : _view(std::move(view)), _element(element.Impl())
{}

KOVAnnType KOVAnnAnnotable::GetType() const
{
    // The isolated flag counts for draw items and faces alone; other elements are Sketched even
    // when it is set.
    if (!KOVIDrawItem_var(_element) && !KOVFace_var(_element))
        return KOVAnnType::Sketched;
    return _isolated ? KOVAnnType::Isolated : KOVAnnType::Linked;
}

KOVAnnSelection::KOVAnnSelection(KOVIView_var view, const KOVBaseUnknown_var& element, KOVIProduct_var product,
                                 std::optional<KOVMathPoint2D> point, KOVAnnInfo info)
    : KOVAnnAnnotable(std::move(view), element), _product(std::move(product)), _selectionPoint(point),
      _ambiguityPoint(point), _info(info)
{}

KOVIDrawItem_var KOVAnnSelection::GetDrawItem() const
{
    if (const KOVFace_var face = GetGeometry())
        return face->GetDrawItem();
    return GetGeometry();
}

KOVIProduct_var KOVAnnSelection::GetProduct() const
{
    const KOVIDrawItem_var item = GetDrawItem();
    // A product given at construction wins over that of the item.
    return _product || !item ? _product : item->GetProduct();
}

void KOVAnn3D2DSelection::FormatReliantData(KOVDrwDimMeasuringMode mode, bool force2D)
{
    _measuringMode = mode;
    // Isolation is sticky: a later call with force2D false does not clear it.
    _isolated = _isolated || force2D;
}

std::optional<KOVAnnCurvesServices::Projection> KOVAnnCurvesServices::ProjectPointOnPCurve(const KOVMathCurve2D& curve,
                                                                                           KOVMathPoint2D point)
{
    if (!point.IsFinite())
        return std::nullopt;
    // On a segment along the x axis from 0 to 10, the point (3, 4) has its foot at (3, 0) and
    // distance 4.
    const KOVMathPoint2D foot = curve.Project(point).point;
    return foot.IsFinite() ? std::optional(Projection{foot, foot.DistanceTo(point)}) : std::nullopt;
}
