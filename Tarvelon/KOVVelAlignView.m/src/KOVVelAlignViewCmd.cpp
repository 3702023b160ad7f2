/*
 * Supplies the host's alignment command with two agents of the same class, one for the element to
 * be aligned and one for the reference, and with access to their data. The overrides receive a
 * plain KOVPathElementAgent; where they need more, AlignAgent turns it into a KOVVelAlignViewAgent
 * and the call is forwarded. Another kind of agent gives E_UNEXPECTED, while the agent's own
 * result, S_FALSE included, goes back unchanged.
 */
#include "KOVVelAlignViewAgent.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Moves a view so that an element of it lines up with an element of another view; section and projection callouts
/// can be picked too.
class KOVVelAlignViewCmd : public KOVHuxAlignViewCmd
{
    KOV_META_CLASS(KOVVelAlignViewCmd, KOVStateCommand, Implementation, "KOVNull", "Tarvelon");

    KOVVelAlignViewCmd() : KOVHuxAlignViewCmd("KOVVelAlignViewCmd") {}

    KOVResult CreateAgents(KOVPathElementAgent*& toAlign, KOVPathElementAgent*& reference) override;
    KOVResult GetAlignmentData(KOVPathElementAgent* agent, ElementTypeForViewAlignment& type, KOVMathPoint2D& p1,
                               KOVMathPoint2D& p2) override;
    KOVResult SetOptionalPoint(KOVPathElementAgent* agent, const KOVMathPoint2D& point) override;
    KOVResult ResetOptionalPoint(KOVPathElementAgent* agent) override;
    KOVResult AddElementTypes(KOVPathElementAgent* agent) override;
    KOVResult SetPreviewFlag(KOVPathElementAgent* agent, unsigned char flag) override;

private:
    /// Null, after an internal check, for another kind of agent.
    static KOVVelAlignViewAgent* AlignAgent(KOVPathElementAgent* agent);
};

KOV_COMMAND(KOVVelAlignViewCmd);

namespace {

/// The host's values for the alignment agents.
constexpr std::uint32_t agentMode = 1;
constexpr AgentBehavior agentBehavior = AgentBehavior::Hover | AgentBehavior::Preview;

} // namespace

KOVVelAlignViewAgent* KOVVelAlignViewCmd::AlignAgent(KOVPathElementAgent* agent)
{
    auto* align = KOVSysDynamicCast<KOVVelAlignViewAgent>(agent);
    // The check only reports: the null pointer is still returned, so each caller has to test it
    // before use.
    KOV_CHECK_POINTER(align);
    return align;
}

KOVResult KOVVelAlignViewCmd::CreateAgents(KOVPathElementAgent*& toAlign, KOVPathElementAgent*& reference)
{
    // Neither agent is given an element type here; AddElementTypes names the callouts later. The
    // identifiers tell the two apart.
    toAlign = new KOVVelAlignViewAgent("ElementToBeAlignedAgent", agentMode, nullptr, agentBehavior);
    reference = new KOVVelAlignViewAgent("ReferenceElementAgent", agentMode, nullptr, agentBehavior);
    return KOV_CHECK(toAlign && reference) ? S_OK : E_UNEXPECTED;
}

KOVResult KOVVelAlignViewCmd::GetAlignmentData(KOVPathElementAgent* agent, ElementTypeForViewAlignment& type,
                                               KOVMathPoint2D& p1, KOVMathPoint2D& p2)
{
    KOVVelAlignViewAgent* align = AlignAgent(agent);
    // Before a pick is accepted this is S_FALSE, which is a success code, so testing for failure
    // alone isn't enough before using the points.
    return align ? align->GetData(type, p1, p2) : E_UNEXPECTED;
}

KOVResult KOVVelAlignViewCmd::SetOptionalPoint(KOVPathElementAgent* agent, const KOVMathPoint2D& point)
{
    KOVVelAlignViewAgent* align = AlignAgent(agent);
    // The agent stores its own copy, and a second call replaces the first point.
    return align ? align->SetOptionalPoint(point) : E_UNEXPECTED;
}

KOVResult KOVVelAlignViewCmd::ResetOptionalPoint(KOVPathElementAgent* agent)
{
    KOVVelAlignViewAgent* align = AlignAgent(agent);
    return align ? align->ResetOptionalPoint() : E_UNEXPECTED;
}

KOVResult KOVVelAlignViewCmd::AddElementTypes(KOVPathElementAgent* agent)
{
    if (!KOV_CHECK_POINTER(agent))
        return E_UNEXPECTED;
    // Naming a type doesn't accept a pick by itself: the agent's PrecheckPath still refuses a
    // callout for which the alignment service doesn't answer S_OK.
    agent->AddElementType(KOVIDrwSectionCallout::ClassName());
    agent->AddElementType(KOVIDrwProjectionCallout::ClassName());
    return S_OK;
}

KOVResult KOVVelAlignViewCmd::SetPreviewFlag(KOVPathElementAgent* agent, unsigned char flag)
{
    KOVVelAlignViewAgent* align = AlignAgent(agent);
    // Until the click, the agent's next pre-check puts the flag back to 0, so a value is good for
    // the current pointer position only.
    return align ? align->SetPreviewFlag(flag) : E_UNEXPECTED;
}
