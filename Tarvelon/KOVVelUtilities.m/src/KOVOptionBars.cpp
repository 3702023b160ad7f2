/*
 * Creates option bars for commands and rebuilds the palette of the current editor from a list of
 * agents.
 */
#include "KOVOptionBars.h"

#include "frame/Editor.h"
#include "system/Check.h"

KOVOwned<KOVICmdSwitchAgent> KOVMakeOptionBar(KOVCommand& command, const KOVString& name, const KOVString& resource,
                                              std::initializer_list<const char*> items, AgentBehavior behavior)
{
    KOVOwned<KOVICmdSwitchAgent> bar = KOVSktAgentFactory::CreateSwitchAgent(name, resource, behavior);
    if (!bar) {
        // The command can't work without its bar, so it is asked to end later rather than
        // destroyed while still running this call.
        command.RequestDelayedDestruction();
        return {};
    }
    for (const char* item : items)
        bar->AddChoice(item);
    return bar;
}

void KOVRefreshPalette(std::initializer_list<KOVPaletteEntry> entries)
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    // Without a current editor there is no palette, and nothing is changed.
    if (!KOV_CHECK_POINTER(editor))
        return;
    for (const auto& [agent, shown] : entries) {
        editor->GetSDO()->RemoveElement(agent);
        if (agent && shown)
            editor->GetSDO()->AddElement(agent);
    }
}
