#include "KOVDrwDatumTargetCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDrwDatumTargetCmd);

KOVDrwDatumTargetCmd::KOVDrwDatumTargetCmd(KOVBaseUnknown* feature) : KOV2DBaseDatumTargetCmd(ClassName(), feature) {}

KOVResult KOVDrwDatumTargetCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("edgeSelAgent");
    return _selectionAgent ? S_OK : E_FAIL;
}
