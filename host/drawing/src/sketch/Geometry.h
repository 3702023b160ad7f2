#pragma once

#include "drawing/Sketch.h"
#include "model/Element.h"

namespace host {

/// What sketched and generated geometry have in common.
class GeometryElement : public Element, public KOVIDrwMarkupable
{
    KOV_HOST_CLASS(GeometryElement, Element);

protected:
    KOVGraphicAttributeSet DefaultAttributes() const override;
};

class PointElement : public GeometryElement, public virtual PUXPoint2D
{
    KOV_HOST_CLASS(PointElement, GeometryElement);

    explicit PointElement(KOVMathPoint2D point) : _point(*this, point) {}

    KOVMathPoint2D GetPoint() const override { return *_point; }
    bool IsGeomTypeDefined(KOVVisGeomType geometry) const override;
    KOVDescription Describe() const override;

protected:
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    Journaled<KOVMathPoint2D> _point;
};

/// A curve of any shape; the final class adds that shape's PUX interface.
class CurveElement : public GeometryElement, public virtual PUXCurve2D
{
    KOV_HOST_CLASS(CurveElement, GeometryElement);

    explicit CurveElement(const KOVMathCurve2D& curve) : _curve(*this, curve) {}

    const KOVMathCurve2D& GetCurve() const override { return *_curve; }
    KOVDescription Describe() const override;

protected:
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    Journaled<KOVMathCurve2D> _curve;
};

/// Finite, and of some extent.
bool IsDrawable(const KOVMathCurve2D& curve);

} // namespace host
