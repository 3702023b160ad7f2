#pragma once

#include "system/Notification.h"

/// Published by the current layout's callback manager before a view is first shown or picked in a new place.
class KOVModifyPositionMatrix : public KOVNotification
{
    KOV_HOST_CLASS(KOVModifyPositionMatrix, KOVNotification);

    explicit KOVModifyPositionMatrix(KOVBaseUnknown_var view) : view(std::move(view)) {}

    const KOVBaseUnknown_var view;
};
