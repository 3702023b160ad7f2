#include "KOV2DBaseCenterLineCmd.h"

#include "system/Dictionary.h"

/// The center line command of the drafting workbench.
class KOVCenterLineCmd final : public KOV2DBaseCenterLineCmd
{
    KOV_CLASS(KOVCenterLineCmd, KOVStateCommand);
};

KOV_COMMAND(KOVCenterLineCmd);
