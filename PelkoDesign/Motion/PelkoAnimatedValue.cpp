/*
 * Keeps a moving number as its target plus an offset that ends at zero. animateTo sets the offset
 * and the clock, and each tick asks the PelkoAnimation for the next offset and velocity, then
 * calls onStep_.
 */
#include "PelkoDesign/Motion/PelkoAnimatedValue.h"

#include "PelkoDesign/Foundation/PelkoComponent.h"

#include <cmath>

PelkoAnimatedValue::PelkoAnimatedValue(PelkoComponent* owner, double value)
    : PelkoAnimatedValue([owner] { owner->redraw(); }, value)
{}

PelkoAnimatedValue::PelkoAnimatedValue(std::function<void()> onStep, double value)
    : onStep_(std::move(onStep))
    , target_(value)
{}

void PelkoAnimatedValue::animateTo(double target, const std::optional<PelkoAnimation>& animation)
{
    // Measured from the new target: at 3, a new target of 5 gives an offset of -2.
    const PelkoAnimation::State from{value() - target, now_.velocity};
    if (!animation || !std::isfinite(from.offset)) {
        jumpTo(target);
        return;
    }
    if (target == target_)
        return;
    target_ = target;
    animation_ = *animation;
    start_ = now_ = from;
    // Stopping and starting would lose a frame at every new target.
    if (isMoving())
        setCurrentTime(0);
    else
        start();
}

void PelkoAnimatedValue::jumpTo(double value)
{
    stop();
    target_ = value;
    now_ = {};
    onStep_();
}

void PelkoAnimatedValue::updateCurrentTime(int milliseconds)
{
    const auto state = animation_.stateAt(milliseconds / 1000.0, start_);
    // No state means that the motion is over; the zero offset lands the value exactly on its
    // target.
    now_ = state.value_or(PelkoAnimation::State());
    if (!state)
        stop();
    onStep_();
}
