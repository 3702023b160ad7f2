#pragma once

#include "dialog/Menus.h"
#include "drawing/Handles.h"
#include "frame/Editor.h"

namespace host {

/// What the pointer does while no command runs: it selects, edits on a double click, and drags the selected elements
/// through the manipulation agents that they offer.
class SelectCommand final : public KOVCommand
{
    KOV_HOST_CLASS(SelectCommand, KOVCommand);

    explicit SelectCommand(KOVCSO& selection);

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

    void AddAgent(const KOVBaseUnknown_var& element);
    void RemoveAgent(const KOVBaseUnknown_var& element);

    void Click(const KOVPointerState& pointer);
    void Grab(const KOVPointerState& pointer);
    void Select(const std::vector<KOVSO::Path>& paths, const KOVPointerState& pointer);
    /// "Rotate" while some selected element can be turned by a drag; "Translate" to go back.
    void OfferMoveModes(KOVDlgContextualMenu& menu);
    void SetMoveMode(MoveMode mode);

    KOVCSO& _selection;
    KOVCallback _selectionCallback = 0;
    std::unordered_map<const KOVBaseUnknown*, KOVOwned<KOVCommand>> _agents;
    /// In the order of selection, shared with the agents.
    std::shared_ptr<KOVManipulatorAgent::AgentList> _agentList = std::make_shared<KOVManipulatorAgent::AgentList>();
    /// Noted at each move, because a handle may hide itself when it is pressed.
    bool _overHandle = false;
    MoveMode _mode = MoveMode::Translate;
};

} // namespace host
