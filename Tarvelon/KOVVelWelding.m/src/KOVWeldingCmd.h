#pragma once

#include "commands/SymbolCommands.h"

/// The welding symbol command of drawings. With a symbol it edits that one; either way it is named "EditingWelding".
class KOVWeldingCmd : public KOV2DBaseWeldingCmd
{
    KOV_CLASS(KOVWeldingCmd, KOVStateCommand);

    explicit KOVWeldingCmd(KOVIDftWelding* welding = nullptr);

protected:
    KOVResult CreateSelectionAgent() override;
};
