/*
 * Builds the command that creates or edits a drawing's roughness symbol, and supplies its
 * selection agent, failing when none could be made.
 */
#include "KOVDftRoughCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDftRoughCmd);

KOVDftRoughCmd::KOVDftRoughCmd(KOVIDftRough* roughness, bool edit)
    : KOV2DBaseRoughCmd(ClassName(), roughness, edit ? Cmd2DBaseMode::Modification : Cmd2DBaseMode::Creation)
{}

KOVResult KOVDftRoughCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("KOVBalloonCmd_AS_EA");
    return _selectionAgent ? S_OK : E_FAIL;
}
