#pragma once

#include "PelkoDesign/Motion/PelkoMotion.h"

#include <QAbstractAnimation>

#include <functional>

class PelkoComponent;

/// A number on its way to a target. It runs on Qt's shared animation timer, and on nothing at all while it rests.
class PelkoAnimatedValue : private QAbstractAnimation {
public:
    /// Redraws `owner` at every step.
    PelkoAnimatedValue(PelkoComponent* owner, double value);
    PelkoAnimatedValue(std::function<void()> onStep, double value);

    double value() const { return target_ + now_.offset; }
    double target() const { return target_; }
    bool isMoving() const { return state() == Running; }

    /// Sets out from where it is, and a spring with the speed that it has. Without an animation it jumps.
    void animateTo(double target, const std::optional<PelkoAnimation>& animation);
    void jumpTo(double value);

private:
    int duration() const override { return -1; }
    void updateCurrentTime(int milliseconds) override;

    std::function<void()> onStep_;
    double target_;
    PelkoAnimation animation_;
    PelkoAnimation::State start_;
    PelkoAnimation::State now_;
};
