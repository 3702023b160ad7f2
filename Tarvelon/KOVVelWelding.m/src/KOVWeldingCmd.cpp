/*
 * Supplies the base welding command with its selection agent, an anchor agent named "Line1", and
 * reports E_UNEXPECTED when none could be made.
 */
#include "KOVWeldingCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Check.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVWeldingCmd);

KOVWeldingCmd::KOVWeldingCmd(KOVIDftWelding* welding) : KOV2DBaseWeldingCmd("EditingWelding", welding) {}

KOVResult KOVWeldingCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("Line1");
    return KOV_CHECK_POINTER(_selectionAgent) ? S_OK : E_UNEXPECTED;
}
