#pragma once

#include "dialog/OptionAgents.h"

/// An option bar whose items have the identifiers 0, 1, 2... in the order given. When it can't be made it is empty, and
/// the command is asked to end.
KOVOwned<KOVICmdSwitchAgent> KOVMakeOptionBar(KOVCommand& command, const KOVString& name, const KOVString& resource,
                                              std::initializer_list<const char*> items,
                                              AgentBehavior behavior = AgentBehavior::NoUndo | AgentBehavior::Repeat);

struct KOVPaletteEntry
{
    /// Passed over when null.
    KOVDialogAgent* agent;
    bool shown = true;
};

/// Takes the agents off the editor's palette, and puts back in this order those that are to be shown.
void KOVRefreshPalette(std::initializer_list<KOVPaletteEntry> entries);
