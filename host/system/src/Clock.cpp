/*
 * Runs timers on a simulated time that moves only when Advance is called, in the order in which
 * they fall due.
 */
#include "system/Clock.h"

#include <map>

namespace {

struct Expiry
{
    const KOVTimer* timer;
    std::function<void()> call;
};

std::int64_t now = 0;
std::multimap<std::int64_t, Expiry> pending;

} // namespace

std::int64_t KOVClock::Now()
{
    return now;
}

void KOVClock::Advance(std::int64_t milliseconds)
{
    const std::int64_t end = now + milliseconds;
    while (!pending.empty() && pending.begin()->first <= end) {
        // Taken out before the call, so the callback may start or stop any timer, its own
        // included. With Advance(100) from 0, a timer that restarts itself for 30 fires at 30, 60
        // and 90.
        const auto due = pending.extract(pending.begin());
        now = due.key();
        due.mapped().call();
    }
    now = end;
}

void KOVTimer::Start(std::int64_t milliseconds, std::function<void()> onExpiry)
{
    Stop();
    pending.emplace(now + milliseconds, Expiry{this, std::move(onExpiry)});
}

void KOVTimer::Stop()
{
    std::erase_if(pending, [this](const auto& entry) { return entry.second.timer == this; });
}
