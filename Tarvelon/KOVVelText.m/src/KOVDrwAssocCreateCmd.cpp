/*
 * Links picked annotations to one element through a dialog of two states. The first transition
 * stores the annotation paths in _annotations, and the second creates a link for each of them that
 * allows it. In between, Filter_Element records the candidate in _element and _view, which
 * IsLinkAllowed and Action_CreateLinks read, so the filter has to run before either. The argument
 * selects _kind once, at construction, and that decides the accepted element type, the state name
 * and the kind of link made.
 */
#include "KOVDrwAssocCreateCmd.h"

#include "commands/PathAgent.h"
#include "drawing/AnnotPosition.h"
#include "drawing/ContextSpecific.h"
#include "drawing/Dimension.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "drawing/SystemSwitch.h"
#include "drawing/Table.h"
#include "drawing/Text.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Log.h"
#include "system/Settings.h"

#include <set>

KOV_COMMAND_WITH_TEXT(KOVDrwAssocCreateCmd, "CreateOri");

namespace {

constexpr const char* OrientationArgument = "CreateOri";
/// Whether a single text is linked only at the attachment points of the element; 1 unless set.
constexpr const char* AttachmentPointsSetting = "DrwTextOnAttachmentPtsOnly";
constexpr int AttachmentPointsOnly = 1;
/// The link mode that a new position link gets when nothing else gives one.
constexpr KOVAssLinkMode CarriedLinkModeByDefault = KOVAssLinkMode::Free;
// Element types of the picks that an orientation or position can follow, beside the required interface.
constexpr const char* VertexAccess = "KOVIFVertexAccess";
constexpr const char* EdgeAccess = "KOVIREdgeAccess";

// Returns a reference to one of two shared objects, never a copy: the actions below tell the kinds
// apart by comparing addresses.
const KOVDrwAssocLinkKind& KindOf(const KOVString* argument)
{
    return argument && *argument == OrientationArgument ? KOVDrwOrientationLinks() : KOVDrwPositionLinks();
}

/// The annotation that a pick path ends on.
KOVIDrwAnnotation_var AnnotationOf(const KOVBaseUnknown_var& path)
{
    // The result is null both for an object that is no path and for a path without an annotation,
    // so callers have to check it.
    const KOVHandle<KOVPathElement> pick = path;
    return pick ? pick->FindElement<KOVIDrwAnnotation>() : nullptr;
}

} // namespace

KOVDrwAssocCreateCmd::KOVDrwAssocCreateCmd(const KOVString* argument)
    : KOVStateCommand(ClassName(), AgentBehavior::NoUndo, KOVCommandMode::Exclusive), _kind(KindOf(argument))
{
    // The key joins the variant name and a suffix: for positions it is
    // "KOVDrwAssocPosCreateCmd.UndoTitle".
    SetUndoTitle(KOVMsgCatalog::BuildMessage(ClassName(), KOVString(_kind.createVariant) + ".UndoTitle"));
}

KOVDrwAssocCreateCmd::~KOVDrwAssocCreateCmd()
{
    // Clears the element agent first. Left to member destruction, the annotation agent would go
    // first, as it is declared last.
    _elementAgent = nullptr;
    _annotationAgent = nullptr;
}

KOVStatusChangeRC KOVDrwAssocCreateCmd::Activate(KOVCommand*, KOVNotification*)
{
    // Cancel is the counterpart that turns the system switch on again, so the two calls have to
    // stay paired.
    KOVDrwSystemSwitch::DeactivateSystemSwitch();
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVDrwAssocCreateCmd::Cancel(KOVCommand*, KOVNotification*)
{
    KOVDrwSystemSwitch::ActivateSystemSwitch();
    return KOVStatusChangeRC::Completed;
}

void KOVDrwAssocCreateCmd::BuildGraph()
{
    using Self = KOVDrwAssocCreateCmd;
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    const KOVIHuxContextSpecific_var context = drawing;
    // Without a drawing that can create the agents there is no dialog to build, so the command
    // asks for its own end.
    if (!KOV_CHECK_HANDLE(drawing) || !KOV_CHECK_HANDLE(context)) {
        RequestDelayedDestruction();
        return;
    }

    using enum AgentBehavior;
    // Several annotations may be picked here, while the element agent below takes a single path.
    _annotationAgent =
        context->CreatePathElementAgent("AnnotSelection", KOV2DBasePathElementAgent::DefaultMode,
                                        KOVIDrwAnnotation::ClassName(), Hover | MultiPick | Prehighlight);
    if (KOV_CHECK_POINTER(_annotationAgent))
        AddCSOClient(_annotationAgent);

    _elementAgent = context->CreatePathElementAgent("EdgeAgent", KOV2DBasePathElementAgent::DefaultMode, nullptr,
                                                    SinglePath | Hover | Prehighlight);
    if (!KOV_CHECK_POINTER(_elementAgent)) {
        RequestDelayedDestruction();
        return;
    }
    // The first type depends on the kind: KOVIDrwMarkupable for positions, KOVIDrwOrientable for
    // orientations. The other three are the same for both, and the filter then narrows what these
    // types let through.
    for (const char* type : {_kind.requiredInterface, KOVI2DWFGeometry::ClassName(), VertexAccess, EdgeAccess})
        _elementAgent->AddElementType(type);
    _elementAgent->SetFilter(Filter(&Self::Filter_Element));

    KOVDialogState* waitAnnotation = GetInitialState("WaitAnnotationState");
    KOVDialogState* waitElement = AddDialogState(_kind.elementState);
    if (!KOV_CHECK_POINTER(waitAnnotation && waitElement))
        return;
    waitAnnotation->AddDialogAgent(_annotationAgent);
    waitElement->AddDialogAgent(_elementAgent);
    // The annotations are stored on this transition, before the element state is entered, because
    // the element filter tests each candidate against them.
    AddTransition(waitAnnotation, waitElement, IsOutputSet(_annotationAgent),
                  Action(&Self::Action_AnnotationsSelected));
    AddTransition(waitElement, EndOfCommand, IsOutputSet(_elementAgent), Action(&Self::Action_CreateLinks));
}

// Moves the picks from the agent to _annotations, then adjusts the element agent for the case of a
// single annotation whose position is to be linked.
bool KOVDrwAssocCreateCmd::Action_AnnotationsSelected(void*)
{
    // Emptied first, so that paths from an earlier run of this action are not linked again.
    _annotations.RemoveAll();
    if (!KOV_CHECK_POINTER(_annotationAgent && _elementAgent))
        return false;
    for (int index = 0; index < _annotationAgent->GetNbElementInSO(); ++index)
        _annotations.Append(KOVBaseUnknown_var(_annotationAgent->GetPathElementFromIndex(index)));
    _annotationAgent->InitializeAcquisition();
    // An orientation, or a choice of several annotations, leaves the element agent as BuildGraph
    // set it up.
    if (&_kind == &KOVDrwOrientationLinks() || _annotations.Size() != 1)
        return true;

    // A single text, unless it is a datum feature, and a table are placed at the element's attachment points when the
    // options ask for it.
    const KOVIDrwAnnotation_var annotation = AnnotationOf(_annotations[1]);
    // The list counts from 1, unlike the agent's index above, so the only entry is number 1.
    const bool text = KOVIDrwText_var(annotation) && !KOVIDftDatumFeature_var(annotation);
    if ((text || KOVIDftTable_var(annotation)) &&
        KOVReadSetting(KOVDraftingOptions, AttachmentPointsSetting, AttachmentPointsOnly) == AttachmentPointsOnly) {
        // The flag is added to the behavior already set, so the other flags are kept.
        _elementAgent->SetHuxEngBehavior(_elementAgent->GetHuxEngBehavior() | KOVHuxEngBehavior::AttachmentPointsOnly);
        _elementAgent->SetAssocRefType(KOVAssocRefType::Body);
    }
    return true;
}

// Accepts a candidate element when at least one stored annotation may be linked to it. It also
// leaves the candidate and its view in the members that the link action uses.
bool KOVDrwAssocCreateCmd::Filter_Element(KOVDialogAgent*, void*)
{
    // Both are cleared first, so that an early return does not leave the previous candidate
    // behind.
    _element = nullptr;
    _view = nullptr;
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    if (!KOV_CHECK_POINTER(editor && editor->GetCSO()) || !_elementAgent)
        return false;
    KOVBaseUnknown* element = nullptr;
    _elementAgent->GetSelection(&element, 0);
    // The selection comes with a reference of its own, which the handle now holds.
    _element = element;
    if (element)
        element->Release();
    _view = _elementAgent->GetViewFeatureSelection(0);
    if (!KOV_CHECK_HANDLE(_element) || !_view)
        return false;
    // One allowed annotation is enough. If two of three lie in another view and the third passes,
    // the element is accepted, and Action_CreateLinks skips the other two.
    for (const KOVBaseUnknown_var& path : _annotations) {
        if (IsLinkAllowed(AnnotationOf(path)))
            return true;
    }
    return false;
}

// Decides for one annotation against the current _element and _view. It has to be an annotation
// other than the element, no dimension, in the same view as the element, and not already reached
// by the element's own links.
bool KOVDrwAssocCreateCmd::IsLinkAllowed(const KOVBaseUnknown_var& object) const
{
    const KOVIDrwAnnotation_var annotation = object;
    if (!KOV_CHECK_HANDLE(_element) || !KOV_CHECK_HANDLE(_view) || !KOV_CHECK_HANDLE(annotation))
        return false;
    if (annotation->IsEqual(_element.Get()) || KOVIDrwDimDimension_var(annotation))
        return false;
    const KOVIDrwEltInView_var inView = annotation;
    const KOVIView_var view = inView ? inView->GetView() : nullptr;
    // An annotation that belongs to no view is refused as well.
    if (!KOV_CHECK_HANDLE(view) || view != _view)
        return false;
    return IsFreeOfCycle(_element, annotation);
}

// Follows the links from the element, one annotation at a time, until the chain ends, repeats
// itself or arrives at the annotation.
bool KOVDrwAssocCreateCmd::IsFreeOfCycle(const KOVBaseUnknown_var& element, const KOVBaseUnknown_var& annotation) const
{
    if (!element || !annotation)
        return false;
    // A loop of links that misses the annotation is walked once.
    std::set<const KOVBaseUnknown*> seen;
    // Suppose text B is linked to text A, and A is now to be linked to B. The walk starts at B,
    // finds A as its linked element and returns false. An object that is no annotation, or has no
    // link of this kind, gives an empty next and ends the walk.
    for (KOVBaseUnknown_var current = element; current && seen.insert(current.Impl()).second;) {
        const KOVIDrwAnnotation_var linked = current;
        const KOVBaseUnknown_var next = linked ? KOVDrwLinkedElement(_kind, *linked) : nullptr;
        if (next && next->IsEqual(annotation.Get()))
            return false;
        current = next;
    }
    return true;
}

bool KOVDrwAssocCreateCmd::Action_CreateLinks(void*)
{
    if (!KOV_CHECK_HANDLE(_view) || !KOV_CHECK_HANDLE(_element) || !KOV_CHECK_POINTER(_elementAgent))
        return false;
    // The mode and the place belong to the element pick, so they are read once and used for all
    // annotations.
    const KOVAssProjectingMode mode = _elementAgent->GetProjectModFromSel(0);
    const KOVHandle<KOVHuxAssocInfos> place = _elementAgent->GetAssociativityInfos(0);

    for (const KOVBaseUnknown_var& pathObject : _annotations) {
        const KOVHandle<KOVPathElement> path = pathObject;
        const KOVIDrwAnnotation_var annotation = AnnotationOf(path);
        // Tested again for each annotation, since the filter vouches for only one of them. Links
        // made earlier in this loop are already part of the chains that are walked here.
        if (!KOV_CHECK_HANDLE(path) || !KOV_CHECK_HANDLE(annotation) || !IsLinkAllowed(annotation))
            continue;

        if (&_kind == &KOVDrwOrientationLinks()) {
            annotation->CreateAssociativeOrientation(_element, mode);
        } else {
            // The place matters only for a position picked at a hot point, and only if the agent
            // supplies one.
            if (place && mode == KOVAssProjectingMode::HotPoint) {
                KOVDftModelToolbox::DeleteSpec(annotation->GetPositionLink());
                KOVHuxAnnotPositionMng manager;
                manager.AddReferenceElement(path);
                manager.AddAssociativeInfos(place);
                manager.Run();
            }
            // The first failure ends the action with false, after earlier annotations have been
            // linked and updated.
            if (Failed(LinkPosition(annotation, mode)))
                return false;
        }
        const KOVISpecObject_var specification = annotation;
        if (KOV_CHECK_HANDLE(specification))
            specification->Update();
    }
    return true;
}

KOVResult KOVDrwAssocCreateCmd::LinkPosition(const KOVIDrwAnnotation_var& annotation, KOVAssProjectingMode mode)
{
    // The mode comes from the existing link if there is one, else from the annotation's editor,
    // else it is Free. It has to be read before the new link is made, because GetPositionLink is
    // also how the new link is fetched.
    KOVAssLinkMode carried = CarriedLinkModeByDefault;
    if (const KOVIHuxAnnotationEditor_var editor = annotation; KOV_CHECK_HANDLE(editor)) {
        carried = editor->GetDefaultLinkMode();
        if (const KOVIDrwPositionLink_var previous = annotation->GetPositionLink())
            carried = previous->GetLinkMode();
    }

    // A dimension is an annotation too, but as a target it is handled like an ordinary element.
    const bool onAnnotation = KOVIDrwAnnotation_var(_element) && !KOVIDrwDimDimension_var(_element);
    annotation->CreateAssociativePosition(
        _element, 0, true,
        onAnnotation ? KOVAssPositioningBehavior::OnAnnotation : KOVAssPositioningBehavior::OnElement, mode);

    // Success is judged by whether the annotation has a position link now, and that link then
    // receives the carried mode.
    const KOVIDrwPositionLink_var link = annotation->GetPositionLink();
    if (!KOV_CHECK_HANDLE(link))
        return E_FAIL;
    link->SetLinkMode(carried);
    return S_OK;
}
