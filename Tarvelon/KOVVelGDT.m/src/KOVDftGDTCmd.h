#pragma once

#include "commands/SymbolCommands.h"

/// The geometric tolerance command of drawings. With a path to a tolerance it edits that one.
class KOVDftGDTCmd : public KOV2DBaseGDTCmd
{
    KOV_CLASS(KOVDftGDTCmd, KOVStateCommand);

    explicit KOVDftGDTCmd(KOVPathElement* path = nullptr);

protected:
    KOVResult CreateSelectionAgent() override;
};
