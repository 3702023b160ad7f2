#pragma once

#include "KOV2DBaseRoughCmd.h"

/// The roughness command of drawings: it picks the element to tie the symbol to with the annotations' anchor agent.
class KOVDftRoughCmd : public KOV2DBaseRoughCmd
{
    KOV_CLASS(KOVDftRoughCmd, KOVStateCommand);

    KOVDftRoughCmd(KOVIDftRough* roughness = nullptr, bool edit = false);

protected:
    KOVResult CreateSelectionAgent() override;
};
