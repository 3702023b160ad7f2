#include "KOV2DBaseThreadCmd.h"
#include "KOV2DBaseThreadRefCmd.h"

#include "system/Dictionary.h"

/// The thread command of the drafting workbench.
class KOVThreadCmd final : public KOV2DBaseThreadCmd
{
    KOV_CLASS(KOVThreadCmd, KOVStateCommand);
};

/// The thread command with reference of the drafting workbench.
class KOVThreadRefCmd final : public KOV2DBaseThreadRefCmd
{
    KOV_CLASS(KOVThreadRefCmd, KOVStateCommand);
};

KOV_COMMAND(KOVThreadCmd);
KOV_COMMAND(KOVThreadRefCmd);
