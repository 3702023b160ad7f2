#include "commands/AnnotationCommand.h"

#include "drawing/Editing.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Leader.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Text.h"

KOVStatusChangeRC KOVHuxAnnotCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    _snap.Remove();
    return KOVStateCommand::Cancel(from, notification);
}

KOVResult KOVHuxAnnotCmd::PositionAnnotationWithLeader(KOVMathPoint2D point, KOVModifiers modifiers)
{
    return _snap.Follow(_positionManager, point, modifiers,
                        [this] { return CreateLeaderSnapPreview(GetPathElementForPositionManager().Get()); });
}

void KOVHuxAnnotCmd::FinishPositionAnnotationWithLeader()
{
    _snap.Remove();
}

bool KOVHuxAnnotCmd::EnterAction_InitializePositionManager(void*)
{
    _snap.Remove();
    _positionManager.AddReferenceElement(GetPathElementForPositionManager());
    return true;
}

KOV2DBaseCmd::KOV2DBaseCmd(const KOVString& name, Cmd2DBaseMode mode) : KOVHuxAnnotCmd(name), _baseMode(mode) {}

KOVStatusChangeRC KOV2DBaseCmd::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVListValKOVUnicodeString types;
    GetStyleTypeList(types);
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKinds(types);
    return KOVHuxAnnotCmd::Activate(from, notification);
}

KOVStatusChangeRC KOV2DBaseCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    RemoveManipAgent();
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKinds({});
    if (_panelCancelled)
        ExecuteUndoAtEnd();
    return KOVHuxAnnotCmd::Cancel(from, notification);
}

KOVResult KOV2DBaseCmd::InitSelectionAgent(SelectionStyle style)
{
    if (Failed(CreateSelectionAgent()) || !_selectionAgent)
        return E_FAIL;
    using enum KOVHuxEngBehavior;
    _selectionAgent->SetHuxEngBehavior(_selectionAgent->GetHuxEngBehavior() | ThroughLeaders |
                                       (style == SelectionStyle::HotPoints ? HotPoints : None));
    return S_OK;
}

KOVResult KOV2DBaseCmd::InitBodySelectionAgent()
{
    _positionAgent = new KOVPathElementAgent(
        "BodyAgent", KOVIDrwAnnotation::ClassName(),
        IsSnapOnReferenceAllowed() ? AgentBehavior::Hover | AgentBehavior::Prehighlight : AgentBehavior::Idle);
    // A leader is then a candidate by itself, which the filter refuses, and does not stand for its annotation.
    _positionAgent->AddElementType(KOVIDrwLeader::ClassName());
    _positionAgent->SetFilter(Filter(&KOV2DBaseCmd::Filter_BodyReference));
    return S_OK;
}

KOVResult KOV2DBaseCmd::ProcessSelection()
{
    const bool picked = _selectionAgent && _selectionAgent->IsOutputSet();
    const KOVIView_var view =
        picked ? _selectionAgent->GetViewFeatureSelection(0) : KOVDftEditorToolbox::GetActiveWorkingView();
    if (KOVHuxViewEditability::IsEditable(view) != S_OK)
        return E_FAIL;
    _pickView = view;
    if (picked) {
        _pickedElements.Append(_selectionAgent->GetSelectedFeature(0));
        ProcessAssocMode(_selectionAgent->GetProjectModFromSel(0));
    }
    return S_OK;
}

void KOV2DBaseCmd::ResetSelection()
{
    _pickView = nullptr;
    _pickedElements.RemoveAll();
    _projectingMode = KOVAssProjectingMode::Nearest;
}

KOVBaseUnknown_var KOV2DBaseCmd::GetAnchorElement() const
{
    return _pickedElements.IsEmpty() ? nullptr : _pickedElements[1];
}

bool KOV2DBaseCmd::Filter_BodyReference(KOVDialogAgent*, void*)
{
    // Only framed annotations are put side by side; over any other, the body goes where the user clicks.
    const KOVIDrwAnnotationComponent_var reference = _positionAgent->GetElementValue();
    return reference && reference->GetFrame() && reference != _annotation &&
           KOVIDrwEltInView_var(reference)->GetView() == _pickView && !IsLinkedWithAssocElt(_annotation, reference);
}

bool KOV2DBaseCmd::Condition_PositionAnnotationBody(void*)
{
    return _annotation.IsAlive() && _positionAgent && _positionAgent->IsOutputSet();
}

bool KOV2DBaseCmd::Action_FinishPositionAnnotationBody(void*)
{
    FinishPositionAnnotationWithLeader();
    const KOVIDrwAnnotation_var annotation = _annotation;
    const KOVIDrwAnnotationComponent_var component = _annotation;
    const std::optional<KOVDrwFrame> frame = component ? component->GetFrame() : std::nullopt;
    const KOVResult result =
        annotation->CreateAssociativePosition(_positionAgent->GetElementValue(), frame ? frame->size : 0, false,
                                              KOVAssPositioningBehavior::OnElement, KOVAssProjectingMode::HotPoint);
    _positionAgent->InitializeAcquisition();
    return Succeeded(result);
}

bool KOV2DBaseCmd::Action_ResetDefaultAnnotationProperties(void*)
{
    if (const KOVIDrwAnnotation_var annotation = _annotation)
        KOVDftModelToolbox::DeleteSpec(annotation->GetPositionLink());
    return true;
}

KOVHandle<KOVPathElement> KOV2DBaseCmd::GetPathElementForPositionManager()
{
    return KOVSktEditorToolbox::BuildPathInEditor(_annotation);
}

KOVHandle<KOVHuxLeaderSnapPreview> KOV2DBaseCmd::CreateLeaderSnapPreview(KOVPathElement* path)
{
    return KOVMake<KOVDrwLeaderSnapPreview>(path);
}

void KOV2DBaseCmd::PutElemInCSO(const KOVBaseUnknown_var& element)
{
    KOVSktEditorToolbox::EmptySO();
    KOVSktEditorToolbox::PutElemInSO(element);
}

void KOV2DBaseCmd::AddManipAgent(const KOVISpecObject_var& annotation)
{
    RemoveManipAgent();
    if (const KOVIEditMove2D_var movable = annotation)
        _manipAgent = movable->Translate();
    if (_manipAgent)
        _manipAgent->SetFather(this);
}
