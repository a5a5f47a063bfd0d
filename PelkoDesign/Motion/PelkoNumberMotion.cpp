/*
 * Carries a text from its last painted form to the next, by a cross-fade or a small roll of the
 * glyphs that differ. PelkoNumberMotion picks the style and the animation, start keeps the last
 * painted text as the one that leaves, and paint mixes both by the running progress. The new text
 * first arrives with paint, so start has to run before it.
 */
#include "PelkoDesign/Motion/PelkoNumberMotion.h"

#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

#include <QPainter>

#include <utility>

PelkoTextTransition::PelkoTextTransition(PelkoComponent* owner)
    : progress_(owner, 1)
{}

void PelkoTextTransition::start(Style style, const std::optional<PelkoAnimation>& animation)
{
    if (!animation || !painted_) {
        progress_.jumpTo(1);
        return;
    }
    style_ = style;
    leaving_ = *painted_;
    progress_.jumpTo(0);
    progress_.animateTo(1, animation);
}

void PelkoTextTransition::paint(QPainter& painter, const PelkoText& text, QPointF topLeft)
{
    constexpr double rollOfLineHeight = 0.35;

    painted_ = {text, topLeft};
    if (!progress_.isMoving()) {
        text.draw(painter, topLeft);
        return;
    }

    // Glyphs can stand still only if the text has not moved. Otherwise both texts are split
    // against an empty one, so that they leave and arrive whole.
    const bool isInPlace = topLeft == leaving_.topLeft;
    const auto [staying, arriving] = text.splitAgainst(isInPlace ? leaving_.text : PelkoText());
    const PelkoText departing = leaving_.text.splitAgainst(isInPlace ? text : PelkoText()).second;
    const double sense = style_ == Style::rollUp ? -1 : 1;
    // Y grows downwards, so a roll up has a negative travel. With an ascent of 20 the old text
    // goes from 0 to -7 while the new one comes from 7 to 0.
    const QPointF travel(0, style_ == Style::opacity ? 0 : sense * rollOfLineHeight * text.ascent());
    const double progress = progress_.value();
    const double opacity = painter.opacity();

    staying.draw(painter, topLeft);
    painter.setOpacity(opacity * (1 - progress));
    departing.draw(painter, leaving_.topLeft + travel * progress);
    painter.setOpacity(opacity * progress);
    arriving.draw(painter, topLeft - travel * (1 - progress));
    painter.setOpacity(opacity);
}

PelkoNumberMotion::PelkoNumberMotion(PelkoComponent* owner)
    : PelkoTextTransition(owner)
    , owner_(owner)
{}

void PelkoNumberMotion::setValue(std::optional<double> value)
{
    const auto previous = std::exchange(value_, value);
    if (previous == value)
        return;
    const PelkoMotion::Rule rule = pelkoMotionRule(*owner_);
    // An empty optional is less than any number, so a change to none compares as a roll down. The
    // check for a finite value below turns it into a fade.
    const Style roll = value < previous ? Style::rollDown : Style::rollUp;
    const bool rolls = rule == PelkoMotion::Rule::moving && pelkoFinite(value);
    start(rolls ? roll : Style::opacity, PelkoMotion::animation(rule));
}

void PelkoNumberMotion::setOptionalNumber(std::optional<double> number)
{
    if (number && value_) {
        setValue(number);
        return;
    }
    // This path goes around setValue, so the number has to be stored here for the next comparison.
    value_ = number;
    start(Style::opacity, std::nullopt);
}
