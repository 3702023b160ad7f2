#pragma once

#include "system/Object.h"
#include "system/Result.h"

KOV_HANDLE(KOVIDrwActivateCmdAccess);

/// Whether an element's mechanical activity may be switched now.
class KOV_EXPORT KOVIDrwActivateCmdAccess : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwActivateCmdAccess);

    /// Always, unless an extension says otherwise.
    virtual KOVResult IsActivable(bool& allowed)
    {
        allowed = true;
        return S_OK;
    }
};
