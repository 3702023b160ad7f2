/*
 * Serves requests that delete objects of a drawing, set whether they can be picked or seen, ask
 * for a redraw and answer questions about views. The functions take loose references and ask them
 * for the interface they need; a missing interface shows in the result. DeleteSpec uses FindMakeup
 * to turn a view into the feature that is really deleted, and DispatchModifyPositionMatrix ends in
 * DispatchModify. No state is kept here between calls.
 */
#include "drawing/Constraint.h"
#include "drawing/EditorToolbox.h"
#include "geometry/Modeler.h"
#include "model/Element.h"
#include "system/Settings.h"

KOVResult KOVDftModelToolbox::DeleteSpec(const KOVBaseUnknown_var& object)
{
    // S_FALSE is a success code too, so a caller who must know that the object was already gone
    // has to compare with S_OK.
    if (!object.IsAlive())
        return S_FALSE;
    // Pieces of a geometric container are no part of the model: they only leave their container.
    if (const KOVGeometry_var piece = object) {
        // A piece without a container has nothing to leave, and the answer is S_OK all the same.
        if (KOVGeoFactory* container = piece->GetContainer())
            container->Remove(piece.Get());
        return S_OK;
    }
    // A view goes with its make-up.
    const KOVIView_var view = object;
    // A view without a make-up gives an empty feature here, as does an object that is no feature.
    // Both are refused before anything has been deleted.
    const KOVHandle<host::Feature> feature = view ? KOVBaseUnknown_var(FindMakeup(view)) : object;
    if (!feature)
        return E_INVALIDARG;
    // A constraint means nothing without any one of its elements; one that a leg has left keeps its place.
    for (const KOVHandle<host::Feature>& dependent : feature->Dependents()) {
        // A dimension, though a constraint too, keeps its last value.
        const KOVICst_var constraint = KOVI2DConstraint_var(dependent) || KOVI2DHybConstraint_var(dependent)
                                           ? KOVICst_var(dependent)
                                           : KOVICst_var();
        // Constraints go before the feature does, while their legs can still be compared with it.
        // With legs on A and B, deleting A deletes the constraint; if its A leg was emptied
        // earlier, that leg is passed over and B alone decides.
        if (constraint && std::ranges::any_of(constraint->GetLegs(), [&feature](const KOVCstLeg& leg) {
                return leg.element && leg.element->IsEqual(feature.Get());
            }))
            dependent->Delete();
    }
    feature->Delete();
    return S_OK;
}

KOVIDftViewMakeUp_var KOVDftModelToolbox::FindMakeup(const KOVIView_var& view)
{
    const KOVISpecObject_var feature = view;
    return feature ? feature->GetFather() : nullptr;
}

KOVResult KOVDftVisPropertiesToolbox::SetPickMode(const KOVBaseUnknown_var& element, bool pickable)
{
    const KOVIVisProperties_var properties = element;
    return properties
               ? properties->SetPropertiesAtt({.pickable = pickable}, KOVVisPropertyType::Pick, KOVVisGeomType::Global)
               : E_INVALIDARG;
}

KOVResult KOVDftVisPropertiesToolbox::SetShowMode(const KOVBaseUnknown_var& element, bool shown)
{
    const KOVIVisProperties_var properties = element;
    if (!properties)
        return E_INVALIDARG;
    // Reading first saves writing a value that is already in force.
    return shown == GetShowMode(element)
               ? S_OK
               : properties->SetPropertiesAtt({.shown = shown}, KOVVisPropertyType::Show, KOVVisGeomType::Global);
}

bool KOVDftVisPropertiesToolbox::GetShowMode(const KOVBaseUnknown_var& element)
{
    const KOVIVisProperties_var properties = element;
    const auto values =
        properties ? properties->GetPropertiesAtt(KOVVisPropertyType::Show, KOVVisGeomType::Global) : std::nullopt;
    // Properties that leave the flag unset count as shown, but an element that gives no properties
    // at all counts as hidden.
    return values && values->shown.value_or(true);
}

void KOVRokVisuEventsToolbox::DispatchModify(const KOVBaseUnknown_var& object)
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    // A feature redraws through its own update. Anything else is added to the editor's ISO again,
    // and only if it is a member already, so that an event about a change brings no new object in
    // there.
    if (const KOVISpecObject_var feature = object)
        feature->Update();
    else if (editor && editor->GetISO()->IsMember(object.Get()))
        editor->GetISO()->AddElement(object.Get());
}

KOVResult KOVRokVisuEventsToolbox::DispatchModifyPositionMatrix(const KOVBaseUnknown_var& object, PositionChange kind,
                                                                const KOVBaseUnknown_var& /*makeUp*/)
{
    // The viewer redraws an element from its model whatever moved it, so both kinds come to the same.
    if (!object || (kind != PositionChange::Translation && kind != PositionChange::Any))
        return E_FAIL;
    DispatchModify(object);
    return S_OK;
}

double KOVDrawingTolerances::GetSessionScaleFactor()
{
    const double factor = KOVReadSetting(KOVDraftingOptions, "ScaleFactor", 1.0);
    // Zero, a negative setting and NaN all fall back to 1, so the factor is always above zero.
    return factor > 0 ? factor : 1;
}

std::optional<KOVMathBox2D> KOVRokBoundsToolbox::ComputeViewVisuBounds(const KOVIView_var& view)
{
    const KOVI2DGeoVisu_var visu = view;
    const KOVHandle<KOV2DBagRep> bag = visu.IsAlive() ? visu->GiveRep() : nullptr;
    return bag ? std::optional(bag->GetContentBox()) : std::nullopt;
}

bool KOVPemWIVToolbox::KOVPemFirstAngleProjection()
{
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    // False also stands for having no active drawing.
    return drawing && drawing->IsFirstAngleProjection();
}

KOVResult KOVHuxViewEditability::IsEditable(const KOVBaseUnknown_var& viewOrElement)
{
    // An element is judged by the lock of the view it lies in.
    KOVIView_var view = viewOrElement;
    if (!view) {
        if (const KOVIDrwEltInView_var element = viewOrElement; element && element.IsAlive())
            view = element->GetView();
    }
    return view && view.IsAlive() && !view->IsLocked() ? S_OK : S_FALSE;
}
