#include "KOVDftBalloonCmd.h"

#include "KOVDrwRecognitionAgent.h"
#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDftBalloonCmd);

KOVDftBalloonCmd::KOVDftBalloonCmd(KOVBaseUnknown* feature) : KOV2DBaseBalloonCmd(ClassName(), feature) {}

KOVResult KOVDftBalloonCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("edgeSelAgent");
    _secondSelectionAgent = new KOVDrwRecognitionAgent(
        "HighLightAgent", KOVRecognitionFlags::ProductName | KOVRecognitionFlags::EdgesInSheet, AgentBehavior::Repeat);
    return S_OK;
}
