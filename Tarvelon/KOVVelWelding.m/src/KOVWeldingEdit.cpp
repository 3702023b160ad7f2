#include "KOVWeldingCmd.h"
#include "commands/EditAdapters.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Answers a double click on a welding symbol: the welding command edits it.
class KOVWeldingEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVWeldingEdit, KOVHuxEditAdapter, "DrwWelding");

    KOVCommand* CreateEditCommand(KOVPathElement* /*path*/) override
    {
        const KOVIDftWelding_var welding = this;
        return KOV_CHECK(welding) ? new KOVWeldingCmd(welding.Get()) : nullptr;
    }
};

KOV_BOA(KOVIEdit, KOVWeldingEdit);
