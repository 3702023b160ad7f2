#include "visualisation/Viewer.h"

#include "visualisation/Painter.h"

namespace {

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

void DrawRep(KOVRep& rep, Inherited state, const KOVViewer& viewer, KOVRepPainter& painter)
{
    if (!rep.IsShown())
        return;
    state.attributes = rep.GetGraphicAttributeSet().Over(state.attributes);
    state.highlighted = state.highlighted || rep.IsHighlightMode() || viewer.IsHighlighted(rep.GetObject());

    const KOV2DBagRep* bag = rep.AsBag();
    if (!bag)
        return rep.Draw(painter, state.toSheet, PenOf(state));
    state.toSheet = state.toSheet * bag->GetMatrix();
    for (const KOVHandle<KOVRep>& child : bag->GetChildren())
        DrawRep(*child, state, viewer, painter);
}

} // namespace

KOVViewer::KOVViewer(int width, int height)
    : _model(KOVMake<KOV2DBagRep>()), _overlay(KOVMake<KOV2DBagRep>()), _width(width), _height(height)
{
    _overlay->SetGraphicAttributeSet({.priority = KOVPriority::Preview});
    Reframe({{0, 0}, {420, 297}});
}

KOVViewer::~KOVViewer() = default;

void KOVViewer::AddRep(const KOVHandle<KOVRep>& rep, Layer layer)
{
    (layer == Layer::Model ? _model : _overlay)->AddChild(rep);
}

void KOVViewer::RemoveRep(KOVRep* rep)
{
    const KOVHandle<KOVRep> keptAlive = rep;
    _model->RemoveChild(rep);
    _overlay->RemoveChild(rep);
}

const KOV2DBagRep& KOVViewer::GetLayer(Layer layer)
{
    UpdateScene();
    return layer == Layer::Model ? *_model : *_overlay;
}

void KOVViewer::UpdateScene()
{
    if (_updater)
        _updater();
}

void KOVViewer::Draw(KOVRepPainter& painter)
{
    UpdateScene();
    DrawRep(*_model, {}, *this, painter);
    DrawRep(*_overlay, {}, *this, painter);
}

void KOVViewer::Highlight(KOVBaseUnknown* object)
{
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
    return found != _highlights.end() && found->second;
}

void KOVViewer::Reframe(const KOVMathBox2D& sheetBox)
{
    const double millimetresPerPixel = std::max(sheetBox.Width() / _width, sheetBox.Height() / _height);
    if (millimetresPerPixel <= 0)
        return;
    _centre = sheetBox.Centre();
    _pixelsPerMillimetre = 1 / millimetresPerPixel;
}

KOVPixel KOVViewer::ModelToPixel(KOVMathPoint2D sheetPoint) const
{
    const KOVMathVector2D offset = (sheetPoint - _centre) * _pixelsPerMillimetre;
    return {_width / 2.0 + offset.x, _height / 2.0 - offset.y};
}

KOVMathPoint2D KOVViewer::PixelToModel(KOVPixel pixel) const
{
    return _centre + KOVMathVector2D{pixel.x - _width / 2.0, _height / 2.0 - pixel.y} / _pixelsPerMillimetre;
}
