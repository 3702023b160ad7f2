#include "KOVDftGDTCmd.h"
#include "commands/EditAdapters.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Answers a double click on a geometric tolerance: the tolerance command edits the one of the pick path.
class KOVDftGDTEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVDftGDTEdit, KOVHuxEditAdapter, "DftGDT");

    KOVCommand* CreateEditCommand(KOVPathElement* path) override
    {
        return KOV_CHECK_POINTER(path) ? new KOVDftGDTCmd(path) : nullptr;
    }
};

KOV_BOA(KOVIEdit, KOVDftGDTEdit);
