#pragma once

#include "dialog/Menus.h"
#include "drawing/Handles.h"
#include "frame/Editor.h"

namespace host {

/// What the pointer does while no command runs: it selects, edits on a double click, and drags the selected elements
/// through the manipulation agents that they offer. The agents are armed when the viewer is next looked at (a pick, a
/// drawing), not at each change of the selection: a command that ends with thousands of elements selected, and an undo
/// that lets them go, then cost nothing here.
class SelectCommand final : public KOVCommand
{
    KOV_HOST_CLASS(SelectCommand, KOVCommand);

    SelectCommand(KOVCSO& selection, KOVViewer& viewer);

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Desactivate(KOVCommand* from, KOVNotification* notification) override;
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;

private:
    /// Whether the selected elements are dragged to translate or to turn them.
    enum class MoveMode
    {
        Translate,
        Rotate
    };

    /// Asks the viewer to arm the agents before it is next looked at; once until then.
    void ArmLater();
    /// An agent for each selected element that has none yet, in the order of selection.
    void ArmAgents();
    void AddAgent(const KOVBaseUnknown_var& element);
    void RemoveAgent(const KOVBaseUnknown_var& element);

    void Click(const KOVPointerState& pointer);
    void Grab(const KOVPointerState& pointer);
    void Select(const std::vector<KOVSO::Path>& paths, const KOVPointerState& pointer);
    /// "Rotate" while some selected element can be turned by a drag; "Translate" to go back.
    void OfferMoveModes(KOVDlgContextualMenu& menu);
    void SetMoveMode(MoveMode mode);

    KOVCSO& _selection;
    KOVViewer& _viewer;
    KOVCallback _selectionCallback = 0;
    std::unordered_map<const KOVBaseUnknown*, KOVOwned<KOVCommand>> _agents;
    /// Elements selected since the agents were last armed, in that order, some perhaps twice or gone again.
    std::vector<KOVBaseUnknown_var> _toArm;
    /// Whether every selected element waits for an agent, as after activation or a change of the move mode.
    bool _armAll = false;
    bool _armingAsked = false;
    /// In the order of selection, shared with the agents.
    std::shared_ptr<KOVManipulatorAgent::AgentList> _agentList = std::make_shared<KOVManipulatorAgent::AgentList>();
    /// Noted at each move, because a handle may hide itself when it is pressed.
    bool _overHandle = false;
    MoveMode _mode = MoveMode::Translate;
};

} // namespace host
