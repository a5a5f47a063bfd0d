/*
 * Tells the time and runs actions after a delay, through one shared clock that can be replaced. An
 * alarm runs its action at most once, and destroying it first cancels the action.
 */
#include "Platform/Clock.h"

#include <QTimerEvent>

namespace Platform {
namespace {

Clock* replacement = nullptr;

} // namespace

Alarm::Alarm(std::function<void()> action, QObject* parent)
    : QObject(parent)
    , action_(std::move(action))
{}

void Alarm::ring()
{
    // Emptying the member first makes a second ring do nothing, and running a local copy lets the
    // action destroy this alarm.
    if (const auto action = std::exchange(action_, nullptr))
        action();
}

void Alarm::timerEvent(QTimerEvent* event)
{
    // Qt's timers repeat until they are killed.
    killTimer(event->timerId());
    ring();
}

Clock& Clock::shared()
{
    static Clock system;
    return replacement ? *replacement : system;
}

void Clock::replaceShared(Clock* clock)
{
    // Not owned, so it must outlive its use; null brings back the system clock.
    replacement = clock;
}

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

std::chrono::steady_clock::time_point Clock::steadyNow() const
{
    return std::chrono::steady_clock::now();
}

void Clock::arm(Alarm& alarm, Duration delay)
{
    alarm.startTimer(std::max(delay, Duration::zero()), Qt::PreciseTimer);
}

void Delay::start(Duration delay, std::function<void()> action)
{
    // Replaces the previous alarm, which cancels an action still pending.
    alarm_ = std::make_unique<Alarm>(std::move(action));
    Clock::shared().arm(*alarm_, delay);
}

void after(Duration delay, QObject* context, std::function<void()> action)
{
    auto* holder = new QObject(context);
    auto* alarm = new Alarm(
        [holder, action = std::move(action)] {
            // Deletes the alarm too; this function lives on because ring() has moved it out.
            delete holder;
            action();
        },
        holder);
    Clock::shared().arm(*alarm, delay);
}

} // namespace Platform
