#pragma once

#include "geometry/Curve.h"
#include "geometry/Region.h"
#include "visualisation/GraphicAttributes.h"
#include "visualisation/Image.h"
#include "visualisation/Text.h"

/// The resolved attributes of a primitive.
struct KOVPen
{
    KOVColor color;
    KOVLineType lineType = KOVLineType::Solid;
    int thickness = KOVThickness::Thin;
    int priority = KOVPriority::Geometry;
    bool highlighted = false;
};

/// The visitor through which a viewer is drawn. Everything is in millimetres of the sheet. Primitives come in the order
/// of the scene: putting higher priorities on top is the painter's work.
class KOVRepPainter
{
public:
    virtual ~KOVRepPainter() = default;

    virtual void DrawCurve(const KOVMathCurve2D& curve, const KOVPen& pen) = 0;
    virtual void DrawSymbol(KOVMathPoint2D centre, KOVSymbol symbol, double size, const KOVPen& pen) = 0;
    /// A place is inside when an odd number of the rings surround it.
    virtual void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>& rings, const KOVPen& pen) = 0;
    virtual void DrawText(const KOVTextShape& text, const KOVPen& pen) = 0;
    /// `placement` takes the unit square to the picture, (0, 0) being its lower left corner.
    virtual void DrawImage(const KOVEncodedImage& image, const KOVMathTransformation2D& placement,
                           const KOVPen& pen) = 0;

    /// What comes until the matching `PopClip` is to be seen only inside the region, and inside the clips around it.
    /// The viewer has cut curves to them already, and left out what lies wholly outside; the rest is the painter's:
    /// texts, symbols, areas and pictures that cross a clip's outline.
    virtual void PushClip(const KOVMathRegion2D& /*region*/) {}
    virtual void PopClip() {}
};
