#pragma once

#include <cstdint>
#include <functional>

/// Virtual time, in milliseconds: it passes only when the host says so.
class KOVClock
{
public:
    static std::int64_t Now();
    /// Fires the timers that fall due on the way, earliest first.
    static void Advance(std::int64_t milliseconds);
};

/// A one-shot timer. Starting it again, or destroying it, cancels what was pending.
class KOVTimer
{
public:
    KOVTimer() = default;
    KOVTimer(const KOVTimer&) = delete;
    KOVTimer& operator=(const KOVTimer&) = delete;
    ~KOVTimer() { Stop(); }

    void Start(std::int64_t milliseconds, std::function<void()> onExpiry);
    void Stop();
};
