/*
 * Holds the model and overlay layers, draws them and converts between sheet and pixels. Whatever
 * reads the scene goes through Look first, which runs the queued work and then the updater, so
 * drawing and picking meet the same state. Drawing walks down the bags, passing transformation,
 * attributes and highlighting to the children, and sends the primitives through a painter that
 * leaves out what the clips hide. The model is drawn before the overlay.
 */
#include "visualisation/Viewer.h"

#include "Clips.h"
#include "visualisation/Painter.h"

namespace {

KOVMathBox2D BoxOf(const std::vector<KOVMathPoint2D>& points)
{
    KOVMathBox2D box;
    for (const KOVMathPoint2D point : points)
        box.Add(point);
    return box;
}

/// Hands the painter what the clips of the bags let be seen: curves cut to them, and the rest unless it lies wholly
/// outside.
class ClippingPainter : public KOVRepPainter
{
public:
    explicit ClippingPainter(KOVRepPainter& painter) : _painter(painter) {}

    void DrawCurve(const KOVMathCurve2D& curve, const KOVPen& pen) override
    {
        if (_clips.IsEmpty())
            return _painter.DrawCurve(curve, pen);
        // The region given with PushClip is already in sheet coordinates, as the curve is, so it
        // can be cut directly.
        for (const KOVMathCurve2D& piece : _clips.Cut(curve))
            _painter.DrawCurve(piece, pen);
    }

    void DrawSymbol(KOVMathPoint2D centre, KOVSymbol symbol, double size, const KOVPen& pen) override
    {
        // A symbol is drawn whole or not at all, as its centre decides.
        if (_clips.Contains(centre))
            _painter.DrawSymbol(centre, symbol, size, pen);
    }

    void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>& rings, const KOVPen& pen) override
    {
        if (!_clips.IsEmpty()) {
            // One box around all rings is enough to tell that a polygon lies wholly outside; the
            // exact clipping is left to the painter behind, which is given the clips too.
            KOVMathBox2D box;
            for (const std::vector<KOVMathPoint2D>& ring : rings)
                box.Add(BoxOf(ring));
            if (!_clips.Meets(box))
                return;
        }
        _painter.FillPolygon(rings, pen);
    }

    void DrawText(const KOVTextShape& text, const KOVPen& pen) override
    {
        if (_clips.IsEmpty() || _clips.Meets(text.Placement() * text.LocalBox()))
            _painter.DrawText(text, pen);
    }

    void DrawImage(const KOVEncodedImage& image, const KOVMathTransformation2D& placement, const KOVPen& pen) override
    {
        // An image fills the unit square, which the placement maps to the sheet.
        if (_clips.IsEmpty() || _clips.Meets(placement * KOVMathBox2D{{0, 0}, {1, 1}}))
            _painter.DrawImage(image, placement, pen);
    }

    void PushClip(const KOVMathRegion2D& region) override
    {
        // Both stacks must change together, or the painter behind would clip by other regions than
        // those tested here.
        _clips.Push(region);
        _painter.PushClip(region);
    }

    void PopClip() override
    {
        _clips.Pop();
        _painter.PopClip();
    }

private:
    KOVRepPainter& _painter;
    host::Clips _clips;
};

struct Inherited
{
    KOVMathTransformation2D toSheet;
    KOVGraphicAttributeSet attributes;
    bool highlighted = false;
};

KOVPen PenOf(const Inherited& state)
{
    const KOVPen defaults;
    const auto& [color, lineType, thickness, priority] = state.attributes;
    return {color.value_or(defaults.color), lineType.value_or(defaults.lineType),
            thickness.value_or(defaults.thickness), priority.value_or(defaults.priority), state.highlighted};
}

// The state is passed by value, so what a bag adds reaches its children but not its siblings.
void DrawRep(KOVRep& rep, Inherited state, const KOVViewer& viewer, KOVRepPainter& painter)
{
    // A hidden bag ends the walk here and hides everything in it.
    if (!rep.IsShown())
        return;
    state.attributes = rep.GetGraphicAttributeSet().Over(state.attributes);
    // Once set on the way down, highlighting stays on for everything below.
    state.highlighted = state.highlighted || rep.IsHighlightMode() || viewer.IsHighlighted(rep.GetObject());

    const KOV2DBagRep* bag = rep.AsBag();
    if (!bag)
        return rep.Draw(painter, state.toSheet, PenOf(state));
    // The matrix must be in before the clip is transformed, since the clip is given in the bag's
    // own coordinates.
    state.toSheet = state.toSheet * bag->GetMatrix();
    const KOVMathRegion2D* clip = bag->GetClip();
    if (clip)
        painter.PushClip(clip->Transformed(state.toSheet));
    for (const KOVHandle<KOVRep>& child : bag->GetChildren())
        DrawRep(*child, state, viewer, painter);
    if (clip)
        painter.PopClip();
}

} // namespace

KOVViewer::KOVViewer(int width, int height)
    : _model(KOVMake<KOV2DBagRep>()), _overlay(KOVMake<KOV2DBagRep>()), _width(width), _height(height)
{
    // Inherited by what is in the overlay, unless it has a priority of its own.
    _overlay->SetGraphicAttributeSet({.priority = KOVPriority::Preview});
    // Divides by the width and height, so it has to come after they are set.
    Reframe({{0, 0}, {420, 297}});
}

KOVViewer::~KOVViewer() = default;

void KOVViewer::AddRep(const KOVHandle<KOVRep>& rep, Layer layer)
{
    (layer == Layer::Model ? _model : _overlay)->AddChild(rep);
}

void KOVViewer::RemoveRep(KOVRep* rep)
{
    // The first layer may hold the last handle, and the pointer is still needed for the second.
    const KOVHandle<KOVRep> keptAlive = rep;
    _model->RemoveChild(rep);
    _overlay->RemoveChild(rep);
}

const KOV2DBagRep& KOVViewer::GetLayer(Layer layer)
{
    Look();
    return layer == Layer::Model ? *_model : *_overlay;
}

void KOVViewer::UpdateScene()
{
    if (_updater)
        _updater();
}

void KOVViewer::Look()
{
    // The work may ask for more, which runs in the same look.
    while (!_beforeLook.empty()) {
        // The queue is emptied before the work runs, so whatever is queued meanwhile goes into a
        // new list and not into the one being walked. Work that queued itself again each time
        // would keep the loop from ending.
        for (const std::function<void()>& work : std::exchange(_beforeLook, {}))
            work();
    }
    UpdateScene();
}

void KOVViewer::Draw(KOVRepPainter& painter)
{
    Look();
    ClippingPainter clipping(painter);
    DrawRep(*_model, {}, *this, clipping);
    DrawRep(*_overlay, {}, *this, clipping);
}

void KOVViewer::Highlight(KOVBaseUnknown* object)
{
    // Highlight, Unhighlight and IsHighlighted must use the same key, which is what GetImpl
    // returns.
    if (object)
        _highlights[object->GetImpl()] = object->GetImpl();
}

void KOVViewer::Unhighlight(const KOVBaseUnknown* object)
{
    if (object)
        _highlights.erase(object->GetImpl());
}

bool KOVViewer::IsHighlighted(const KOVBaseUnknown* object) const
{
    const auto found = object ? _highlights.find(object->GetImpl()) : _highlights.end();
    // Finding the key is not enough: the reference stored with it must still be set.
    return found != _highlights.end() && found->second;
}

void KOVViewer::Reframe(const KOVMathBox2D& sheetBox)
{
    // The larger ratio makes the whole box fit. A box of 420 by 297 in a view of 840 by 297 pixels
    // gives 0.5 and 1, so one millimetre takes one pixel and the width is half used. A box without
    // any extent leaves the view as it was, which also keeps the scale from being divided by zero.
    const double millimetresPerPixel = std::max(sheetBox.Width() / _width, sheetBox.Height() / _height);
    if (millimetresPerPixel <= 0)
        return;
    _centre = sheetBox.Centre();
    _pixelsPerMillimetre = 1 / millimetresPerPixel;
}

KOVPixel KOVViewer::ModelToPixel(KOVMathPoint2D sheetPoint) const
{
    const KOVMathVector2D offset = (sheetPoint - _centre) * _pixelsPerMillimetre;
    // Pixels count downwards while the sheet counts upwards, hence the minus. In a view of 800 by
    // 600 at 2 pixels per millimetre, a point 10 to the right of and 10 above the centre lands at
    // (420, 280).
    return {_width / 2.0 + offset.x, _height / 2.0 - offset.y};
}

KOVMathPoint2D KOVViewer::PixelToModel(KOVPixel pixel) const
{
    // The exact reverse: (420, 280) gives an offset of (20, 20) pixels, which is (10, 10) on the
    // sheet.
    return _centre + KOVMathVector2D{pixel.x - _width / 2.0, _height / 2.0 - pixel.y} / _pixelsPerMillimetre;
}
