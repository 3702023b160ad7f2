#include "KOV2DBaseCenterLineRefCmd.h"

#include "system/Dictionary.h"

/// The center line command with reference of the drafting workbench.
class KOVCenterLineRefCmd final : public KOV2DBaseCenterLineRefCmd
{
    KOV_CLASS(KOVCenterLineRefCmd, KOVStateCommand);
};

KOV_COMMAND(KOVCenterLineRefCmd);
