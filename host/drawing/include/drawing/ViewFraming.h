#pragma once

#include "drawing/SpecAttributes.h"
#include "drawing/Views.h"
#include "system/Notification.h"
#include "visualisation/PathElement.h"

KOV_HANDLE(KOVIDftFramingDefinition);
KOV_HANDLE(KOVIDrwLock);
KOV_HANDLE(KOVIHuxAddViewNameTextCmd);
KOV_HANDLE(KOVISktSelectionCmd);
KOV_HANDLE(KOVISpecEvents);

/// A face of a view: the polygon that clips it, in the view's coordinates. Changes go into the undo journal.
class KOVIDftFramingDefinition : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftFramingDefinition);

    /// How a framed view is clipped.
    enum class Kind
    {
        Polygon = 0
    };

    /// Whether the view is clipped, and the number of points of its polygon: 0 when it is not.
    virtual KOVResult GetDescription(bool& framed, int& count, Kind& kind) const = 0;
    /// Fills `count` points, x then y, which must be the polygon's count.
    virtual KOVResult GetPoints(int count, double* coordinates) const = 0;
    /// Clips the view by a polygon of at least 3 points, x then y; fails for fewer or for what is not finite.
    virtual KOVResult SetPoints(int count, const double* coordinates) = 0;
    /// The view is no longer clipped.
    virtual void RemoveFraming() = 0;
};

/// A face of a view: whether the user may change it.
class KOVIDrwLock : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwLock);

    /// The kind of lock is for hosts that have several; this one has one, whatever the text.
    virtual KOVResult GetLockState(const KOVString& kind, int& state) const = 0;
    virtual KOVResult SetLockState(const KOVString& kind, int state) = 0;
};

/// What the host's command that adds a view's name text asks of the view; the library gives it.
class KOVIHuxAddViewNameTextCmd : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxAddViewNameTextCmd);

    /// 1 for a locked view, 0 for one that is not, E_UNEXPECTED when that can't be told; `view` is the view even then.
    virtual KOVResult GetViewLockState(KOVBaseUnknown_var& view) = 0;
};

/// What the host's selection of sketch geometry asks of a view or a detail view; the library gives it.
class KOVISktSelectionCmd : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISktSelectionCmd);

    /// The point in space where a pick met its element: 0, else E_UNEXPECTED or E_FAIL, leaving the output alone.
    virtual KOVResult GetSelectionPoint(const KOVPathElement* path, float point[3]) = 0;
};

/// What an object's callback manager sends about one of its attributes: before the program changes its value, and
/// after any change, an undo or a redo included.
class KOVSpecAttrChange : public KOVNotification
{
    KOV_HOST_CLASS(KOVSpecAttrChange, KOVNotification);

    explicit KOVSpecAttrChange(KOVString attributeKey) : key(std::move(attributeKey)) {}

    KOVString key;
};
KOV_HOST_NOTIFICATION(KOVSpecAttrWillChange, KOVSpecAttrChange);
KOV_HOST_NOTIFICATION(KOVSpecAttrChanged, KOVSpecAttrChange);

/// Where the changes of an object's attributes are told.
class KOVISpecEvents : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISpecEvents);

    struct ChangeEvents
    {
        KOVString before;
        KOVString after;
    };

    virtual KOVCallbackManager& GetCallbackManager() = 0;
    /// The classes of the notifications told about a change of the attribute; empty names for a key it does not have.
    virtual ChangeEvents GetChangeEvents(const KOVString& key) const = 0;
};
