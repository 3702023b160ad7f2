/*
 * Chooses between KOVProjView and KOVVCreate and runs the chosen command as the sole agent of its
 * own single state.
 */
#include "KOVProjView.h"
#include "KOVVCreate.h"
#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"

/// "New view": a projection of the active view where that view allows one, and a plain view otherwise.
class KOVViewCreate final : public KOVStateCommand
{
    KOV_CLASS(KOVViewCreate, KOVStateCommand);

    KOVViewCreate() : KOVStateCommand("KOVViewCreate") {}

    KOV_RESOURCES("KOVVCreate", KOVStateCommand);
    void BuildGraph() override;

private:
    KOVOwned<KOVStateCommand> _subCommand;
};

KOV_COMMAND(KOVViewCreate);

namespace {

bool CanBeProjected(const KOVIView_var& view)
{
    // The range test relies on the enumeration keeping the projectable types together between
    // Front and Rear. A null view fails first.
    return view && view->GetViewType() >= KOVDrwViewType::Front && view->GetViewType() <= KOVDrwViewType::Rear &&
           view->IsInteractive();
}

} // namespace

void KOVViewCreate::BuildGraph()
{
    // Decided once, while the graph is built; a later change of the active view does not switch
    // commands.
    if (CanBeProjected(KOVDftEditorToolbox::GetActiveWorkingView()))
        _subCommand = new KOVProjView;
    else
        _subCommand = new KOVVCreate;

    KOVDialogState* place = GetInitialState("SelPosView");
    place->AddDialogAgent(_subCommand);
    // No action is attached: the sub-command has done the work by the time its output is set.
    AddTransition(place, EndOfCommand, IsOutputSet(_subCommand));
}
