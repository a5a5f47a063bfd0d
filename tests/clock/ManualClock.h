#pragma once

#include "Platform/Clock.h"

#include <QPointer>

#include <map>

namespace Testing {

/// While it lives it is `Platform::Clock::shared()`, and time passes only when the test says so.
class ManualClock : public Platform::Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime::currentDateTime());
    ~ManualClock() override;
    Q_DISABLE_COPY_MOVE(ManualClock)

    /// Runs what falls due, in order, also what those actions start in their turn.
    void advance(Platform::Duration duration);
    int pendingCount() const;

    QDateTime now() const override;
    std::chrono::steady_clock::time_point steadyNow() const override;
    void arm(Platform::Alarm& alarm, Platform::Duration delay) override;

private:
    QDateTime start_;
    std::chrono::steady_clock::time_point steadyStart_ = std::chrono::steady_clock::now();
    Platform::Duration elapsed_{};
    std::multimap<Platform::Duration, QPointer<Platform::Alarm>> alarms_;
};

} // namespace Testing
