#pragma once

#include "files/PixelImage.h"
#include "files/PrintAttributes.h"
#include "geometry/Curve.h"
#include "geometry/Math.h"
#include "system/Object.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

struct KOVFont;
class KOVPrintParameters;

/// What an image is printed to: it is called once for each primitive, and once for each change of the pen or the
/// lettering. Lengths are in millimetres, angles in radians; arcs run counter-clockwise.
class KOVPrintGenerator : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVPrintGenerator, KOVBaseUnknown);

    using Points = std::span<const KOVMathPoint2D>;

    explicit KOVPrintGenerator(KOVString name) : _name(std::move(name)) {}

    const KOVString& GetName() const { return _name; }

    /// How many pixels the generator has a use for, of a picture that has these.
    virtual KOVPixelCount GetUsefulPixels(KOVPixelCount available) const { return available; }

    /// The size of the paper, known before the print begins.
    void SetDrawingSize(KOVMathVector2D size) { _drawingSize = size; }
    KOVMathVector2D GetDrawingSize() const { return _drawingSize; }

    /// By the generator's own number for a line type.
    virtual void SetLineStyle(int lineType) { DrvSetLineStyle(lineType); }
    virtual void SetLineStyle(KOVPrintLineAttribute style) { _lineAttribute = style; }
    KOVPrintLineAttribute GetLineAttribute() const { return _lineAttribute; }

    /// Without it, such a curve comes as its control polygon.
    bool HasNurbsSupport() const { return _nurbsSupport; }
    const KOVFont* GetCurrentFont() const { return _font; }
    void SetCurrentFont(const KOVFont* font) { _font = font; }
    /// Nothing until it has been set.
    std::optional<float> GetTextAttribute(KOVPrintTextAttribute attribute) const;

    /// Hands on the spline through the ends of the spans of the next DrvDrawPolyBezier, which its caller has built.
    void OfferSpline(std::optional<KOVMathSpline2D> spline) { _offeredSpline = std::move(spline); }
    /// The spline through the points: the one offered when it passes through them, else a new one.
    KOVMathSpline2D SplineThrough(const std::vector<KOVMathPoint2D>& points);

    /// The B-spline basis function of that index and order. The last span includes its end; outside the knots, and for
    /// an index that they don't reach, it is 0.
    static double ComputeBSplineBase(int index, int order, double parameter, std::span<const float> knots);

    virtual void DrvBegin(const KOVPrintParameters& parameters) = 0;
    virtual void DrvEnd() = 0;
    virtual void DrvMoveTo(KOVMathPoint2D point) = 0;
    virtual void DrvLineTo(KOVMathPoint2D point) = 0;
    /// A disjoint polyline joins its points two by two.
    virtual void DrvDrawPolyline(Points points, bool disjoint) = 0;
    /// Unless overridden, these two draw a polyline or, when filled, the area that the arc's chord closes.
    virtual void DrvDrawArcCircle(KOVMathPoint2D centre, double radius, double start, double end, bool filled);
    virtual void DrvDrawArcEllipse(KOVMathPoint2D centre, double majorRadius, double minorRadius, double start,
                                   double end, double axisAngle, bool filled);
    /// Every third point, from the first, is on the curve.
    virtual void DrvDrawPolyBezier(Points points) = 0;
    /// There are no weights when the curve is not rational.
    virtual void DrvDrawNurbs(int order, Points controlPoints, std::span<const float> knots, float start, float end,
                              std::span<const float> weights) = 0;
    virtual void DrvFillArea(std::span<const std::vector<KOVMathPoint2D>> regions) = 0;
    virtual void DrvDrawBitmap(KOVMathPoint2D corner, const KOVPixelImage* image) = 0;
    virtual void DrvDrawText(KOVMathPoint2D position, const KOVUnicodeString& text) = 0;
    /// Components run from 0 to 1.
    virtual void DrvDefineColor(int index, float red, float green, float blue) = 0;
    virtual void DrvSelectDrawColor(int index) = 0;
    virtual void DrvSelectFillColor(int index) = 0;
    virtual void DrvSetDrawWidth(double width) = 0;
    virtual void DrvSetLineStyle(int lineType) = 0;
    virtual void DrvSetTextAttribute(KOVPrintTextAttribute attribute, float value);

protected:
    void SetNurbsSupport(bool supported) { _nurbsSupport = supported; }

private:
    KOVString _name;
    KOVMathVector2D _drawingSize;
    KOVPrintLineAttribute _lineAttribute = KOVPrintLineAttribute::Solid;
    std::map<KOVPrintTextAttribute, float> _textAttributes;
    const KOVFont* _font = nullptr;
    bool _nurbsSupport = false;
    std::optional<KOVMathSpline2D> _offeredSpline;
};
