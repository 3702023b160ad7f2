#pragma once

#include "SpecialDrwAgent.h"

#include "drawing/Clipboard.h"
#include "frame/StateCommand.h"

/// Pastes the clipboard into the edited object in a format that the user chooses, or links it: the panel lists the
/// formats that both offer, and OK pastes. 3D specifications are pasted only once the drawing has its 3D reference.
class KOVDrwPasteSpecialCom : public KOVStateCommand
{
public:
    KOVDrwPasteSpecialCom();

    KOV_RESOURCES("KOVDrwPasteSpecialCom", KOVStateCommand);
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Desactivate(KOVCommand*, KOVNotification*) override { return KOVStatusChangeRC::Completed; }
    KOVStatusChangeRC Cancel(KOVCommand*, KOVNotification*) override { return KOVStatusChangeRC::Completed; }
    void BuildGraph() override;

private:
    bool Action_Prepare(void*);
    bool Action_Paste(void*);
    bool Action_Nothing(void*) { return true; }

    KOVCCP_Actor _actor{KOVClipboardType::Objects};
    KOVOwned<SpecialDrwAgent> _agent;
};
