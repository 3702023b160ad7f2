/*
 * Supplies the agents that the base command asks for while it builds its graph, and the test that
 * decides which dimensions may be picked. The base class keeps the agents and runs the states;
 * this class chooses element types, selection behavior and recognition flags.
 */
#include "KOVDrwRecognitionAgent.h"
#include "KOVPathElementAgentForDrw.h"
#include "KOVRerouteDimCmdExt.h"
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "visualisation/PathObject.h"

/// Re-routes the dimensions of drawings: their new parents are points, curves, axis lines, center lines and path
/// objects.
class KOVDrwRerouteDimCmd : public KOVRerouteDimCmdExt
{
    KOV_CLASS(KOVDrwRerouteDimCmd, KOVStateCommand);

    KOVDrwRerouteDimCmd() : KOVRerouteDimCmdExt("KOVDrwRerouteDimCmd") {}

private:
    KOV2DBasePathElementAgent* CreateDimSelAgent() override;
    KOV2DBasePathElementAgent* CreateEdgeSelAgent() override;
    KOVDialogAgent* CreateRecognitionAgentForDim() override;
    // The exact type is returned because the base calls SetRerouteData on this agent; the one for
    // the dimension is just put in an agent set, so a plain dialog agent will do.
    KOVDrwRecognitionAgent* CreateRecognitionAgent() override;
    bool FilterDimension(KOVDialogAgent* agent) override;
};

KOV_COMMAND(KOVDrwRerouteDimCmd);

KOV2DBasePathElementAgent* KOVDrwRerouteDimCmd::CreateDimSelAgent()
{
    using enum AgentBehavior;
    return new KOVPathElementAgentForDrw("_dimSelAgent", KOV2DBasePathElementAgent::DefaultMode,
                                         KOVIDrwDimDimension::ClassName(), Hover | Prehighlight);
}

KOV2DBasePathElementAgent* KOVDrwRerouteDimCmd::CreateEdgeSelAgent()
{
    using enum AgentBehavior;
    // Created without an element type: the first is set below and the loop adds four more, so a
    // parent may be of any of five kinds.
    auto* agent = new KOVPathElementAgentForDrw("_edgeSelAgent", KOV2DBasePathElementAgent::DefaultMode, nullptr,
                                                SinglePath | Hover | Prehighlight);
    agent->SetElementType(PUXPoint2D::ClassName());
    for (const char* type : {PUXCurve2D::ClassName(), KOVIDrwAxisLine::ClassName(), KOVIDrwCenterLine::ClassName(),
                             KOVIPathObject::ClassName()})
        agent->AddElementType(type);
    return agent;
}

KOVDialogAgent* KOVDrwRerouteDimCmd::CreateRecognitionAgentForDim()
{
    return new KOVDrwRecognitionAgent("RecognitionAgentForDim", KOVRecognitionFlags::DimensionKind,
                                      AgentBehavior::Preview);
}

KOVDrwRecognitionAgent* KOVDrwRerouteDimCmd::CreateRecognitionAgent()
{
    using enum KOVRecognitionFlags;
    return new KOVDrwRecognitionAgent("RecognitionAgent", Reroute | ProductName | Origin | DimensionedType,
                                      AgentBehavior::Preview);
}

bool KOVDrwRerouteDimCmd::FilterDimension(KOVDialogAgent* agent)
{
    // An agent of another kind leaves the path null, and so is refused by the same check as an
    // agent that has no value yet.
    auto* dimensionAgent = dynamic_cast<KOVPathElementAgent*>(agent);
    KOVPathElement* path = dimensionAgent ? dimensionAgent->GetValue() : nullptr;
    if (!KOV_CHECK_POINTER(path))
        return false;
    const KOVIDrwDimDimensionMdl_var model = path->FindElement<KOVIDrwDimDimensionMdl>();
    return KOV_CHECK_HANDLE(model) && model->CanBeRerouted();
}
