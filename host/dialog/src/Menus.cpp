#include "dialog/Menus.h"

#include "frame/StateCommand.h"

KOVDrwContextualMenuAgent::KOVDrwContextualMenuAgent(const KOVString& id, AgentBehavior behavior)
    : KOVDialogAgent(id, behavior)
{}

KOVNotifPropagationMode KOVDrwContextualMenuAgent::AnalyseNotification(KOVCommand*, KOVNotification* notification)
{
    KOVStateCommand* command = GetCallingCommand();
    if (!command || !KOVSysDynamicCast<KOVContext>(notification))
        return KOVNotifPropagationMode::TransmitToFather;
    command->SendCommandSpecificObject(KOVDlgContextualMenu::ClassName(), notification);
    return KOVNotifPropagationMode::DontTransmit;
}

KOVResult KOVTawToolbox::EmptyContextualMenu(KOVDlgContextualMenu* menu)
{
    if (!menu)
        return E_INVALIDARG;
    for (KOVDialog* item : menu->GetChildren())
        item->RequestDelayedDestruction();
    return S_OK;
}
