#include "drawing/ViewFraming.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Tells the host's view-name text command which view it is and whether that view is locked.
class KOVEViewHuxAddViewNameTextCmd : public KOVIHuxAddViewNameTextCmd
{
    KOV_CODE_EXTENSION(KOVEViewHuxAddViewNameTextCmd, KOVBaseUnknown, "View");

    KOVResult GetViewLockState(KOVBaseUnknown_var& view) override;
};

KOV_BOA(KOVIHuxAddViewNameTextCmd, KOVEViewHuxAddViewNameTextCmd);

KOVResult KOVEViewHuxAddViewNameTextCmd::GetViewLockState(KOVBaseUnknown_var& view)
{
    view = GetImpl();
    const KOVIDrwLock_var lock = GetImpl();
    if (!KOV_CHECK_HANDLE(lock))
        return E_UNEXPECTED;
    int state = 0;
    if (!KOV_CHECK(Succeeded(lock->GetLockState({}, state))))
        return E_UNEXPECTED;
    return state != 0 ? 1 : 0;
}
