/*
 * Counts deactivations, so nested ones each need their own activation before the switch is active
 * again.
 */
#include "drawing/SystemSwitch.h"

namespace {

int deactivations = 0;

} // namespace

void KOVDrwSystemSwitch::DeactivateSystemSwitch()
{
    ++deactivations;
}

void KOVDrwSystemSwitch::ActivateSystemSwitch()
{
    // A surplus activation is ignored, keeping the count from going negative.
    if (deactivations > 0)
        --deactivations;
}

bool KOVDrwSystemSwitch::IsSystemSwitchActive()
{
    return deactivations == 0;
}
