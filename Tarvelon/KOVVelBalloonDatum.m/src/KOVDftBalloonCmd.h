#pragma once

#include "KOV2DBaseBalloonCmd.h"

/// The balloon command of drawings. While the anchor is awaited, it names the part under the pointer.
class KOVDftBalloonCmd : public KOV2DBaseBalloonCmd
{
    KOV_CLASS(KOVDftBalloonCmd, KOVStateCommand);

    explicit KOVDftBalloonCmd(KOVBaseUnknown* feature = nullptr);

protected:
    KOVResult CreateSelectionAgent() override;
};
