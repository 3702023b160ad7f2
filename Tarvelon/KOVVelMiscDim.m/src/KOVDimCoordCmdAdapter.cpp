/*
 * Does the part of the coordinate dimension command that touches the drawing: it prunes the picks
 * and creates one dimension for each usable one. FilterSelection runs the picks through
 * KeepSelection; GenerateCoordDim later walks those that remain, finds a point for each and hands
 * it to CreateCoordDim. The last dimension made, and the view converter taken from its view, are
 * what the base command then uses to let the dimension follow the mouse.
 */
#include "KOVDimCoordCmdAdapter.h"

#include "commands/PathAgent.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "drawing/SpacePicks.h"
#include "drawing/Text.h"
#include "system/Check.h"
#include "system/Settings.h"
#include "visualisation/PathObject.h"

#include <algorithm>

namespace {

std::optional<KOVMathPoint2D> FirstPointOf(const KOVBaseUnknown_var& element)
{
    // The order decides for an element that answers to several of these interfaces: a centre line
    // that is also a curve gives its centre, not its start point.
    if (const KOVIDrwCenterLine_var centerLine = element)
        return centerLine->GetCenter();
    if (const PUXPoint2D_var point = element)
        return point->GetPoint();
    if (const PUXCurve2D_var curve = element)
        return curve->GetCurve().StartPoint();
    return std::nullopt;
}

bool ComesFrom3D(const KOVBaseUnknown_var& selection)
{
    // One of the three interfaces is enough.
    return KOVIBRepAccess_var(selection) || KOVIDrawItem_var(selection) || KOVI2DAssocSelection_var(selection);
}

} // namespace

KOVDimCoordCmdAdapter::KOVDimCoordCmdAdapter(const KOVString* name) : KOVDimCoordCmdExt(name)
{
    // Starting values only. InitializeCmd replaces the type, and keeps the two steps unless the
    // setting or its version test turns them off.
    _twoStep = true;
    _coordinateType = CoordinateType::InView;
}

KOVSettingRepository* KOVDimCoordCmdAdapter::GetRepository()
{
    return KOVSettingRepository::GetRepository(KOVDraftingOptions);
}

KOVHandle<KOVHuxLeaderSnapPreview> KOVDimCoordCmdAdapter::CreateLeaderSnapPreview(KOVPathElement* path)
{
    return KOVMake<KOVDrwLeaderSnapPreview>(path);
}

KOVHandle<KOVPathElement> KOVDimCoordCmdAdapter::GetPathOfAnnotWithView(const KOVHandle<KOVPathElement>&)
{
    // The path is built from the dimension itself, so the argument is not used. Before a dimension
    // exists the result is null, and the position state then gets no reference element.
    return _dimension ? KOVSktEditorToolbox::BuildPathInEditor(_dimension) : nullptr;
}

bool KOVDimCoordCmdAdapter::KeepSelection(const KOVBaseUnknown_var& element, bool multi)
{
    if (!KOV_CHECK_POINTER(element))
        return false;
    // Points are tested before the count, because they are the one kind that is kept in a list of
    // several.
    if (PUXPoint2D_var(element) || KOVPoint_var(element))
        return true;
    // With a point and a line picked together, the line is dropped and the point stays.
    if (multi)
        return false;
    if (KOVI2DCurve_var{element})
        return true;
    const KOVIPathObject_var pathObject = element;
    // One centre line or line among the components is enough; an empty path is refused.
    return pathObject && std::ranges::any_of(pathObject->GetPath(), [](const KOVBaseUnknown_var& component) {
               return KOV_CHECK_HANDLE(component) && (KOVIDrwCenterLine_var(component) || PUXLine2D_var(component));
           });
}

bool KOVDimCoordCmdAdapter::FilterSelection(KOVDialogAgent* agent, void*)
{
    auto* picks = KOVSysDynamicCast<KOV2DBasePathElementAgent>(agent);
    if (!KOV_CHECK_POINTER(picks))
        return false;

    // An element of a locked view is let go as well: taken, it would only have the host refuse the dimension, and the
    // command would end having made nothing. Left, it lets the user pick again in another view.
    const int count = picks->GetNbElementInSO();
    // Going backwards keeps the indices still to be visited valid after a removal. The count is
    // read once, before the loop, so two picked lines are both dropped; a count read afresh would
    // let the second one pass as a single pick.
    for (int index = count - 1; index >= 0; --index) {
        if (!KeepSelection(picks->GetSelectedFeature(index), count > 1) ||
            KOVPemWIVToolbox::GetLockStatus(picks->GetViewFeatureSelection(index)))
            picks->RemovePathElementFromIndex(index);
    }
    if (picks->GetNbElementInSO() > 0)
        return true;
    // Nothing usable is left, so the agent is reset to take a new pick, and false holds the
    // transition back.
    picks->InitializeAcquisition();
    return false;
}

KOVResult KOVDimCoordCmdAdapter::GenerateCoordDim(KOVIDftCoordDimension_var& dimension,
                                                  KOVHandle<KOVPathElement>& factoryPath)
{
    auto* picks = KOVSysDynamicCast<KOV2DBasePathElementAgent>(GetValuedAgent());
    if (!KOV_CHECK_POINTER(_indicationAgent) || !KOV_CHECK_POINTER(picks))
        return E_UNEXPECTED;
    // Emptied before the loop, because CreateCoordDim adds each new dimension to it.
    KOVSktEditorToolbox::EmptySO();

    const int count = picks->GetNbElementInSO();
    // A clicked position serves a single pick only. With several picks each gets its own default
    // point, as one click would give them all the same position.
    const bool clicked = _indicationAgent->IsOutputSet() && count <= 1;
    for (int index = 0; index < count; ++index) {
        const KOVBaseUnknown_var element = picks->GetSelectedFeature(index);
        const KOVIView_var view = picks->GetViewFeatureSelection(index);
        // A pick without an element or a view is skipped, and the others still get their
        // dimensions.
        if (!KOV_CHECK_HANDLE(element) || !KOV_CHECK(view))
            continue;
        const std::optional<KOVMathPoint2D> point =
            clicked ? KOVDrwCoordConverter(view).SheetToView(_indicationAgent->GetPointInSheet())
                    : GetDefaultCreationPoint(element, *view);
        if (KOV_CHECK(point))
            CreateCoordDim(element, view, *point, dimension);
    }
    // This is the path of the first pick, whereas `dimension` holds the last one created.
    factoryPath = picks->GetAssociatedFactoryPath(0);
    if (!dimension)
        return E_FAIL;

    const KOVIDrwEltInView_var inView = dimension;
    if (!KOV_CHECK_HANDLE(inView) || !KOV_CHECK_HANDLE(inView->GetView()))
        return E_UNEXPECTED;
    // FilterMouseTracking needs this to turn sheet positions into those of the dimension's own
    // view.
    _viewConverter.emplace(inView->GetView());
    return S_OK;
}

std::optional<KOVMathPoint2D> KOVDimCoordCmdAdapter::GetDefaultCreationPoint(const KOVBaseUnknown_var& element,
                                                                             const KOVIView& view)
{
    // A point in space has no 2D position of its own, so it is projected onto the plane of the
    // view.
    if (const KOVPoint_var inSpace = element)
        return view.GetPlane().Project(inSpace->GetModelPosition());
    const KOVIPathObject_var pathObject = element;
    if (!pathObject)
        return FirstPointOf(element);
    // The first component that yields a point decides; those without one are passed over.
    for (const KOVBaseUnknown_var& component : pathObject->GetPath()) {
        if (const std::optional<KOVMathPoint2D> point = FirstPointOf(component))
            return point;
    }
    return std::nullopt;
}

KOVResult KOVDimCoordCmdAdapter::CreateCoordDim(const KOVBaseUnknown_var& selection, const KOVIView_var& view,
                                                KOVMathPoint2D point, KOVIDftCoordDimension_var& dimension)
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    const KOVIDrwAnnotationFactory_var factory = view;
    if (!KOV_CHECK_HANDLE(toolbar) || !KOV_CHECK_HANDLE(factory))
        return E_UNEXPECTED;

    // Both are needed: a plain 2D element gets 2D coordinates even when the user has chosen 3D.
    const bool in3D = _coordinateType == CoordinateType::InModel && ComesFrom3D(selection);
    // The second position is shifted equally in x and y: with an offset distance of 10, the point
    // (20,30) gives (30,40).
    const KOVIDftCoordDimension_var created = factory->CreateCoordDimension(
        point, selection, point + KOVMathVector2D{_offsetDistance, _offsetDistance}, in3D);
    if (!KOV_CHECK(created))
        return E_UNEXPECTED;
    // Set only after success, so a failed pick in a list leaves the dimension made before it in
    // place.
    dimension = created;

    if (toolbar->IsActive()) {
        toolbar->ApplyVisProperties(dimension, KOVVisGeomType::Line, KOVVisPropertyType::All);
        toolbar->ApplyTextProperties(dimension);
    } else if (const KOVIDrwTextProperties_var properties = dimension) {
        properties->Refresh();
    }
    KOVSktEditorToolbox::PutElemInSO(dimension);
    KOVSktEditorToolbox::RemoveElemFromSO(dimension, KOVSOKind::Highlighted);
    return S_OK;
}
