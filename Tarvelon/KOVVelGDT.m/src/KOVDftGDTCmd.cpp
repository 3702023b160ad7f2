/*
 * Gives the base tolerance command an agent that picks anchors in drawings, or E_FAIL when none
 * could be made.
 */
#include "KOVDftGDTCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDftGDTCmd);

KOVDftGDTCmd::KOVDftGDTCmd(KOVPathElement* path) : KOV2DBaseGDTCmd(ClassName(), path) {}

KOVResult KOVDftGDTCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("SelectAgentGeom");
    return _selectionAgent ? S_OK : E_FAIL;
}
