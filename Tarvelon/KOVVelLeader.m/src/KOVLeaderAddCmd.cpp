/*
 * Supplies the drawing's pick agents to the add-leader dialog of its base class, which does the
 * rest.
 */
#include "KOVLeaderAddCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVLeaderAddCmd);

KOVLeaderAddCmd::KOVLeaderAddCmd() : KOVHux2DAddLeaderCmd(ClassName(), KOVCommandMode::Exclusive) {}

KOVLeaderAddCmd::KOVLeaderAddCmd(KOVBaseUnknown* element, KOVIDrwLeader* leader, int anchorIndex, KOVCommandMode mode)
    : KOVHux2DAddLeaderCmd(ClassName(), nullptr, element, leader, anchorIndex, mode)
{}

void KOVLeaderAddCmd::CreateRefElemAgent()
{
    // Offers only elements that can carry a leader, and prehighlights them on hover.
    _referenceAgent = new KOVPathElementAgentForDrw("KOVLeaderAdd_Sel", KOVPathElementAgentForDrw::DefaultMode,
                                                    KOVIDrwEltWithLeader::ClassName(),
                                                    AgentBehavior::Hover | AgentBehavior::Prehighlight);
}

void KOVLeaderAddCmd::CreateAssocElemAgent()
{
    using enum AgentBehavior;
    // Takes anything that can be marked up. Repeat suits the base class's loop, which readies this
    // agent again after each leader end.
    _associationAgent = new KOVPathElementAgentForDrw("KOVLeaderAdd_ES", KOVPathElementAgentForDrw::DefaultMode,
                                                      KOVIDrwMarkupable::ClassName(),
                                                      Hover | AcceptOnHover | Highlight | Repeat | NoUndo);
}
