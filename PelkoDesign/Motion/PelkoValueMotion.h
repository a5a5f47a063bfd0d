#pragma once

#include "PelkoDesign/Motion/PelkoAnimatedValue.h"

#include <vector>

class QPainter;

/// The rule for a change that `component` shows now. What is not on the screen does not move.
PelkoMotion::Rule pelkoMotionRule(const PelkoComponent& component);

/// The fraction that a component shows, following its changes by the library's rule: with the standard spring, with a
/// cross-fade between still pictures under reduced motion, or at once.
class PelkoValueMotion {
public:
    explicit PelkoValueMotion(PelkoComponent* owner, double fraction = 0);

    /// Where the spring is now.
    double fraction() const { return fraction_.value(); }
    bool isMoving() const { return fraction_.isMoving() || arrival_.isMoving(); }

    void moveTo(double fraction);
    /// Without motion, as under a drag.
    void jumpTo(double fraction);

    /// Calls `draw` with the fraction to show; during a cross-fade once for each picture, with the painter's opacity
    /// set. The painter's state is restored after each call.
    void paint(QPainter& painter, const std::function<void(double fraction)>& draw) const;

private:
    struct Picture {
        double fraction;
        double opacity;
    };

    std::vector<Picture> pictures() const;

    PelkoComponent* owner_;
    PelkoAnimatedValue fraction_;
    /// From 0 to 1 while the newest picture fades in.
    PelkoAnimatedValue arrival_;
    /// What was to be seen when that fade began.
    std::vector<Picture> leaving_;
};
