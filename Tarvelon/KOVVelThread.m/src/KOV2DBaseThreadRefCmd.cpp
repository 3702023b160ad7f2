/*
 * Creates threads that share a picked reference, in two states: first the objects, then the
 * reference. The switch bar is active in both, and each change on it runs OptionType without
 * leaving the state. The chosen kind passes through the static _DefaultLastValue, which OptionType
 * writes and CreateThread reads back. When the second state ends, one thread is created for each
 * taken element.
 */
#include "KOV2DBaseThreadRefCmd.h"

#include "KOVVelCenterLine.m/src/KOVDressUpServices.h"

namespace {

/// The agents of the center lines with reference, without points.
constexpr int circlesOnly = 1;
constexpr int threadValue = 0;

} // namespace

KOVDftThreadTypeEnum KOV2DBaseThreadRefCmd::_DefaultLastValue = KOVDftThreadTypeEnum::Tap;

KOV2DBaseThreadRefCmd::KOV2DBaseThreadRefCmd() : _bar(std::make_unique<KOVThreadKindBar>()) {}

// Reads the bar a last time and keeps a known choice for the next command. The body runs before
// the members are destroyed, so _bar still exists here.
KOV2DBaseThreadRefCmd::~KOV2DBaseThreadRefCmd()
{
    if (ReadBar())
        _DefaultLastValue = _kind;
}

void KOV2DBaseThreadRefCmd::BuildGraph()
{
    // Has to come before the states below, which take _objectAgent and _agentSet.
    InitializeAgents(circlesOnly);
    if (!_bar->Build(*this, _DefaultLastValue))
        return;
    _kind = _DefaultLastValue;
    AddSDOElement(_bar->Agent());

    KOVDialogState* pick = GetInitialState("State1");
    pick->AddDialogAgent(_bar->Agent());
    pick->AddDialogAgent(_objectAgent);
    KOVDialogState* reference = AddDialogState("State2");
    reference->AddDialogAgent(_agentSet);
    reference->AddDialogAgent(_bar->Agent());

    using Self = KOV2DBaseThreadRefCmd;
    AddTransition(pick, pick, IsLastModifiedAgentCondition(_bar->Agent()), Action(&Self::OptionType));
    AddTransition(pick, reference, IsOutputSet(_objectAgent), Action(&Self::GetRef));
    AddTransition(reference, reference, IsLastModifiedAgentCondition(_bar->Agent()), Action(&Self::OptionType));
    // A change in the agent set is not enough: as long as CheckView refuses, the command stays in
    // the second state.
    AddTransition(reference, EndOfCommand, IsLastModifiedAgentCondition(_agentSet) && Condition(&Self::CheckView),
                  Action(&Self::CreateThread));
}

KOVStatusChangeRC KOV2DBaseThreadRefCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "Thread");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOV2DBaseThreadRefCmd::Cancel(KOVCommand*, KOVNotification*)
{
    GetActiveThreadRepresentation(1);
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

// Updates _kind only if the bar gives a value, and reports whether it did.
bool KOV2DBaseThreadRefCmd::ReadBar()
{
    bool unknown = false;
    const std::optional<KOVDftThreadTypeEnum> kind = _bar->Read(unknown);
    if (kind)
        _kind = *kind;
    return kind.has_value();
}

bool KOV2DBaseThreadRefCmd::GetActiveThreadRepresentation(int remember)
{
    return _bar->TakeChoice(remember, _kind, _DefaultLastValue);
}

bool KOV2DBaseThreadRefCmd::OptionType(void*)
{
    const bool known = ReadBar();
    // Stored even if the bar gave no value; _kind then still holds the previous choice.
    _DefaultLastValue = _kind;
    if (KOVICmdSwitchAgent* bar = _bar->Agent())
        bar->InitializeAcquisition();
    return known;
}

bool KOV2DBaseThreadRefCmd::CreateThread(void*)
{
    // The shared default decides the kind here, replacing whatever _kind held.
    _kind = _DefaultLastValue;
    bool failed = false;
    bool isolated = false;
    for (KOVBaseUnknown* element : TakenElements()) {
        // A missing factory makes each element count as failed instead of ending the loop.
        KOVIDrwThread_var thread = _factory ? _factory->CreateThread(element, _reference, threadValue, _kind) : nullptr;
        if (!thread) {
            failed = true;
            continue;
        }
        KOVDressUpServices::SetTBProp(GetEditor(), thread);
        isolated = isolated || thread->GetAssociatedElements().IsEmpty();
    }
    // With no records nothing is reported, whatever the two flags say.
    if (!_records.empty())
        Report(failed, isolated, "KOVVelThreadCreationFailed", "KOVVelThreadNonAssoc");
    // Both agents are reset, since the objects and the reference were picked through different
    // ones.
    _agentSet->InitializeAcquisition();
    _objectAgent->InitializeAcquisition();
    return true;
}
