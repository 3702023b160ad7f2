#pragma once

#include "system/Object.h"

#include <functional>
#include <vector>

/// An event, or the key of a query. Its class is the message.
class KOVNotification : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVNotification, KOVBaseUnknown);
};

/// A notification of the host that has no data.
#define KOV_HOST_NOTIFICATION(Class, Base)                                                                             \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
        KOV_HOST_CLASS(Class, Base);                                                                                   \
        using Base::Base;                                                                                              \
    }

/// Names one subscription; 0 is none.
using KOVCallback = std::uint64_t;

/// Calls its subscribers at once. A subscription to a class also gets its subclasses, may be removed during a
/// dispatch, and ends with either party.
class KOVCallbackManager : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVCallbackManager, KOVBaseUnknown);

    using Handler = std::function<void(KOVNotification* notification, void* data)>;

    KOVCallback AddCallback(KOVBaseUnknown* subscriber, KOVString className, Handler handler);
    void RemoveCallback(KOVCallback callback);
    /// All of a subscriber's callbacks under that class name, or under any when it is empty.
    void RemoveCallbacks(const KOVBaseUnknown* subscriber, std::string_view className = {});

    /// Answers whether anybody was called.
    bool DispatchCallbacks(KOVNotification* notification, void* data = nullptr);

private:
    struct Subscription;

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// Something that listens to callback managers.
class KOVEventSubscriber : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVEventSubscriber, KOVBaseUnknown);
};
