#include "KOVDatFeatureCmd.h"

#include "KOVPathElementAgentForDrw.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDatFeatureCmd);

KOVDatFeatureCmd::KOVDatFeatureCmd(KOVBaseUnknown* feature) : KOV2DBaseDatumFeatureCmd(ClassName(), feature) {}

KOVResult KOVDatFeatureCmd::CreateSelectionAgent()
{
    _selectionAgent = KOVPathElementAgentForDrw::NewAnchorAgent("edgeSelAgent");
    return _selectionAgent ? S_OK : E_FAIL;
}
