#include "KOV2DBaseAxisCenterCmd.h"
#include "KOV2DBaseAxisLineCmd.h"

#include "system/Dictionary.h"

/// The axis line command of the drafting workbench.
class KOVAxisLineCmd final : public KOV2DBaseAxisLineCmd
{
    KOV_CLASS(KOVAxisLineCmd, KOVStateCommand);
};

/// The axis and center lines command of the drafting workbench.
class KOVDrwAxisCenterCmd final : public KOV2DBaseAxisCenterCmd
{
    KOV_CLASS(KOVDrwAxisCenterCmd, KOVStateCommand);
};

KOV_COMMAND(KOVAxisLineCmd);
KOV_COMMAND(KOVDrwAxisCenterCmd);
