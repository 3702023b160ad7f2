/*
 * Runs as a one-shot command: the constructor vets the mode, Activate walks the current selection
 * and switches what may be switched, and the command then asks for its own destruction. Whether an
 * element may be switched is left to its KOVIDrwActivateCmdAccess, so the rule for a new kind of
 * element belongs there and not in the loop. An element that is refused or fails a check doesn't
 * stop the others.
 */
#include "KOVIDrwActivateCmdAccess.h"
#include "drawing/Constraint.h"
#include "frame/Editor.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

constexpr const char* activeMode = "Active";
constexpr const char* modes[] = {activeMode, "Inactive", "InactiveFromErrorPanel"};

} // namespace

/// Switches every selected constraint, fix-together group or projected geometry on or off, at once, where its view
/// allows.
class KOVDrwActivateFixTogether : public KOVCommand
{
    KOV_CLASS(KOVDrwActivateFixTogether, KOVCommand);

    /// "Active", "Inactive" or "InactiveFromErrorPanel"; any other argument ends the command at once.
    explicit KOVDrwActivateFixTogether(const KOVString* mode) : KOVCommand(nullptr, "KOVDrwActivateFixTogether")
    {
        if (!KOV_CHECK_POINTER(mode) || !KOV_CHECK(std::ranges::find(modes, *mode) != std::end(modes))) {
            // The object is still under construction, so it can only ask to be destroyed later.
            // _mode stays empty, which is how Activate knows that the argument was rejected.
            RequestDelayedDestruction();
            return;
        }
        _mode = *mode;
    }

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;

private:
    KOVString _mode;
};

KOV_COMMAND_WITH_TEXT(KOVDrwActivateFixTogether, std::vector<KOVString>(std::begin(modes), std::end(modes)));

KOVStatusChangeRC KOVDrwActivateFixTogether::Activate(KOVCommand*, KOVNotification*)
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    KOVCSO* selection = editor ? editor->GetCSO() : nullptr;
    if (!KOV_CHECK_POINTER(selection) || !KOV_CHECK(selection->GetSize() > 0) || _mode.empty()) {
        RequestDelayedDestruction();
        return KOVStatusChangeRC::Aborted;
    }
    for (const KOVSO::Path& path : selection->GetElements()) {
        const KOVIDrwActivateCmdAccess_var access = path->FindElement<KOVIDrwActivateCmdAccess>();
        if (!access)
            continue;
        bool allowed = false;
        if (!KOV_CHECK(Succeeded(access->IsActivable(allowed))) || !allowed)
            continue;
        const KOVIMechanicalProperties_var properties = access;
        if (!KOV_CHECK_HANDLE(properties))
            continue;
        // Only "Active" switches on; "InactiveFromErrorPanel" takes the same branch as "Inactive".
        if (_mode == activeMode)
            properties->Activate();
        else
            properties->Deactivate();
    }
    RequestDelayedDestruction();
    return KOVStatusChangeRC::Completed;
}
