/*
 * Implements the primitives that bags hold: curves, symbols, points, polygons, texts and images.
 * They keep their geometry in the coordinates of their bag and apply the transformation to the
 * sheet anew whenever they are drawn, located or tested against a rectangle. Texts and framed
 * images build on an invisible polygon, which gives them their bounding box and their picking, and
 * add just the drawing. Locating reports the nearest point with its distance and rank, and leaves
 * it to the caller to decide whether that is near enough.
 */
#include "visualisation/Painter.h"
#include "visualisation/Representation.h"

namespace {

constexpr double PointSymbolSize = 2;
constexpr double LabelHeight = 2.5;

using Ring = KOV2DPolygonRep::Ring;

// The corners are mapped one by one, so a turned placement gives a turned rectangle and not the
// upright box around it.
Ring CornersOf(const KOVMathBox2D& box, const KOVMathTransformation2D& placement = {})
{
    Ring ring;
    for (const KOVMathPoint2D corner : box.Corners())
        ring.push_back(placement * corner);
    return ring;
}

std::vector<KOVMathSegment2D> SidesOf(const KOVMathRegion2D& region)
{
    std::vector<KOVMathSegment2D> sides;
    for (const Ring& ring : region.contours)
        for (size_t i = 0; i < ring.size(); ++i)
            sides.push_back({ring[i], ring[(i + 1) % ring.size()]});
    return sides;
}

} // namespace

KOV2DCurveRep::KOV2DCurveRep(KOVMathCurve2D curve, const KOVGraphicAttributeSet& attributes) : _curve(std::move(curve))
{
    SetGraphicAttributeSet(attributes);
}

KOVMathBox2D KOV2DCurveRep::GetBoundingElement() const
{
    return _curve.BoundingBox();
}

void KOV2DCurveRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    painter.DrawCurve(toSheet * _curve, pen);
}

std::optional<KOVRepHit> KOV2DCurveRep::Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const
{
    const KOVMathPoint2D foot = (toSheet * _curve).Project(pointer).point;
    return KOVRepHit{foot, foot.DistanceTo(pointer), KOVPickRank::Curve};
}

bool KOV2DCurveRep::Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const
{
    // A curve that starts in the rectangle is accepted at once; otherwise the curve itself is
    // tested.
    return trap.Contains(toSheet * _curve.StartPoint()) || (toSheet * _curve).Touches(trap);
}

KOV2DSymbolRep::KOV2DSymbolRep(KOVMathPoint2D centre, KOVSymbol symbol, double size,
                               const KOVGraphicAttributeSet& attributes)
    : _centre(centre), _symbol(symbol), _size(size)
{
    SetGraphicAttributeSet(attributes);
}

void KOV2DSymbolRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    // The centre is transformed but the size is not, so a symbol in a scaled bag keeps its size on
    // the sheet.
    painter.DrawSymbol(toSheet * _centre, _symbol, _size, pen);
}

std::optional<KOVRepHit> KOV2DSymbolRep::Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const
{
    const KOVMathPoint2D centre = toSheet * _centre;
    // The reach lets a pointer on the symbol's body count as near its centre: at size 4 it is 2,
    // unless the cap is lower. The cap is needed because picking widens its search area by
    // MaxReach and no more.
    return KOVRepHit{centre, centre.DistanceTo(pointer), KOVPickRank::Point, std::min(_size / 2, MaxReach)};
}

bool KOV2DSymbolRep::Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const
{
    return trap.Contains(toSheet * _centre);
}

KOV2DPointRep::KOV2DPointRep(KOVMathPoint2D point, KOVSymbol symbol, const KOVGraphicAttributeSet& attributes)
    : KOV2DSymbolRep(point, symbol, PointSymbolSize, attributes)
{}

std::optional<KOVRepHit> KOV2DPointRep::Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const
{
    std::optional<KOVRepHit> hit = KOV2DSymbolRep::Locate(pointer, toSheet);
    // A point is found by its position alone, however large its mark is drawn. The symbol's answer
    // has a value in every case, so it can be changed without a test.
    hit->reach = 0;
    return hit;
}

KOV2DPolygonRep::KOV2DPolygonRep(std::vector<Ring> rings, Fill fill, const KOVGraphicAttributeSet& attributes)
    : _region{std::move(rings)}, _fill(fill)
{
    SetGraphicAttributeSet(attributes);
}

KOV2DPolygonRep::KOV2DPolygonRep(Ring outline, Fill fill, const KOVGraphicAttributeSet& attributes)
    : KOV2DPolygonRep(std::vector<Ring>(1, outline), fill, attributes)
{}

KOVMathBox2D KOV2DPolygonRep::GetBoundingElement() const
{
    return _region.BoundingBox();
}

void KOV2DPolygonRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    switch (_fill) {
    case Fill::Solid:
        painter.FillPolygon(_region.Transformed(toSheet).contours, pen);
        break;
    case Fill::Mask: {
        // A mask hides what lies behind it, so it keeps its own colour when the element is
        // highlighted.
        KOVPen background = pen;
        background.highlighted = false;
        painter.FillPolygon(_region.Transformed(toSheet).contours, background);
        break;
    }
    // Nothing is drawn, but Locate and Touches do not look at the fill, so the area can still be
    // picked.
    case Fill::Invisible:
        break;
    }
}

std::optional<KOVRepHit> KOV2DPolygonRep::Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const
{
    const KOVMathRegion2D region = _region.Transformed(toSheet);
    // Inside the area the pointer itself is the hit, at distance 0. Outside, the nearest side
    // decides, and a region without sides gives no hit.
    if (region.Contains(pointer))
        return KOVRepHit{pointer, 0, KOVPickRank::Area};
    std::optional<KOVRepHit> nearest;
    for (const KOVMathSegment2D& side : SidesOf(region)) {
        const KOVMathPoint2D foot = side.Project(pointer);
        if (!nearest || foot.DistanceTo(pointer) < nearest->distance)
            nearest = KOVRepHit{foot, foot.DistanceTo(pointer), KOVPickRank::Area};
    }
    return nearest;
}

bool KOV2DPolygonRep::Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const
{
    const KOVMathRegion2D region = _region.Transformed(toSheet);
    // A rectangle wholly inside the area meets none of its sides, so one corner is tested as well;
    // in that case every corner would give the same answer.
    return region.Contains(trap.min) ||
           std::ranges::any_of(SidesOf(region), [&](const KOVMathSegment2D& side) { return side.Touches(trap); });
}

// The base is initialised before the member, so the box is measured while the text is still there,
// and the text is moved afterwards.
KOV2DTextRep::KOV2DTextRep(KOVTextShape text, const KOVGraphicAttributeSet& attributes)
    : KOV2DPolygonRep(CornersOf(text.LocalBox(), text.Placement()), Fill::Invisible, attributes), _text(std::move(text))
{}

void KOV2DTextRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    const KOVMathTransformation2D axes = toSheet * _text.Placement();
    // The height of the y axis is a divisor below, and a text squeezed to no height has nothing to
    // show.
    if (axes.yAxis.IsZero())
        return;
    KOVTextShape onSheet = _text;
    onSheet.height *= axes.yAxis.Norm();
    // The painter multiplies the width by the height as well, so the factor takes just the ratio
    // of the axes. With an x axis of length 3 and a y axis of length 2, height 2.5 becomes 5 and a
    // factor of 1 becomes 1.5, which makes the width three times as large.
    onSheet.widthFactor *= axes.xAxis.Norm() / axes.yAxis.Norm();
    onSheet.angle = axes.Angle();
    onSheet.position = axes.Origin();
    if (axes.IsMirror()) {
        // The letters stay readable and fill the mirrored box.
        onSheet.angle = (-axes.xAxis).Angle();
        // The line now runs against the x axis, so it must start at the other end. For a box from
        // 0 to 10 the centre is 5, and the text starts at the image of 10 and runs back to that of
        // 0. A box centred on the anchor stays where it is.
        onSheet.position = axes * KOVMathPoint2D{2 * _text.LocalBox().Centre().x, 0};
    }
    painter.DrawText(onSheet, pen);
}

std::optional<KOVRepHit> KOV2DTextRep::Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const
{
    std::optional<KOVRepHit> hit = KOV2DPolygonRep::Locate(pointer, toSheet);
    // Texts compete with curves in a pick, although they are located as areas.
    if (hit)
        hit->rank = KOVPickRank::Curve;
    return hit;
}

KOV2DImageRep::KOV2DImageRep(std::shared_ptr<const KOVEncodedImage> image, const KOVMathBox2D& frame)
    : KOV2DPolygonRep(CornersOf(frame), Fill::Invisible, {.priority = KOVPriority::Picture}), _image(std::move(image)),
      _frame(frame)
{}

void KOV2DImageRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    // Maps the unit square onto the frame: for a frame from (10, 20) to (40, 60), the point (1, 1)
    // goes to (10 + 30, 20 + 40).
    const KOVMathTransformation2D placement{{_frame.Width(), 0}, {0, _frame.Height()}, _frame.min.AsVector()};
    // Without an image nothing is drawn, but the frame can still be picked.
    if (_image)
        painter.DrawImage(*_image, toSheet * placement, pen);
}

KOV2DAnnotationTextGP::KOV2DAnnotationTextGP(KOVMathPoint2D position, std::string text, KOVTextAnchor anchor)
    : _text{.text = std::move(text), .position = position, .height = LabelHeight, .anchor = anchor}
{}

void KOV2DAnnotationTextGP::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet,
                                 const KOVPen& pen) const
{
    KOVTextShape onSheet = _text;
    // Just the position follows the transformation; height and angle stay as set, so the label
    // reads the same in a scaled or turned bag.
    onSheet.position = toSheet * _text.position;
    painter.DrawText(onSheet, pen);
}

KOV2DImagePixelRep::KOV2DImagePixelRep(KOVMathPoint2D position, std::shared_ptr<const KOVEncodedImage> icon,
                                       KOVMathVector2D offset)
    : _position(position), _icon(std::move(icon)), _offset(offset)
{
    SetGraphicAttributeSet({.priority = KOVPriority::Preview});
}

void KOV2DImagePixelRep::Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const
{
    // The offset is added after the transformation and the side is passed as it is, so scaling or
    // turning the bag moves the icon's position but changes neither its offset nor its size.
    if (_icon)
        painter.DrawImage(*_icon, KOVMathTransformation2D::Placement(toSheet * _position + _offset, 0, Side), pen);
}
