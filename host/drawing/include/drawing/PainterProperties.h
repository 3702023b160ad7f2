#pragma once

#include "frame/Selection.h"
#include "system/Notification.h"

KOV_HANDLE(KOVIDrwPainterProperties);

/// An element whose properties can be painted onto others: what it copies depends on its kind.
class KOVIDrwPainterProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwPainterProperties);

    /// Gives each leaf of the set what it can take of this element's properties, and removes from the set the targets
    /// that it refuses.
    virtual KOVResult ApplyPropertiesTo(KOVSO* targets) = 0;
};

/// Asks, through the KOVIModelEvents of an element's path, that the element be shown again with the colour and lines
/// that it now holds.
class KOVModifyReloadVisProperties : public KOVNotification
{
    KOV_HOST_CLASS(KOVModifyReloadVisProperties, KOVNotification);

    /// Every geometry of the element.
    static constexpr int AllGeometry = -1;

    KOVModifyReloadVisProperties(KOVBaseUnknown_var element, int geometry)
        : _element(std::move(element)), _geometry(geometry)
    {}

    const KOVBaseUnknown_var& GetElement() const { return _element; }
    int GetGeometry() const { return _geometry; }

private:
    KOVBaseUnknown_var _element;
    int _geometry;
};
