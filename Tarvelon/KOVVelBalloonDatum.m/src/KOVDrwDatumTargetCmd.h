#pragma once

#include "KOV2DBaseDatumTargetCmd.h"

/// The datum target command of drawings.
class KOVDrwDatumTargetCmd : public KOV2DBaseDatumTargetCmd
{
    KOV_CLASS(KOVDrwDatumTargetCmd, KOV2DBaseDatumTargetCmd);

    explicit KOVDrwDatumTargetCmd(KOVBaseUnknown* feature = nullptr);

protected:
    KOVResult CreateSelectionAgent() override;
};
