/*
 * Declares the shared bases of point and curve elements. The common base handles colour and
 * equivalent geometry, and the two derived classes add their shape, their own graphic properties
 * and the way they are drawn. Each shape sits in a journaled member tied to its element.
 */
#pragma once

#include "drawing/Sketch.h"
#include "model/Element.h"

namespace host {

/// What sketched and generated geometry have in common.
class GeometryElement : public Element,
                        public KOVIDrwMarkupable,
                        public KOVI2DEquivalentGeometry,
                        public virtual KOVIColouredGraphicProperties
{
    KOV_HOST_CLASS(GeometryElement, Element);

    KOVGeometry_var GetEquivalentGeometry(KOVGeoFactory& container, bool& created) const override;
    KOVResult GetColor(KOVColor& color) const override;
    KOVResult SetColor(KOVColor color) override;

protected:
    // The starting look for both kinds; a point's representation then overrides the thickness.
    KOVGraphicAttributeSet DefaultAttributes() const override;
};

class PointElement : public GeometryElement, public virtual PUXPoint2D, public KOVIPointGraphicProperties
{
    KOV_HOST_CLASS(PointElement, GeometryElement);

    explicit PointElement(KOVMathPoint2D point) : _point(*this, point) {}

    KOVMathPoint2D GetPoint() const override { return *_point; }
    KOVResult GetPointType(KOVSymbol& symbol) const override;
    KOVResult SetPointType(KOVSymbol symbol) override;
    bool IsGeomTypeDefined(KOVVisGeomType geometry) const override;
    KOVDescription Describe() const override;

protected:
    // The implementation builds a new representation each time and ignores the one in use.
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    // Protected, so that derived classes can reach the journaled position directly.
    Journaled<KOVMathPoint2D> _point;
};

/// A curve of any shape; the final class adds that shape's PUX interface.
class CurveElement : public GeometryElement, public virtual PUXCurve2D, public KOVILineicGraphicProperties
{
    KOV_HOST_CLASS(CurveElement, GeometryElement);

    explicit CurveElement(const KOVMathCurve2D& curve) : _curve(*this, curve) {}

    // Hands out a reference into the journaled member, not a copy as GetPoint does, so it must not
    // outlive this element.
    const KOVMathCurve2D& GetCurve() const override { return *_curve; }
    KOVResult GetLineType(KOVLineType& type) const override;
    KOVResult SetLineType(KOVLineType type) override;
    KOVResult GetThickness(int& thickness) const override;
    KOVResult SetThickness(int thickness) override;
    KOVDescription Describe() const override;

protected:
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    Journaled<KOVMathCurve2D> _curve;
};

/// Finite, and of some extent.
bool IsDrawable(const KOVMathCurve2D& curve);

} // namespace host
