#include "PelkoDesign/Motion/PelkoMotion.h"

#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QEasingCurve>
#include <QPointF>

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

using State = PelkoAnimation::State;

/// The exact solution for a damped spring, so that late frames change nothing about its path.
std::optional<State> springAt(double time, State start, double response, double damping)
{
    // Of the distance at the start, so far below a pixel that the last step cannot be seen.
    constexpr double restingShare = 1e-4;

    const double frequency = 2 * std::numbers::pi / response;
    const double decay = damping * frequency;
    const double swing = frequency * std::sqrt(std::max(0.0, 1 - damping * damping));
    const double sine = swing > 0 ? std::sin(swing * time) / swing : time;
    const double cosine = std::cos(swing * time);
    const double envelope = std::exp(-decay * time);
    const State state{
        envelope * (start.offset * cosine + (start.velocity + decay * start.offset) * sine),
        envelope * (start.velocity * cosine - (decay * start.velocity + frequency * frequency * start.offset) * sine)};

    const auto amplitude = [frequency](State of) { return std::hypot(of.offset, of.velocity / frequency); };
    return amplitude(state) > restingShare * amplitude(start) ? std::optional(state) : std::nullopt;
}

/// The standard timing curves of interfaces: slow at both ends, or only at the end.
QEasingCurve cubic(QPointF first, QPointF second)
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(first, second, {1, 1});
    // The curve prepares itself on its first use, which must not happen on two threads at once.
    std::ignore = easing.valueForProgress(0.5);
    return easing;
}

const QEasingCurve easeInOut = cubic({0.42, 0}, {0.58, 1});
const QEasingCurve easeOut = cubic({0, 0}, {0.58, 1});

} // namespace

std::optional<State> PelkoAnimation::stateAt(double elapsed, State start) const
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    if (curve == Curve::spring)
        return springAt(elapsed, start, seconds, dampingFraction);
    if (elapsed >= seconds)
        return std::nullopt;
    const QEasingCurve& easing = curve == Curve::easeOut ? easeOut : easeInOut;
    return State{start.offset * (1 - easing.valueForProgress(elapsed / seconds))};
}

namespace PelkoMotion {

Rule rule(const PelkoEnvironment& environment)
{
    if (environment.luminanceReduced || environment.redacted)
        return Rule::still;
    return environment.reduceMotion ? Rule::fading : Rule::moving;
}

std::optional<PelkoAnimation> animation(Rule rule)
{
    if (rule == Rule::still)
        return std::nullopt;
    return rule == Rule::fading ? fade : standard;
}

} // namespace PelkoMotion
