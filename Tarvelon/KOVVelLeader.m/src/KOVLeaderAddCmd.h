/*
 * Declares a command with two ways to start: from nothing, or with the annotation and leader
 * already known.
 */
#pragma once

#include "KOVHux2DAddLeaderCmd.h"

/// The add-leader command of drawings.
class KOVLeaderAddCmd : public KOVHux2DAddLeaderCmd
{
    KOV_CLASS(KOVLeaderAddCmd, KOVHux2DAddLeaderCmd);

    KOVLeaderAddCmd();
    KOVLeaderAddCmd(KOVBaseUnknown* element, KOVIDrwLeader* leader, int anchorIndex, KOVCommandMode mode);

protected:
    void CreateRefElemAgent() override;
    void CreateAssocElemAgent() override;
};
