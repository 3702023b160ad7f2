/*
 * Acts as a factory for views: each method builds the drafting command or agent for a request and
 * passes the arguments on unchanged. The class has no state, so it keeps no reference to what it
 * creates, and the raw pointers go straight to the caller.
 */
#include "KOVPathElementAgentForDrw.h"
#include "KOVVel2DLineManipAgent.h"
#include "KOVVelLeader.m/src/KOVLeaderAddCmd.h"
#include "commands/TextCommand.h"
#include "drawing/ContextSpecific.h"
#include "system/Dictionary.h"

/// Gives the host's generic 2D commands the drafting versions of their agents and commands.
class KOVEViewHuxContextSpecific : public KOVIHuxContextSpecific
{
    KOV_CODE_EXTENSION(KOVEViewHuxContextSpecific, KOVBaseUnknown, "View");

    KOVStateCommand* CreateTextCommand(const KOVIDrwText_var& text, KOVCommandMode mode) override
    {
        return new KOVDrwTextCmd(text, mode);
    }

    KOVStateCommand* CreateLeaderAddCommand(KOVBaseUnknown* element, KOVIDrwLeader* leader, int anchor,
                                            KOVCommandMode mode) override
    {
        return new KOVLeaderAddCmd(element, leader, anchor, mode);
    }

    // The agent reads the background view lock in its constructor, so one created here follows the
    // setting as it was at that moment.
    KOV2DBasePathElementAgent* CreatePathElementAgent(const KOVString& id, std::uint32_t mode, const char* elementType,
                                                      AgentBehavior behavior) override
    {
        return new KOVPathElementAgentForDrw(id, mode, elementType, behavior);
    }

    KOVManipulatorAgent* CreateBoxManipAgent(KOVI2DBoxManipulatable* box, std::uint32_t handles,
                                             KOVPathElement* path) override
    {
        return new KOVVel2DBoxManipAgent(box, handles, path);
    }

    // The observer is handed to the new agent and not kept here.
    KOVManipulatorAgent* CreateLineManipAgent(KOVI2DLineManipulatable* line,
                                              const KOVIHux2DLineAgentObservable_var& observer,
                                              std::uint32_t handles) override
    {
        return new KOVVel2DLineManipAgent(line, observer, handles);
    }

    // No rotation agent is offered in a view, whatever the element, so a caller has to accept
    // null.
    KOVManipulatorAgent* CreateRotationManipAgent(KOVBaseUnknown*) override { return nullptr; }
};

KOV_BOA(KOVIHuxContextSpecific, KOVEViewHuxContextSpecific, "DrwDrawing");
