/*
 * Answers a context notification by emptying the menu it carries and having the calling
 * quick-dimension command fill it again. Any other notification goes on to the father.
 */
#include "KOVDrwDimContextualMenuAgent.h"

#include "KOVQuickDimCmdBase.h"
#include "dialog/Menus.h"
#include "system/Check.h"

KOVNotifPropagationMode KOVDrwDimContextualMenuAgent::AnalyseNotification(KOVCommand* sender,
                                                                          KOVNotification* notification)
{
    const auto* context = KOVSysDynamicCast<KOVContext>(notification);
    if (!context)
        return KOVNotifPropagationMode::TransmitToFather;
    // Emptied before the command adds its own entries, which would otherwise be lost. A failure is
    // checked, but does not stop the filling.
    KOV_CHECK_TEXT(KOVTawToolbox::EmptyContextualMenu(context->GetContextualMenu()) == S_OK, "Method failed");

    KOVStateCommand* command = GetCallingCommand();
    if (!KOV_CHECK_POINTER(command))
        return KOVNotifPropagationMode::TransmitToFather;
    if (auto* quickDimension = KOVSysDynamicCast<KOVQuickDimCmdBase>(command))
        quickDimension->CreateContextualMenu(sender, notification, nullptr);
    else
        KOV_FAIL_CHECK("Command is neither KOVQuickDimCmdExt nor KOVQuickDimCmdExtNew");
    // The request ends here, so that the father does not handle the same right click again.
    return KOVNotifPropagationMode::DontTransmit;
}
