/*
 * Holds time still: elapsed_ moves only in advance(), and now() and steadyNow() each add it to a
 * fixed start.
 */
#include "tests/clock/ManualClock.h"

namespace Testing {

ManualClock::ManualClock(QDateTime start)
    : start_(std::move(start))
{
    replaceShared(this);
}

ManualClock::~ManualClock()
{
    replaceShared(nullptr);
}

void ManualClock::advance(Platform::Duration duration)
{
    const Platform::Duration end = elapsed_ + duration;
    while (!alarms_.empty() && alarms_.begin()->first <= end) {
        // Taken out before it rings, so that ring() may arm it again. With advance(100), an alarm
        // that keeps arming itself for 30 rings at 30, 60 and 90, and the clock ends at 100.
        const auto due = alarms_.extract(alarms_.begin());
        elapsed_ = due.key();
        // Null once the alarm has been destroyed.
        if (due.mapped())
            due.mapped()->ring();
    }
    elapsed_ = end;
}

int ManualClock::pendingCount() const
{
    return int(std::ranges::count_if(alarms_, [](const auto& entry) { return !entry.second.isNull(); }));
}

QDateTime ManualClock::now() const
{
    return start_.addMSecs(elapsed_.count());
}

std::chrono::steady_clock::time_point ManualClock::steadyNow() const
{
    return steadyStart_ + elapsed_;
}

void ManualClock::arm(Platform::Alarm& alarm, Platform::Duration delay)
{
    alarms_.emplace(elapsed_ + std::max(delay, Platform::Duration::zero()), &alarm);
}

} // namespace Testing
