/*
 * Moves a shown fraction by a spring, a cross-fade or a jump, as the rule for the owner demands.
 * moveTo chooses the way, and paint draws each picture that results from the fraction, its arrival
 * and the pictures that are leaving.
 */
#include "PelkoDesign/Motion/PelkoValueMotion.h"

#include "PelkoDesign/Foundation/PelkoComponent.h"

#include <QPainter>

PelkoMotion::Rule pelkoMotionRule(const PelkoComponent& component)
{
    return component.isVisible() ? PelkoMotion::rule(component.environment()) : PelkoMotion::Rule::still;
}

PelkoValueMotion::PelkoValueMotion(PelkoComponent* owner, double fraction)
    : owner_(owner)
    , fraction_(owner, fraction)
    , arrival_(owner, 1)
{}

void PelkoValueMotion::moveTo(double fraction)
{
    // Compared with the target, not with the current place, so a repeated call does not disturb a
    // running spring.
    if (fraction == fraction_.target())
        return;
    switch (pelkoMotionRule(*owner_)) {
    case PelkoMotion::Rule::still:
        jumpTo(fraction);
        break;
    case PelkoMotion::Rule::fading:
        // This has to come before the jumps, which change what pictures reads. A fade interrupted
        // at 0.25 leaves the old picture at 0.75 and the newer one at 0.25, and both fade out from
        // there.
        leaving_ = pictures();
        fraction_.jumpTo(fraction);
        arrival_.jumpTo(0);
        arrival_.animateTo(1, PelkoMotion::fade);
        break;
    case PelkoMotion::Rule::moving:
        fraction_.animateTo(fraction, PelkoMotion::standard);
        break;
    }
}

void PelkoValueMotion::jumpTo(double fraction)
{
    fraction_.jumpTo(fraction);
    // With the arrival at 1 the leaving pictures get an opacity of 0 and are dropped from the
    // list, so they need no clearing.
    arrival_.jumpTo(1);
}

void PelkoValueMotion::paint(QPainter& painter, const std::function<void(double)>& draw) const
{
    for (const Picture& picture : pictures()) {
        painter.save();
        painter.setOpacity(painter.opacity() * picture.opacity);
        draw(picture.fraction);
        painter.restore();
    }
}

std::vector<PelkoValueMotion::Picture> PelkoValueMotion::pictures() const
{
    constexpr double faintest = 1.0 / 255;

    std::vector<Picture> shown = leaving_;
    for (Picture& picture : shown)
        picture.opacity *= 1 - arrival_.value();
    shown.push_back({fraction_.value(), arrival_.value()});
    std::erase_if(shown, [](const Picture& picture) { return picture.opacity < faintest; });
    return shown;
}
