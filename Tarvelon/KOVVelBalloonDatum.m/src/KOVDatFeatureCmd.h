#pragma once

#include "KOV2DBaseDatumFeatureCmd.h"

/// The datum feature command of drawings.
class KOVDatFeatureCmd : public KOV2DBaseDatumFeatureCmd
{
    KOV_CLASS(KOVDatFeatureCmd, KOVStateCommand);

    explicit KOVDatFeatureCmd(KOVBaseUnknown* feature = nullptr);

protected:
    KOVResult CreateSelectionAgent() override;
};
