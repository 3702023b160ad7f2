#include "drawing/Dittos.h"
#include "frame/StateCommand.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Takes the user from a ditto to its detail: once a ditto is picked, the detail's sheet is shown, with its view
/// active, and the command ends. It always waits for a pick, whatever is selected.
class KOVGoToDetailCmd : public KOVStateCommand
{
    KOV_RESOURCES("KOVGoToDetailCmd", KOVStateCommand);

public:
    KOVGoToDetailCmd() : KOVStateCommand("KOVGoToDetailCmd", AgentBehavior::Repeatable, KOVCommandMode::Exclusive) {}
    ~KOVGoToDetailCmd() override;

    void BuildGraph() override;
    /// Switches to the detail of each picked ditto in turn.
    virtual bool GoToDetail(void* data);

private:
    KOVOwned<KOVPathElementAgent> _selection;
};

KOV_COMMAND(KOVGoToDetailCmd);

KOVGoToDetailCmd::~KOVGoToDetailCmd() = default;

void KOVGoToDetailCmd::BuildGraph()
{
    constexpr AgentBehavior dittoPicks = AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Highlight;
    _selection = new KOVPathElementAgent("Selection", KOVI2DDitto::ClassName(), dittoPicks);
    KOVDialogState* pick = GetInitialState("initialState");
    pick->AddDialogAgent(_selection.Get());
    AddTransition(pick, EndOfCommand, IsOutputSet(_selection.Get()), Action(&KOVGoToDetailCmd::GoToDetail));
}

bool KOVGoToDetailCmd::GoToDetail(void*)
{
    for (const KOVHandle<KOVPathElement>& path : _selection->GetValues()) {
        const KOVI2DDitto_var ditto = path ? path->FindElement<KOVI2DDitto>() : nullptr;
        if (!ditto)
            continue;
        KOV_CHECK_TEXT(Succeeded(KOVPemDetailVisuToolbox::GoToDetail(ditto.Get())),
                       "Failed to swap to the detail of the ditto");
    }
    _selection->InitializeAcquisition();
    return true;
}
