/*
 * Runs paste special as a state command with two states. The first transition fills the agent's
 * panel from the formats of the edited object and the clipboard; the second state then waits for
 * OK, Cancel or the close box. OK takes the chosen format from the agent and hands it to the
 * actor, which reads the clipboard object and pastes or links it. Cancel and the close box end the
 * command without touching the drawing.
 */
#include "KOVDrwPasteSpecialCom.h"

#include "system/Dictionary.h"
#include "system/Error.h"

KOV_COMMAND(KOVDrwPasteSpecialCom);

KOVDrwPasteSpecialCom::KOVDrwPasteSpecialCom()
    : KOVStateCommand("SpecialDrwCom", AgentBehavior::None, KOVCommandMode::Exclusive)
{
    SetRepeatMode(false);
}

KOVStatusChangeRC KOVDrwPasteSpecialCom::Activate(KOVCommand*, KOVNotification*)
{
    KOVCCP_Actor::SetCCPType(KOVCCPType::PasteSpecial);
    if (Failed(_actor.Initialization()))
        return KOVStatusChangeRC::Completed;
    const KOVICutAndPastable_var& edited = _actor.GetEditedObject();
    // The prefix selects the catalog for the texts of the panel's lines, so it is worth setting
    // just when a paste is possible.
    if (edited && Succeeded(_actor.CanPaste()) && KOVGetObjectClipboard() && _agent)
        _agent->SetCatalogPrefix(edited->GetImpl()->IsA());
    return KOVStatusChangeRC::Completed;
}

void KOVDrwPasteSpecialCom::BuildGraph()
{
    const KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    _agent = new SpecialDrwAgent(frame ? frame->GetMainWindow() : nullptr);

    KOVDialogState* start = GetInitialState("DrwPasteSpecial");
    KOVDialogState* selector = AddDialogState("DrwPasteSpecialSelector");
    KOVPanelAcquisition* acquisition = _agent->GetAcquisition();
    selector->AddDialogAgent(acquisition);

    AddTransition(start, selector, {}, Action(&KOVDrwPasteSpecialCom::Action_Prepare));
    // Without a main window the agent has no panel, hence no acquisition and no notification names
    // to build the end transitions from.
    if (!acquisition)
        return;
    AddTransition(selector, EndOfCommand, IsLastModifiedAgentCondition(acquisition, _agent->GetDiaOKNotification()),
                  Action(&KOVDrwPasteSpecialCom::Action_Paste));
    AddTransition(selector, EndOfCommand, IsLastModifiedAgentCondition(acquisition, _agent->GetDiaCANCELNotification()),
                  Action(&KOVDrwPasteSpecialCom::Action_Nothing));
    AddTransition(selector, EndOfCommand, IsLastModifiedAgentCondition(acquisition, _agent->GetWindCloseNotification()),
                  Action(&KOVDrwPasteSpecialCom::Action_Nothing));
}

bool KOVDrwPasteSpecialCom::Action_Prepare(void*)
{
    const KOVICutAndPastable_var& edited = _actor.GetEditedObject();
    if (!edited)
        return false;
    if (!_agent)
        return true;
    _agent->PrepareFormats(edited->ListPasteFormats(), edited->ListLinkFormats(), KOVGetObjectClipboard());
    return true;
}

bool KOVDrwPasteSpecialCom::Action_Paste(void*)
{
    KOVApplicationFrame::SetBusyCursor();
    const KOVFormat* paste = nullptr;
    const KOVFormat* link = nullptr;
    if (_agent) {
        _agent->GetChosenFormat(paste, link);
        if (_agent->Check3DReference() == 0) {
            KOVDrwError("KOVCCPDrwSpecialno3DRef", "KOVCCPDrwPanSpecial", DRWERRORBEHAVIOR::ShowAndReturn).Throw();
            return false;
        }
    }
    // At most one of the two is set, because GetChosenFormat writes to the output of the current
    // mode and nulls the other. Both are null when no line is chosen or there is no agent.
    const KOVFormat* format = paste ? paste : link;
    if (!format)
        return false;
    // The actor gets the format before it reads, and the object read is then what Paste or Link
    // receives.
    _actor.SetBestFormat(format);
    _actor.ReadCSO();
    if (paste)
        return Succeeded(_actor.CanPaste()) && Succeeded(_actor.Paste(_actor.GetObjectCSO()));
    return Succeeded(_actor.CanLink()) && Succeeded(_actor.Link(_actor.GetObjectCSO()));
}
