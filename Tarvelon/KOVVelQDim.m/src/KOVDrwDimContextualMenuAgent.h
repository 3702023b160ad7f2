#pragma once

#include "frame/Agent.h"

/// Has its quick-dimension command fill the menu of a right click, in place of all that the host has put there.
class KOVDrwDimContextualMenuAgent : public KOVDialogAgent
{
    KOV_CLASS(KOVDrwDimContextualMenuAgent, KOVDialogAgent);

    using KOVDialogAgent::KOVDialogAgent;

    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;
};
