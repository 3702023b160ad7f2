/*
 * Records the state of the Control key when the notification is built.
 */
#include "KOVDimNotifications.h"

#include "frame/Pointer.h"

KOVDimAgentActivationNotif::KOVDimAgentActivationNotif(KOVCommand* fromCommand, KOVNotification* preactivation)
    : _controlPressed(KOVHuxModifierToolbox::ControlPressed(fromCommand, preactivation))
{}
