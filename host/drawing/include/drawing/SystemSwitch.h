#pragma once

/// Holds back the drawing's automatic reactions while a command ties annotations to elements. It is counted: it is on
/// again once every deactivation has been matched by an activation. This host has no such reaction yet, so nothing
/// depends on it beyond the count.
class KOVDrwSystemSwitch
{
public:
    static void DeactivateSystemSwitch();
    /// One more than the deactivations is ignored.
    static void ActivateSystemSwitch();
    static bool IsSystemSwitchActive();
};
