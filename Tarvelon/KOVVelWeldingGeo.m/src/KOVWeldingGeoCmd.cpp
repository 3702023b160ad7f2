/*
 * Runs the weld bead dialogue as three states: first face, second face, panel. The first face
 * fixes the view and opens its sketch for edition if needed; the second must lie in the same view
 * and meet the first. The faces and pick points gathered on the way are handed to the panel, which
 * builds the bead. The command remembers whether it opened the edition itself, and OK, Cancel and
 * the destructor all go through CloseEdition, which closes it at most once.
 */
#include "KOVWeldingGeoDlgWindow.h"

#include "drawing/Defaults.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/SketchEditor.h"
#include "drawing/Views.h"
#include "frame/Acquisition.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "visualisation/PathElement.h"

#include <memory>

/// Draws the cross-section of a weld bead between two plates: the user picks two faces of a view's sketch, lines or
/// circles that meet, and the panel builds the bead of its remembered type, thickness and angle, and builds it anew
/// at each change. OK keeps the bead; Cancel, or closing the panel, removes it.
class KOVWeldingGeoCmd final : public KOVStateCommand
{
    KOV_CLASS(KOVWeldingGeoCmd, KOVStateCommand);

    /// Who opened the sketch edition.
    enum class Edition
    {
        // Also the value that CloseEdition goes back to, so it means that this command has no
        // edition to look after.
        Unknown = 0,
        OpenedHere = 1,
        AlreadyOpen = 2
    };

    KOVWeldingGeoCmd() : KOVStateCommand({}, AgentBehavior::None, KOVCommandMode::Exclusive)
    {
        SetRepeatMode(false);
        // Made here, before BuildGraph, which hands the panel to the acquisition agent.
        _panel = new KOVWeldingGeoDlgWindow;
        _panel->Build();
    }

    // Also covers a command that ends without OK or Cancel: the edition it opened is still closed
    // here.
    ~KOVWeldingGeoCmd() override
    {
        for (KOVCommand* owned :
             std::initializer_list<KOVCommand*>{_firstFaceAgent, _secondFaceAgent, _panel, _panelAgent}) {
            // Pointers may be null: the agents if BuildGraph never ran, the panel once
            // Action_PanelCancel has given it up.
            if (owned)
                owned->RequestDelayedDestruction();
        }
        _firstFaceAgent = _secondFaceAgent = nullptr;
        _panel = nullptr;
        _panelAgent = nullptr;
        CloseEdition();
    }

    KOV_RESOURCES("KOVWeldingGeoCmd", KOVStateCommand);

    void BuildGraph() override
    {
        using Self = KOVWeldingGeoCmd;
        _firstFaceAgent = MakeFaceAgent();
        _secondFaceAgent = MakeFaceAgent();
        _panelAgent = new KOVPanelAcquisition("DialBoxAcq", _panel);
        // All three events value the same agent, so the transitions out of the panel state ask
        // which one came last.
        for (const char* closing : {KOVDlgDialog::GetDiaOKNotification(), KOVDlgDialog::GetDiaCANCELNotification(),
                                    KOVDlgWindow::GetWindCloseNotification()})
            _panelAgent->AcceptOnEvent(closing);

        KOVDialogState* firstFace = GetInitialState("WaitFirstFaceState");
        firstFace->AddDialogAgent(_firstFaceAgent);
        KOVDialogState* secondFace = AddDialogState("WaitSecondFaceState");
        secondFace->AddDialogAgent(_secondFaceAgent);
        KOVDialogState* panel = AddDialogState("WaitPanelState");
        panel->AddDialogAgent(_panelAgent);

        // The condition does more than test: on refusal it clears the agent, and the state goes on
        // waiting for a face.
        AddTransition(firstFace, secondFace, IsOutputSet(_firstFaceAgent) && Condition(&Self::Condition_FirstFace),
                      Action(&Self::Action_FirstFace));
        AddTransition(secondFace, panel, IsOutputSet(_secondFaceAgent) && Condition(&Self::Condition_SecondFace),
                      Action(&Self::Action_SecondFace));
        AddTransition(panel, EndOfCommand,
                      IsLastModifiedAgentCondition(_panelAgent, KOVDlgDialog::GetDiaOKNotification()),
                      Action(&Self::Action_PanelOK));
        AddTransition(panel, EndOfCommand,
                      IsLastModifiedAgentCondition(_panelAgent, KOVDlgDialog::GetDiaCANCELNotification()) ||
                          IsLastModifiedAgentCondition(_panelAgent, KOVDlgWindow::GetWindCloseNotification()),
                      Action(&Self::Action_PanelCancel));
    }

    KOVStatusChangeRC Activate(KOVCommand*, KOVNotification*) override
    {
        KOVFrmEditor* editor = GetEditor();
        if (!KOV_CHECK_POINTER(editor) || !KOV_CHECK_POINTER(editor->GetCSO()))
            return GiveUp();
        // Starts from an empty selection, whatever was selected before the command took over.
        editor->GetCSO()->Empty();
        const KOVIDrwPropTBManager_var toolbar = editor;
        if (!KOV_CHECK_HANDLE(toolbar))
            return GiveUp();
        // Stays in force until Cancel resets the toolbar to an empty kind.
        toolbar->SetElementKinds({"AreaFill", "Curve"});
        return KOVStatusChangeRC::Completed;
    }

    // The bead built so far stays when the command is interrupted: only the panel's Cancel removes it.
    KOVStatusChangeRC Cancel(KOVCommand*, KOVNotification*) override
    {
        KOVFrmEditor* editor = GetEditor();
        if (!KOV_CHECK_POINTER(editor) || !KOV_CHECK_POINTER(editor->GetCSO()))
            return GiveUp();
        const KOVIDrwPropTBManager_var toolbar = editor;
        if (!KOV_CHECK_HANDLE(toolbar))
            return GiveUp();
        toolbar->SetElementKind({});
        return KOVStatusChangeRC::Completed;
    }

private:
    KOVPathElementAgent* MakeFaceAgent()
    {
        // Lines are named in the constructor and circles added after it, so one agent accepts
        // both.
        auto* agent = new KOVPathElementAgent("KOVWeldingGeoCmd_AS", PUXLine2D::ClassName(),
                                              AgentBehavior::Hover | AgentBehavior::Prehighlight);
        agent->AddElementType(PUXCircle2D::ClassName());
        return agent;
    }

    KOVStatusChangeRC GiveUp()
    {
        // Destruction is delayed because Activate or Cancel of this very object is still running.
        RequestDelayedDestruction();
        return KOVStatusChangeRC::Aborted;
    }

    bool Condition_FirstFace(void*)
    {
        const KOVPathElement* path = _firstFaceAgent->IsOutputSet() ? _firstFaceAgent->GetValue() : nullptr;
        const KOVIView_var view = path ? path->FindElement<KOVIView>() : nullptr;
        // A face in a locked view is refused here, before the sketch is opened for edition.
        if (view && !KOVPemWIVToolbox::GetLockStatus(view))
            return true;
        _firstFaceAgent->InitializeAcquisition();
        return false;
    }

    bool Action_FirstFace(void*)
    {
        const KOVPathElement* path = _firstFaceAgent->IsOutputSet() ? _firstFaceAgent->GetValue() : nullptr;
        // Kept for the rest of the command: IsPair compares the second face's view with it, and
        // CloseEdition reaches the sketch through it.
        _wireFactory = path ? path->FindElement<KOVI2DWireFactory>() : nullptr;
        if (!_wireFactory)
            return false;
        // Must exist before GetPickPoint is called below, which would otherwise return sheet
        // coordinates.
        _converter = std::make_unique<KOVDrwCoordConverter>(KOVIView_var(_wireFactory));
        const KOVISketchEditor_var sketch = _wireFactory;
        if (!sketch)
            return false;
        // An edition that was already open belongs to someone else and must outlive this command,
        // hence the note of who opened it.
        if (!sketch->IsEditionOpen()) {
            sketch->OpenEdition();
            _edition = Edition::OpenedHere;
        } else {
            _edition = Edition::AlreadyOpen;
        }
        _firstPick = GetPickPoint(*_firstFaceAgent);
        return true;
    }

    bool Condition_SecondFace(void*)
    {
        if (!_secondFaceAgent->IsOutputSet())
            return false;
        if (IsPair())
            return true;
        // A valued agent takes no further pick: the user picks the second face anew.
        _secondFaceAgent->InitializeAcquisition();
        return false;
    }

    /// Whether the second pick makes a pair with the first: faces of the same view that meet.
    bool IsPair()
    {
        // Fills the fields that Action_SecondFace passes to the panel, so it is more than a query.
        // They are written even when the answer is no, and the next pick overwrites them.
        _firstFace = _firstFaceAgent->GetElementValue();
        _secondFace = _secondFaceAgent->GetElementValue();
        const KOVPathElement* path = _secondFaceAgent->GetValue();
        const KOVI2DWireFactory_var wireFactory = path ? path->FindElement<KOVI2DWireFactory>() : nullptr;
        // Compares the factories, not the faces: both picks must lead to the wire factory found
        // for the first face.
        if (!wireFactory || !_wireFactory || !wireFactory->IsEqual(_wireFactory.Get()))
            return false;
        _firstPick = GetPickPoint(*_firstFaceAgent);
        _secondPick = GetPickPoint(*_secondFaceAgent);
        const PUXCurve2D_var first = _firstFace;
        const PUXCurve2D_var second = _secondFace;
        const KOVI2DGeometricOperators_var operators = KOVIView_var(_wireFactory);
        if (!first || !second || !operators)
            return false;
        // Filled by the call but not used afterwards; the result code alone decides.
        double firstParameter = 0;
        double secondParameter = 0;
        // Only a plain success will do: faces that merely come near are no pair.
        return operators->Intersect(*first, *second, _secondPick, firstParameter, secondParameter) == S_OK;
    }

    bool Action_SecondFace(void*)
    {
        const KOVISpecObject_var owner = _wireFactory;
        const KOVIDrwAccessContainer_var access = owner ? owner->GetContainer() : nullptr;
        const KOVHandle<KOVGeoFactory> geoFactory = access ? access->GetGeoFactory() : nullptr;
        // Without a geometry factory no bead can be built, and the panel that would wait for the user stays hidden:
        // the command ends instead.
        if (!geoFactory) {
            RequestDelayedDestruction();
            return true;
        }
        // The bead is built in an open sketch, so the panel is not started unless Action_FirstFace
        // has recorded an edition.
        if (_edition == Edition::Unknown)
            return false;
        // The panel gets its faces and picks before it is shown, so the user never sees it without
        // them.
        _panel->Init(_wireFactory, geoFactory.Get(), _firstPick, _secondPick, _firstFace, _secondFace);
        _panel->SetVisibility(true);
        return true;
    }

    bool Action_PanelOK(void*)
    {
        if (!_panel)
            return false;
        // The panel is applied while the edition is still open; closing comes last.
        _panel->SetVisibility(false);
        _panel->Apply();
        CloseEdition();
        return true;
    }

    bool Action_PanelCancel(void*)
    {
        if (_panel) {
            _panel->SetVisibility(false);
            // The bead is removed before the view is told of the change, and both happen before
            // the edition closes.
            _panel->DeleteBead();
            _panel->NotifyViewModified();
            // The field is emptied as destruction is requested, so the destructor finds null and
            // does not request it a second time.
            std::exchange(_panel, nullptr)->RequestDelayedDestruction();
        }
        CloseEdition();
        return true;
    }

    void CloseEdition()
    {
        const KOVISketchEditor_var sketch = _wireFactory;
        // After OK this closes the edition and sets Unknown, so the destructor's later call does
        // nothing. With AlreadyOpen neither test holds, and the sketch stays open.
        if (_edition == Edition::OpenedHere && sketch)
            sketch->CloseEdition();
        if (_edition == Edition::OpenedHere)
            _edition = Edition::Unknown;
    }

    /// Where the agent's pick hit its element, in the view's coordinates.
    KOVMathPoint2D GetPickPoint(const KOVPathElementAgent& agent) const
    {
        const KOVPathElement* path = agent.GetValue();
        const KOVHandle<KOVGraphicElementIntersection> hit =
            path ? path->FindElement<KOVGraphicElementIntersection>() : nullptr;
        // Without a path or a hit the caller gets a default point, which it can't tell from a real
        // pick.
        if (!hit)
            return {};
        return _converter ? _converter->SheetToView(hit->point) : hit->point;
    }

    std::unique_ptr<KOVDrwCoordConverter> _converter;
    // The agents and the panel are plain pointers that this command owns; they are released by
    // delayed destruction, not by delete.
    KOVPathElementAgent* _firstFaceAgent = nullptr;
    KOVPathElementAgent* _secondFaceAgent = nullptr;
    KOVPanelAcquisition* _panelAgent = nullptr;
    KOVWeldingGeoDlgWindow* _panel = nullptr;
    // Comes from the first face and stands for its view: the same handle is cast to the view, the
    // sketch editor and the spec object.
    KOVI2DWireFactory_var _wireFactory;
    KOVBaseUnknown_var _firstFace;
    KOVBaseUnknown_var _secondFace;
    // Taken in Action_FirstFace and again in IsPair, in the view's coordinates once the converter
    // exists.
    KOVMathPoint2D _firstPick;
    KOVMathPoint2D _secondPick;
    Edition _edition = Edition::Unknown;
};

KOV_COMMAND(KOVWeldingGeoCmd);
