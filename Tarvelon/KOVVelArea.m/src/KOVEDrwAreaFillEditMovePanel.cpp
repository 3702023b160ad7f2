#include "drawing/Editing.h"
#include "system/Dictionary.h"

/// An area fill has no position that a panel could show.
class KOVEDrwAreaFillEditMovePanel : public KOVIEditMovePanel
{
    KOV_CODE_EXTENSION(KOVEDrwAreaFillEditMovePanel, KOVBaseUnknown, "DrwAreaFill");

    bool CanUseMovePanel() override { return false; }
};

KOV_BOA(KOVIEditMovePanel, KOVEDrwAreaFillEditMovePanel);
