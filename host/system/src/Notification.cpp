#include "system/Notification.h"

#include <algorithm>

struct KOVCallbackManager::Subscription
{
    KOVCallback id;
    /// Cleared on removal, which a dispatch under way must notice.
    KOVWeak<KOVBaseUnknown> subscriber;
    KOVString className;
    Handler handler;
};

KOVCallback KOVCallbackManager::AddCallback(KOVBaseUnknown* subscriber, KOVString className, Handler handler)
{
    static KOVCallback lastId = 0;
    // Ended subscriptions are swept only when the list is about to grow, so that adding stays cheap.
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->subscriber; });
    _subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{++lastId, subscriber, std::move(className), std::move(handler)}));
    return lastId;
}

void KOVCallbackManager::RemoveCallback(KOVCallback callback)
{
    // Identifiers only grow, and sweeping keeps the order, so the list stays sorted by them.
    const auto found = std::ranges::lower_bound(_subscriptions, callback, {},
                                                [](const auto& subscription) { return subscription->id; });
    if (found != _subscriptions.end() && (*found)->id == callback)
        (*found)->subscriber = {};
}

void KOVCallbackManager::RemoveCallbacks(const KOVBaseUnknown* subscriber, std::string_view className)
{
    for (const auto& subscription : _subscriptions) {
        if (subscription->subscriber.Get() == subscriber && (className.empty() || subscription->className == className))
            subscription->subscriber = {};
    }
}

bool KOVCallbackManager::DispatchCallbacks(KOVNotification* notification, void* data)
{
    if (!notification)
        return false;
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->subscriber; });

    bool called = false;
    const KOVWeak<KOVCallbackManager> publisher = this;
    for (const auto& subscription : std::vector(_subscriptions)) {
        if (!publisher || !subscription->subscriber || !notification->IsAKindOf(subscription->className))
            continue;
        subscription->handler(notification, data);
        called = true;
    }
    return called;
}
