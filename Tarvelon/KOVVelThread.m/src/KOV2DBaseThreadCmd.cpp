/*
 * Creates threads on the picked circles, in the kind chosen on a switch bar. Both the circle agent
 * and the bar are active in a single state: a change on the bar runs OptionType and returns to
 * that state, while a finished selection runs CreateThread and ends the command. _kind carries the
 * choice from the bar to the creation. _DefaultLastValue supplies the kind that the next command
 * starts with.
 */
#include "KOV2DBaseThreadCmd.h"

#include "KOVVelCenterLine.m/src/KOVDressUpServices.h"
#include "drawing/Sketch.h"

namespace {

constexpr AgentBehavior selectionBehavior =
    AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;

/// The value that the host's thread creation takes.
constexpr int threadValue = 0;

} // namespace

// Shared by all instances, so it outlives a single command; the first one starts with Tap.
KOVDftThreadTypeEnum KOV2DBaseThreadCmd::_DefaultLastValue = KOVDftThreadTypeEnum::Tap;

KOV2DBaseThreadCmd::KOV2DBaseThreadCmd() : KOVStateCommand("CreateThreads"), _bar(std::make_unique<KOVThreadKindBar>())
{}

KOV2DBaseThreadCmd::~KOV2DBaseThreadCmd() = default;

void KOV2DBaseThreadCmd::BuildGraph()
{
    _selectionAgent = CreatePathElementAgent("_ObjectAgent A");
    _selectionAgent->SetBehavior(selectionBehavior);
    _selectionAgent->SetElementType(PUXCircle2D::ClassName());
    AddCSOClient(_selectionAgent);

    // Without the bar, no state and no transition is set up.
    if (!_bar->Build(*this, _DefaultLastValue))
        return;
    _kind = _DefaultLastValue;
    AddSDOElement(_bar->Agent());

    KOVDialogState* pick = GetInitialState("State1");
    pick->AddDialogAgent(_selectionAgent);
    pick->AddDialogAgent(_bar->Agent());
    AddTransition(pick, pick, IsLastModifiedAgentCondition(_bar->Agent()), Action(&KOV2DBaseThreadCmd::OptionType));
    AddTransition(pick, EndOfCommand, IsOutputSet(_selectionAgent), Action(&KOV2DBaseThreadCmd::CreateThread));
}

KOVStatusChangeRC KOV2DBaseThreadCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "Thread");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOV2DBaseThreadCmd::Cancel(KOVCommand*, KOVNotification*)
{
    // Cancel passes 1 for remember, along with the current kind and the shared default.
    GetActiveThreadRepresentation(1);
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

KOVPathElementAgent* KOV2DBaseThreadCmd::CreatePathElementAgent(const KOVString& name)
{
    return KOVDressUpServices::CreatePathElementAgent(name);
}

KOVResult KOV2DBaseThreadCmd::SetTBProp(KOVIDrwThread_var& thread)
{
    return KOVDressUpServices::SetTBProp(GetEditor(), thread);
}

bool KOV2DBaseThreadCmd::GetActiveThreadRepresentation(int remember)
{
    return _bar->TakeChoice(remember, _kind, _DefaultLastValue);
}

bool KOV2DBaseThreadCmd::OptionType(void*)
{
    bool unknown = false;
    // An empty result keeps the kind chosen before. The return value depends only on the unknown
    // flag, not on whether a kind was read.
    const std::optional<KOVDftThreadTypeEnum> kind = _bar->Read(unknown);
    if (kind)
        _kind = *kind;
    // Reset so that the bar can be used again while the command stays in the same state.
    if (KOVICmdSwitchAgent* bar = _bar->Agent())
        bar->InitializeAcquisition();
    return !unknown;
}

bool KOV2DBaseThreadCmd::CreateThread(void*)
{
    const KOVSO* selection = _selectionAgent->GetListOfValues();
    if (!selection)
        return false;
    bool failed = false;
    bool isolated = false;
    for (const KOVSO::Path& path : *selection) {
        const PUXCircle2D_var circle = path->FindElement<PUXCircle2D>();
        // A path without a circle is passed over and does not count as a failure.
        if (!circle)
            continue;
        // The factory is taken from the view of a picked circle and then kept for the circles
        // after it. A locked view ends the command before that circle gets a thread.
        if (!_factory) {
            const KOVIView_var view = path->FindElement<KOVIView>();
            if (KOVDressUpServices::IsLocked(view)) {
                RequestDelayedDestruction();
                return false;
            }
            _factory = view;
        }
        // Without a factory the result is null, which counts as a failure for this circle, and the
        // loop goes on.
        KOVIDrwThread_var thread = _factory ? _factory->CreateThread(circle, {}, threadValue, _kind) : nullptr;
        if (!thread) {
            failed = true;
            continue;
        }
        SetTBProp(thread);
        // Once a thread without associated elements is found, the flag stays set for the rest of
        // the loop.
        isolated = isolated || thread->GetAssociatedElements().IsEmpty();
    }
    // At most one warning appears, and failure takes precedence. If one of three circles fails and
    // another gets a thread without associated elements, only "KOVVelThreadCreationFailed" is
    // shown.
    if (failed || isolated)
        KOVDressUpServices::ShowWarning(failed ? "KOVVelThreadCreationFailed" : "KOVVelThreadNonAssoc");
    _selectionAgent->InitializeAcquisition();
    return true;
}
