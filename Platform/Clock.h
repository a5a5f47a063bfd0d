#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

using Duration = std::chrono::milliseconds;

/// An action that waits for its time. Destroying it cancels the action.
class Alarm : public QObject {
public:
    explicit Alarm(std::function<void()> action, QObject* parent = nullptr);

    bool isPending() const { return action_ != nullptr; }
    /// Runs the action, once. The action may destroy the alarm.
    void ring();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> action_;
};

/// The time, and the source of every delay. Tests put `Testing::ManualClock` in its place. GUI thread only.
class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& shared();

    virtual QDateTime now() const;
    /// For measuring: unlike `now`, it never jumps.
    virtual std::chrono::steady_clock::time_point steadyNow() const;
    virtual void arm(Alarm& alarm, Duration delay);

protected:
    /// Null brings the system's clock back.
    static void replaceShared(Clock* clock);
};

/// One delayed action that its owner can restart or cancel. It ends with its owner; no timer runs while it is idle.
class Delay {
public:
    /// Replaces the action that is pending. The action may start the delay again, or destroy it.
    void start(Duration delay, std::function<void()> action);
    void cancel() { alarm_.reset(); }
    bool isPending() const { return alarm_ && alarm_->isPending(); }

private:
    std::unique_ptr<Alarm> alarm_;
};

/// Runs the action after the delay, unless the context is gone by then.
void after(Duration delay, QObject* context, std::function<void()> action);

} // namespace Platform
