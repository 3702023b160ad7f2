#include "KOVDrwPositioningWnd.h"
#include "drawing/Annotation.h"
#include "drawing/Dittos.h"
#include "drawing/EditorToolbox.h"
#include "frame/StateCommand.h"
#include "system/Dictionary.h"

/// Aligns, spaces, distributes and moves annotations and dittos of one view, or views of a sheet, from a panel. The
/// elements are those selected when it starts, or picked then; while the panel is open each pick adds an element or
/// takes it out. OK and closing the panel keep the positions, Cancel puts the elements back where they were.
class KOVDrwPositioningCmd final : public KOVStateCommand
{
    KOV_CLASS(KOVDrwPositioningCmd, KOVStateCommand);
    KOV_RESOURCES("KOVDrwPositioningCmd", KOVStateCommand);

public:
    KOVDrwPositioningCmd() : KOVStateCommand("KOVDrwPositioningCmd") { SetRepeatMode(false); }

    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    void BuildGraph() override;

private:
    bool ShowPanel(void*);
    bool TakeFirstSelection(void*) { return TakeSelection(*_pathElt, false); }
    bool TakeModification(void*) { return TakeSelection(*_pathEltModify, true); }
    bool ReinitModifyAgent(void*);
    bool ClosePanel(void*);
    bool CancelPanel(void*);
    bool HidePanel(void*);

    /// Hands the engine the elements that the agent's picks leave; with none, the agent waits for another pick.
    bool TakeSelection(KOVPathElementAgent& agent, bool modification);
    void FilterSelection(const std::vector<KOVHandle<KOVPathElement>>& values, bool modification);
    /// With modification, an element of the list is taken out of it instead.
    void AddOrToggleElement(const KOVBaseUnknown_var& element, bool modification);
    void HighlightElements() const;

    KOVOwned<KOVPathElementAgent> _pathElt;
    KOVOwned<KOVPathElementAgent> _pathEltModify;
    KOVOwned<KOVDialogAgent> _wndAgent;
    KOVOwned<KOVDrwPositioningWnd> _panel;
    std::vector<KOVBaseUnknown_var> _elements;
    /// The list holds annotations and dittos of _view, or views: never both.
    bool _holdsAnnotations = false;
    bool _holdsViews = false;
    KOVIView_var _view;
};

KOV_COMMAND(KOVDrwPositioningCmd);

KOVStatusChangeRC KOVDrwPositioningCmd::Cancel(KOVCommand*, KOVNotification* notification)
{
    // Escape, or another command, keeps the positions; when every element stands where it was captured, as OK and
    // closing do, it leaves nothing to undo.
    const auto* end = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    if (end && end->GetType() != KOVCancelType::NormalEnd && _panel && _panel->LeavesEverythingInPlace())
        ExecuteUndoAtEnd();
    _elements.clear();
    return KOVStatusChangeRC::Completed;
}

void KOVDrwPositioningCmd::BuildGraph()
{
    constexpr AgentBehavior picks = AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;

    _pathElt = new KOVPathElementAgent("_pathElt", KOVBaseUnknown::ClassName(), picks);
    AddCSOClient(_pathElt);
    _panel = new KOVDrwPositioningWnd(KOVMainWindow());
    _wndAgent = new KOVDialogAgent("_wndAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    for (const char* answer : {KOVDlgDialog::GetDiaOKNotification(), KOVDlgDialog::GetDiaCANCELNotification(),
                               KOVDlgWindow::GetWindCloseNotification()})
        _wndAgent->AcceptOnNotify(_panel, answer);
    _pathEltModify = new KOVPathElementAgent("_pathEltModify", KOVBaseUnknown::ClassName(), picks);

    KOVDialogState* waitForElements = GetInitialState("waitForEltState");
    waitForElements->AddDialogAgent(_pathElt);
    KOVDialogState* positioning = AddDialogState("waitForPositioningState");
    positioning->AddDialogAgent(_pathEltModify);
    positioning->AddDialogAgent(_wndAgent);

    // The positioning is one step, from the first pick on: undoing it takes back all that the panel did, and hides
    // the panel, whose elements and captured places then wait for a redo or a new pick.
    AddTransition(waitForElements, positioning, Condition(&KOVDrwPositioningCmd::TakeFirstSelection),
                  Action(&KOVDrwPositioningCmd::ShowPanel)
                      .AfterUndo(Action(&KOVDrwPositioningCmd::HidePanel))
                      .AfterRedo(Action(&KOVDrwPositioningCmd::ShowPanel)));
    AddTransition(positioning, positioning,
                  IsLastModifiedAgentCondition(_pathEltModify) && Condition(&KOVDrwPositioningCmd::TakeModification),
                  Action(&KOVDrwPositioningCmd::ReinitModifyAgent).DeclareNoUndo());
    for (const char* closing : {KOVDlgDialog::GetDiaOKNotification(), KOVDlgWindow::GetWindCloseNotification()})
        AddTransition(positioning, EndOfCommand, IsLastModifiedAgentCondition(_wndAgent, closing),
                      Action(&KOVDrwPositioningCmd::ClosePanel));
    AddTransition(positioning, EndOfCommand,
                  IsLastModifiedAgentCondition(_wndAgent, KOVDlgDialog::GetDiaCANCELNotification()),
                  Action(&KOVDrwPositioningCmd::CancelPanel));
}

bool KOVDrwPositioningCmd::TakeSelection(KOVPathElementAgent& agent, bool modification)
{
    const std::vector<KOVBaseUnknown_var> before = _elements;
    FilterSelection(agent.GetValues(), modification);
    // A pick of nothing that the set takes leaves the positions as they are.
    if (modification && _elements == before) {
        agent.InitializeAcquisition();
        return false;
    }
    if (_elements.empty()) {
        // Taking the last element out puts it back, as any change of the set does.
        if (modification && _panel)
            _panel->SetElements(_elements);
        agent.InitializeAcquisition();
        return false;
    }
    if (_panel)
        _panel->SetElements(_elements);
    return true;
}

void KOVDrwPositioningCmd::FilterSelection(const std::vector<KOVHandle<KOVPathElement>>& values, bool modification)
{
    // A first selection starts a new set, of either family: again so after an undo of the last one.
    if (!modification) {
        _elements.clear();
        _holdsAnnotations = _holdsViews = false;
        _view = nullptr;
    }
    for (const KOVHandle<KOVPathElement>& path : values) {
        const KOVBaseUnknown_var leaf = path ? path->Leaf() : nullptr;
        if (!leaf)
            continue;
        const std::vector<KOVBaseUnknown_var>& trail = path->Elements();
        const KOVBaseUnknown_var father = trail.size() >= 2 ? trail[trail.size() - 2] : nullptr;

        // A ditto is also a kind of view to the host: it is never taken as one.
        const bool annotationOrDitto = KOVIDrwAnnotation_var(leaf) || KOVI2DDitto_var(leaf);
        if (annotationOrDitto && _holdsViews)
            continue;
        if (annotationOrDitto) {
            const KOVIDrwEltInView_var inView = leaf;
            if (!inView)
                continue;
            const KOVIView_var view = inView->GetView();
            if (!_view)
                _view = view;
            if (!view || !view->IsEqual(_view.Get()))
                continue;
            AddOrToggleElement(leaf, modification);
            _holdsAnnotations = !_elements.empty();
            if (_elements.empty())
                _view = nullptr;
        } else if (KOVIDftViewPositioning_var(leaf)) {
            // A view is placed by its make-up.
            const KOVBaseUnknown_var element = KOVIDftViewMakeUp_var(father) ? father : leaf;
            if (!_holdsAnnotations) {
                AddOrToggleElement(element, modification);
                _holdsViews = !_elements.empty();
            }
        }
    }
    HighlightElements();
}

void KOVDrwPositioningCmd::AddOrToggleElement(const KOVBaseUnknown_var& element, bool modification)
{
    if (!element.IsAlive())
        return;
    if (modification) {
        const auto found = std::ranges::find_if(
            _elements, [&](const KOVBaseUnknown_var& entry) { return entry && entry->IsEqual(element.Get()); });
        if (found != _elements.end()) {
            _elements.erase(found);
            return;
        }
    }
    _elements.emplace_back(element.Impl());
}

void KOVDrwPositioningCmd::HighlightElements() const
{
    KOVSktEditorToolbox::EmptySO();
    for (const KOVBaseUnknown_var& element : _elements)
        KOVSktEditorToolbox::PutElemInSO(element);
}

bool KOVDrwPositioningCmd::ShowPanel(void*)
{
    if (!_panel)
        return false;
    _panel->Build();
    _panel->SetVisibility(true);
    return true;
}

bool KOVDrwPositioningCmd::ReinitModifyAgent(void*)
{
    _pathEltModify->InitializeAcquisition();
    return true;
}

bool KOVDrwPositioningCmd::HidePanel(void*)
{
    if (!_panel)
        return false;
    _panel->SetVisibility(false);
    return true;
}

bool KOVDrwPositioningCmd::ClosePanel(void* data)
{
    if (!HidePanel(data))
        return false;
    // Positionings that a change of the set took back, or that came back to where they started, leave nothing to
    // undo: their moves there and back would make an entry that changes nothing.
    if (_panel->LeavesEverythingInPlace())
        ExecuteUndoAtEnd();
    return true;
}

bool KOVDrwPositioningCmd::CancelPanel(void*)
{
    if (!_panel)
        return false;
    _panel->Restore();
    _panel->SetVisibility(false);
    // Nothing stays changed, so nothing is left to undo.
    ExecuteUndoAtEnd();
    return true;
}
