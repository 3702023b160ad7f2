/*
 * Creates or edits a roughness symbol through a dialog graph that BuildGraph sets up. In creation
 * a click in WaitPointState is checked, the symbol is made, and the graph goes on to WaitTextState
 * with the panel open; in modification the graph starts there. OK, cancel, closing the window or
 * another click ends the command. ActExitCmd only notes in _panelCancelled which it was, and
 * Cancel then applies the panel's content or leaves it out.
 */
#include "KOV2DBaseRoughCmd.h"

#include "KOVDftRoughDialog.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

constexpr const char* Catalog = "KOV2DBaseRoughCmd";
constexpr const char* Repository = "DraftingSession";
/// The panel's style word of this command, for hosts whose panels have them.
constexpr std::uint64_t PanelStyle = 3072;
/// Where a symbol stands on its text's frame when the toolbar has no standard or style to give it.
constexpr KOVDrwAnchorPoint AnchorWithoutStyle = KOVAnchorOnFrame(KOVDrwAnchorPoint::BottomCenter);

} // namespace

KOV2DBaseRoughCmd::KOV2DBaseRoughCmd(const KOVString& name, KOVIDftRough* roughness, const Cmd2DBaseMode& mode)
    : KOV2DBaseCmd(name, mode)
{
    _roughness = roughness;
    KOVSktEditorToolbox::EmptySO();
    // The title follows the symbol passed in: none gives the key
    // KOV2DBaseRoughCmd.Creation.UndoTitle, otherwise the one with Modif.
    SetUndoTitle(KOVMsgCatalog::BuildMessage(Catalog, KOVString(Catalog) +
                                                          (roughness ? ".Modif.UndoTitle" : ".Creation.UndoTitle")));
}

KOV2DBaseRoughCmd::~KOV2DBaseRoughCmd()
{
    _panel = nullptr;
    _pointIndication = nullptr;
    _okAgent = nullptr;
    _cancelAgent = nullptr;
    _selectionSet = nullptr;
    _roughness = nullptr;
}

void KOV2DBaseRoughCmd::GetStyleTypeList(KOVListValKOVUnicodeString& types)
{
    types.Append("RoughnessSymbol");
}

void KOV2DBaseRoughCmd::BuildGraph()
{
    using Self = KOV2DBaseRoughCmd;
    KOVDlgWindow* mainWindow = KOVMainWindow();
    if (!KOV_CHECK_POINTER(KOVApplicationFrame::GetFrame()) || !KOV_CHECK_POINTER(mainWindow))
        return;
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!KOV_CHECK_TEXT(view, "No active view found"))
        return;
    // The panel is built for the standard of the active view, so without one no graph is made.
    const KOVIDftElementWithStandard_var withStandard = view;
    const KOVIDftStandard_var standard = withStandard ? withStandard->GetStandard() : nullptr;
    if (!KOV_CHECK_HANDLE(standard))
        return;

    _panel = new KOVDftRoughDialog(mainWindow, PanelStyle, standard.Get(), Repository);
    if (!KOV_CHECK_POINTER(_panel))
        return;
    _panel->SetFather(this);
    _panel->Build();

    // Two agents carry the panel's three ways out: OK has its own, while the cancel button and
    // closing the window share the other.
    _okAgent = new KOVDialogAgent("PanelOKCloseAcq", AgentBehavior::None, KOVCommandMode::Undefined);
    _okAgent->AcceptOnNotify(_panel, _panel->GetDiaOKNotification());
    _cancelAgent = new KOVDialogAgent("PanelCancelAcq", AgentBehavior::None, KOVCommandMode::Undefined);
    _cancelAgent->AcceptOnNotify(_panel, _panel->GetDiaCANCELNotification());
    _cancelAgent->AcceptOnNotify(_panel, _panel->GetWindCloseNotification());
    // Typing in the panel updates the symbol through OnTextInput while the state stays the same.
    AddAnalyseNotificationCB(_panel, KOVDrwTextInputNotification::ClassName(), &Self::OnTextInput);

    _pointIndication = new KOV2DPointIndication;
    _pointIndication->SetActivateMode();

    KOVDialogState* waitText = nullptr;
    if (_baseMode == Cmd2DBaseMode::Creation) {
        _selectionSet = new KOVAgentSet("SetSel", AgentBehavior::AllMembers | AgentBehavior::Step);
        if (Failed(InitSelectionAgent(SelectionStyle::Plain))) {
            KOV_FAIL_CHECK("Selection agent initialization failed");
        } else if (!_selectionAgent) {
            KOV_FAIL_CHECK("");
            RequestDelayedDestruction();
            return;
        } else {
            _selectionAgent->SetBehavior(AgentBehavior::SinglePath);
            _selectionSet->AddDialogAgent(_selectionAgent);
        }
        _selectionSet->AddDialogAgent(_pointIndication);

        KOVDialogState* waitPoint = GetInitialState("WaitPointState");
        waitPoint->AddDialogAgent(_selectionSet);
        waitText = AddDialogState("WaitTextState");
        // An action can't stop its transition, so the creation is part of the condition: when it fails, the user
        // clicks again.
        AddTransition(
            waitPoint, waitText, Condition(&Self::CondValidSelection) && Condition(&Self::ActRoughnessCreation),
            Action(&Self::ActShowPanel).AfterUndo(Action(&Self::ActHidePanel)).AfterRedo(Action(&Self::ActShowPanel)));
    } else {
        // The symbol already exists, so there is no point to wait for, and entering the state
        // opens the panel in place of a transition.
        waitText = GetInitialState("WaitTextState");
        waitText->SetEnterAction(Action(&Self::ActShowPanel));
    }
    // The same point agent serves both states: in the first it places the symbol, here a click
    // elsewhere ends the command.
    waitText->AddDialogAgent(_pointIndication);
    waitText->AddDialogAgent(_okAgent);
    waitText->AddDialogAgent(_cancelAgent);
    AddTransition(waitText, EndOfCommand,
                  IsOutputSet(_okAgent) || IsOutputSet(_cancelAgent) || IsOutputSet(_pointIndication),
                  Action(&Self::ActExitCmd));
}

bool KOV2DBaseRoughCmd::CondValidSelection(void*)
{
    if (!KOV_CHECK_POINTER(_selectionAgent && _pointIndication) || !_pointIndication->IsOutputSet())
        return false;
    // ActRoughnessCreation refuses to run while a symbol is set, so the one left from an earlier
    // pass, for example before an undo, is let go here.
    _roughness = nullptr;
    if (_baseMode != Cmd2DBaseMode::Creation) {
        KOV_FAIL_CHECK("Must not be called in edition context");
        return false;
    }
    // The previous picks are cleared before the new ones are read, so that they can't mix.
    ResetSelection();
    const KOVResult picked = ProcessSelection();
    // Reset whether or not the pick succeeded, so that the next click counts as new.
    // ActRoughnessCreation still reads the coordinates and the modifier of this click from the
    // agent afterwards.
    _pointIndication->InitializeAcquisition();
    if (Succeeded(picked))
        return true;
    // Only a refused pick clears the selection agent, so that the user can choose again.
    _selectionAgent->InitializeAcquisition();
    return false;
}

bool KOV2DBaseRoughCmd::ActRoughnessCreation(void*)
{
    // Evaluated right after CondValidSelection in the same condition, and it relies on the pick
    // view being set by then.
    if (!KOV_CHECK_POINTER(_selectionAgent && _pointIndication) || !KOV_CHECK_HANDLE(_pickView))
        return false;
    if (!KOV_CHECK_TEXT(!_roughness, "Roughness must be not valuated here"))
        return false;
    if (_baseMode != Cmd2DBaseMode::Creation) {
        KOV_FAIL_CHECK("Must not be called in edition context");
        return false;
    }

    // The click comes in sheet coordinates, while the symbol is created in those of the view.
    KOVMathPoint2D point =
        KOVDrwCoordConverter(_pickView).SheetToView(KOVMathPoint2D{_pointIndication->GetX(), _pointIndication->GetY()});
    // Grid snapping applies only to a symbol placed in empty space. On a picked element the point
    // stays where the user clicked. The state of Shift is passed on, as it has a say in whether to
    // snap.
    if (_pickedElements.IsEmpty()) {
        const bool shift = HasAny(_pointIndication->GetModifier(), KOVModifiers::Shift);
        if (KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(nullptr, nullptr, shift) == S_OK)
            point = KOVHuxSnapToolbox::SnapOnGrid(point);
    }

    _roughness = CreateRoughness(point);
    // Returning false keeps the graph in WaitPointState, and the whole set is cleared so that both
    // the selection and the point are asked for again.
    if (!KOV_CHECK_TEXT(_roughness, "Roughness creation failed")) {
        if (_selectionSet)
            _selectionSet->InitializeAcquisition();
        return false;
    }
    // The toolbar's properties are applied before the symbol becomes the current selection.
    SetTBProp();
    KOVSktEditorToolbox::EmptySO();
    KOVSktEditorToolbox::PutElemInSO(_roughness, KOVSOKind::Current);
    return true;
}

KOVISpecObject_var KOV2DBaseRoughCmd::CreateRoughness(const KOVMathPoint2D& point)
{
    // The view itself serves as the factory, so the symbol is created in the view that was picked.
    const KOVIDftAnnotationFactory_var factory = _pickView;
    if (!KOV_CHECK_HANDLE(_pickView) || !KOV_CHECK_HANDLE(factory))
        return {};
    const KOVIDftRough_var roughness = factory->CreateRoughness(point);
    if (!KOV_CHECK_HANDLE(roughness))
        return {};
    const KOVIDrwAnnotation_var annotation = roughness;
    if (!KOV_CHECK_HANDLE(annotation))
        return {};

    // Without an anchor the symbol simply stays at the point. With one it is tied to the element
    // through a rigid link, and its orientation is tied as well. If that second tie fails, the
    // angle is set once from the curve's tangent and doesn't follow the element.
    if (const KOVBaseUnknown_var anchor = GetAnchorElement()) {
        annotation->CreateAssociativePosition(anchor, 0, false, KOVAssPositioningBehavior::OnElement, _projectingMode);
        if (const KOVIDrwPositionLink_var link = annotation->GetPositionLink())
            link->SetLinkMode(KOVAssLinkMode::Rigid);
        if (Failed(annotation->CreateAssociativeOrientation(anchor, _projectingMode)))
            TurnAlongTangent(annotation, anchor, point);
    }

    const KOVISpecObject_var feature = annotation;
    if (!KOV_CHECK_HANDLE(feature))
        return {};
    // Updated once the position and orientation are settled, so that the result takes them into
    // account.
    feature->Update();
    return feature;
}

void KOV2DBaseRoughCmd::TurnAlongTangent(const KOVIDrwAnnotation_var& annotation, const KOVBaseUnknown_var& anchor,
                                         const KOVMathPoint2D& point)
{
    const PUXCurve2D_var curve = anchor;
    // An anchor that isn't a curve has no tangent, and the symbol keeps its angle.
    if (!curve)
        return;
    const KOVMathCurve2D& shape = curve->GetCurve();
    // The clicked point needn't lie exactly on the curve, so it is projected first, and the
    // tangent is taken at the parameter found.
    const KOVMathVector2D tangent = shape.DerivativeAt(shape.Project(point).parameter);
    // A symbol reads from below or from the right, never upside down.
    annotation->SetAngle(KOVLineAngle(KOVMathVector2D{1, 0}.GetAngleTo(tangent)));
}

KOVResult KOV2DBaseRoughCmd::SetTBProp()
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!KOV_CHECK_HANDLE(_roughness) || !KOV_CHECK_POINTER(GetEditor()) || !KOV_CHECK_HANDLE(toolbar))
        return E_UNEXPECTED;
    // An inactive toolbar gives the symbol no properties, but the default anchor below is still
    // considered.
    if (toolbar->IsActive()) {
        toolbar->ApplyVisProperties(_roughness, KOVVisGeomType::Line, KOVVisPropertyType::All);
        toolbar->ApplyTextProperties(_roughness);
    }
    // One missing name is enough for the default anchor. The modification is then dispatched so
    // that the display follows.
    if (!toolbar->GetStandardName() || !toolbar->GetStyleName()) {
        if (const KOVIDrwTextProperties_var properties = _roughness)
            properties->SetAnchorPoint(AnchorWithoutStyle);
        KOVRokVisuEventsToolbox::DispatchModify(_roughness);
    }
    return S_OK;
}

bool KOV2DBaseRoughCmd::ActShowPanel(void*)
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!KOV_CHECK_HANDLE(_roughness) || !KOV_CHECK_POINTER(_panel) || !KOV_CHECK_POINTER(GetEditor()) ||
        !KOV_CHECK_HANDLE(toolbar))
        return false;
    _panel->SetCurrentStyle(toolbar->GetStandardName().value_or(""), toolbar->GetStyleName().value_or(""));
    _panel->SetRoughness(_roughness.Get());
    // The panel is told 1 for modification and 0 for creation.
    _panel->Open(_baseMode == Cmd2DBaseMode::Modification ? 1 : 0);
    // WaitTextState ends on this agent's output, so a click left over from placing the symbol must
    // be cleared or it could close the command at once.
    _pointIndication->InitializeAcquisition();
    AddManipAgent(_roughness);
    return true;
}

bool KOV2DBaseRoughCmd::ActHidePanel(void*)
{
    // Serves as the undo of ActShowPanel and is also called directly by Cancel, so it closes the
    // panel and removes the manipulator together.
    if (!KOV_CHECK_POINTER(_panel))
        return false;
    _panel->Close();
    RemoveManipAgent();
    return true;
}

void KOV2DBaseRoughCmd::OnTextInput(KOVCommand*, KOVNotification*, void*)
{
    // Text may still arrive when the symbol no longer exists.
    if (_roughness.IsAlive())
        _roughness->Update();
}

bool KOV2DBaseRoughCmd::ActExitCmd(void*)
{
    if (!KOV_CHECK_POINTER(_okAgent && _cancelAgent && _pointIndication))
        return false;
    // A click outside counts like OK. Cancel is tested last, so it wins if more than one output is
    // set.
    if (_okAgent->IsOutputSet() || _pointIndication->IsOutputSet())
        _panelCancelled = false;
    if (_cancelAgent->IsOutputSet())
        _panelCancelled = true;
    _okAgent->InitializeAcquisition();
    _cancelAgent->InitializeAcquisition();
    _pointIndication->InitializeAcquisition();
    return true;
}

void KOV2DBaseRoughCmd::ProcessAssocMode(const KOVAssProjectingMode& mode)
{
    using enum KOVAssProjectingMode;
    // Folds the modes into the five used here: HotPoint becomes Nearest, DimensionSymbol becomes
    // Overrun, and DimensionLeader becomes DimensionLine. An unsupported mode is reported and
    // leaves the previous one in place.
    switch (mode) {
    case Nearest:
    case Point:
    case HotPoint:
        _projectingMode = Nearest;
        break;
    case DimensionLine:
    case ExtensionLine:
    case Overrun:
    case DimensionValue:
        _projectingMode = mode;
        break;
    case DimensionSymbol:
        _projectingMode = Overrun;
        break;
    case DimensionLeader:
        _projectingMode = DimensionLine;
        break;
    default:
        KOV_FAIL_CHECK("Not yet supported");
    }
}

KOVStatusChangeRC KOV2DBaseRoughCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    if (!KOV_CHECK_POINTER(_panel))
        return KOVStatusChangeRC::Aborted;
    // The panel is closed first, then its content is applied unless the user cancelled. The
    // callback on the panel is removed before the base class takes over.
    ActHidePanel(nullptr);
    if (!_panelCancelled)
        _panel->Apply();
    RemoveAnalyseNotificationCB(_panel);
    return KOV2DBaseCmd::Cancel(from, notification);
}
