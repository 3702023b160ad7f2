/*
 * Turns the accepted picks into space geometry and draws their combination in the active view.
 * AcceptEdge prepares what stays the same for all targets: the edge's curve, its plane and the
 * active view's plane. ProjectIntoActiveView then adds the geometry and plane of one target, draws
 * the resulting curves and points with the target's look and removes its helpers again. It does
 * nothing without the edge's curve, so AcceptEdge has to come first.
 */
#include "KOVDrwViewProjCmd.h"

#include "KOVViewPlaneServices.h"
#include "drawing/Model.h"
#include "frame/Editor.h"
#include "visualisation/GeoVisu.h"

namespace {

/// The look that projected geometry takes from its target.
struct TargetLook
{
    // These values stand when the target offers no graphic properties of its own.
    KOVLineType lineType = KOVLineType::Solid;
    int thickness = KOVThickness::Thin;
    KOVColor colour = KOVColors::Black;
    KOVSymbol symbol = KOVSymbol::Dot;
    KOVI2DProperties::Kind kind = KOVI2DProperties::Kind::Standard;
};

TargetLook LookOf(const KOVI2DWFGeometry_var& target)
{
    TargetLook look;
    // Line properties are looked for first; a point has none of these, so it supplies its symbol
    // and colour and leaves the line type and thickness at their defaults.
    if (const KOVILineicGraphicProperties_var lineic = target) {
        lineic->GetLineType(look.lineType);
        lineic->GetThickness(look.thickness);
        lineic->GetColor(look.colour);
    } else if (const KOVIPointGraphicProperties_var point = target) {
        point->GetPointType(look.symbol);
        point->GetColor(look.colour);
    }
    if (const KOVI2DProperties_var properties = target)
        look.kind = properties->GetKind();
    return look;
}

// Null for a view without a sketch plane. The plane stays in the factory until the caller removes
// it.
KOVPlane_var PlaneOf(KOVGeoFactory& factory, const KOVIView_var& view)
{
    const std::optional<KOVMathPlane> plane = KOVViewPlaneServices::SketchPlane(view);
    return plane ? factory.CreatePlane(*plane) : nullptr;
}

} // namespace

bool KOVDrwViewProjCmd::AcceptEdge(void*)
{
    ShowBusyCursor();
    if (!_container)
        return false;
    if (_selectEdgeAgent->IsOutputSet())
        Highlight(*_selectEdgeAgent, true);

    // The curve of an earlier edge goes before the new one takes its place, but not if it already
    // existed before the command asked for it.
    if (_edgeCurveCreated)
        _container->Remove(_edgeCurve.Get());
    _edgeCurve = nullptr;
    _edgeCurveCreated = false;
    if (const KOVI2DEquivalentGeometry_var equivalent = _edge) {
        bool created = false;
        _edgeCurve = equivalent->GetEquivalentGeometry(*_container, created);
        _edgeCurveCreated = created && _edgeCurve;
    }

    if (_edgeCurve) {
        // The edge's plane is taken from the surface that its curve lies on. A curve on anything
        // but a plane is refused before the former planes are replaced.
        const KOVPlane_var support = _edgeCurve->GetSurface();
        if (!support || !support->IsATypeOf(KOVGeometryType::Plane))
            return false;
        // Both planes are made by the factory that holds the curve, and so are the target's later
        // on, so the combination gets its inputs from one place.
        KOVGeoFactory* factory = _edgeCurve->GetContainer();
        _container->Remove(_edgePlane.Get());
        _edgePlane = factory ? factory->CreatePlane(support->GetPlane()) : nullptr;
        if (_activeView && factory) {
            _container->Remove(_activePlane.Get());
            _activePlane = PlaneOf(*factory, _activeView);
        }
    }

    if (_preselection) {
        bool failed = false;
        const KOVCSO* selection = GetEditor() ? GetEditor()->GetCSO() : nullptr;
        for (const KOVSO::Path& path : selection ? selection->GetElements() : std::vector<KOVSO::Path>()) {
            // Tested anew now that the edge is known. A selection may mix views, so one element
            // can fail while the next is projected from the _target and _targetView just set.
            if (TakeTargetFromPath(path.Get()))
                ProjectIntoActiveView();
            else
                failed = true;
        }
        // One message after the loop, however many elements failed.
        if (failed)
            ShowNotify(Notice::NoProjection);
    }
    _selectEdgeAgent->InitializeAcquisition();
    return true;
}

// Relies on IsTargetUsable having left the pick in _target and _targetView.
bool KOVDrwViewProjCmd::AcceptTarget(void*)
{
    ShowBusyCursor();
    if (_selectObjectAgent->IsOutputSet())
        Highlight(*_selectObjectAgent, true);
    _haveObjectAgent->Accept();
    ProjectIntoActiveView();
    _selectObjectAgent->InitializeAcquisition();
    return true;
}

void KOVDrwViewProjCmd::ProjectIntoActiveView()
{
    KOVGeoFactory* factory = _container && _edgeCurve ? _edgeCurve->GetContainer() : nullptr;
    if (!factory)
        return;
    const KOVPlane_var targetPlane = PlaneOf(*factory, _targetView);
    const KOVI2DWFFactory_var sketch = KOVISketch_var(_activeView);
    if (sketch) {
        const TargetLook look = LookOf(_target);
        bool created = false;
        const KOVI2DEquivalentGeometry_var equivalent = _target;
        // The flag tells whether the geometry was made for this call, which decides below whether
        // it may be removed.
        const KOVGeometry_var target = equivalent ? equivalent->GetEquivalentGeometry(*factory, created) : nullptr;
        // The combination takes a curve or a point on a surface; a target that yields neither
        // draws nothing.
        const bool curveOrPoint = KOVPCurve_var(target) || KOVPointOnSurface_var(target);
        if (targetPlane && _edgePlane && _activePlane && curveOrPoint) {
            if (const KOVHandle<KOVCombiViewPCrv> combination = CreateCombiViewPCrv(
                    factory, _edgeCurve.Get(), target.Get(), _edgePlane.Get(), targetPlane.Get(), _activePlane.Get())) {
                if (_lineEdge) {
                    // A straight edge counts as endless both ways. An edge from 0 to 10 can thus
                    // still give depth to a target that reaches 15. Other curves keep their own
                    // ends.
                    const double reach = GetDrwTolerance(KOVDrwTolerance::Infinite);
                    combination->SetLimits({-reach, reach}, _edgeCurve.Get());
                    combination->Run();
                }
                // One target can give several curves and points. A result that the sketch does not
                // take is skipped and the rest are still drawn.
                for (combination->BeginningCurve(); combination->NextCurve();) {
                    const KOVILineicGraphicProperties_var curve =
                        sketch->CreateCurve(combination->GetPCurve()->GetCurve());
                    if (!curve)
                        continue;
                    curve->SetColor(look.colour);
                    curve->SetLineType(look.lineType);
                    curve->SetThickness(look.thickness);
                }
                for (combination->BeginningPoint(); combination->NextPoint();) {
                    const KOVI2DPoint_var point = sketch->CreatePoint(combination->GetPoint()->GetParameters());
                    if (!point)
                        continue;
                    if (const KOVI2DProperties_var properties = point)
                        properties->SetKind(look.kind);
                    if (const KOVIPointGraphicProperties_var properties = point) {
                        properties->SetPointType(look.symbol);
                        properties->SetColor(look.colour);
                    }
                }
                // The operator is removed after its results have been read.
                combination->Remove();
            }
        }
        // Geometry that the target already had is left in place.
        if (created)
            factory->Remove(target.Get());
        // Sent once for each target, when its curves and points are all in the sketch.
        KOVRokVisuEventsToolbox::DispatchModify(_activeView);
    }
    // Stands outside the branch above, so the plane is also removed when the active view is no
    // sketch.
    factory->Remove(targetPlane.Get());
}
