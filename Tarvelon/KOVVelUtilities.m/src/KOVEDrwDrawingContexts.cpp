#include "drawing/ContextSpecific.h"
#include "system/Dictionary.h"

/// In a drawing, the drafting options alone decide what snaps to the grid.
class KOVEDrawingSettingSnapContext : public KOVIHuxSettingSnapContext
{
    KOV_CODE_EXTENSION(KOVEDrawingSettingSnapContext, KOVBaseUnknown, "DrwDrawing");

    bool IgnoresGrid() const override { return false; }
};

KOV_BOA(KOVIHuxSettingSnapContext, KOVEDrawingSettingSnapContext);

/// In a drawing, elements of every view can be picked.
class KOVEDrwDrawingHuxPathElementAgentContextSpecific : public KOVHuxPathElementAgentContextSpecificAdapter
{
    KOV_CODE_EXTENSION(KOVEDrwDrawingHuxPathElementAgentContextSpecific, KOVHuxPathElementAgentContextSpecificAdapter,
                       "DrwDrawing");

    bool PicksInActiveViewOnly() const override { return false; }
};

KOV_BOA(KOVIHuxPathElementAgentContextSpecific, KOVEDrwDrawingHuxPathElementAgentContextSpecific);
