/*
 * Cross-fades two symbols by one animated share: the done symbol has the share as its opacity, the
 * other the rest. setValues moves the share and decides on the signal.
 */
#include "PelkoDesign/Motion/PelkoDoneFeedback.h"

#include "PelkoDesign/Motion/PelkoValueMotion.h"

#include <QPainter>

#include <utility>

using PelkoMotion::Rule;

PelkoDoneFeedback::PelkoDoneFeedback(Values values, Draw draw, QWidget* parent)
    : PelkoComponent(parent)
    , values_(values)
    , draw_(std::move(draw))
    , share_(this, values.done)
{}

void PelkoDoneFeedback::setValues(Values values)
{
    // The new values are stored even when this returns, so a change of alreadyFelt alone is kept.
    if (std::exchange(values_, values).done == values.done)
        return;
    share_.animateTo(values.done, PelkoMotion::animation(values.alreadyFelt ? Rule::still : pelkoMotionRule(*this)));

    const PelkoEnvironment around = environment();
    // Reduced motion still gets the signal, as its rule is fading and not still.
    if (values.done && !values.alreadyFelt && around.sceneActive && PelkoMotion::rule(around) != Rule::still)
        emit successFeedback();
}

QSize PelkoDoneFeedback::sizeHint() const
{
    constexpr double symbolSide = 20;
    const int side = qRound(environment().scaled(symbolSide, PelkoTokens::TextStyle::body));
    return {side, side};
}

void PelkoDoneFeedback::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    constexpr double smallestScale = 0.4;

    for (const bool done : {false, true}) {
        const double presence = done ? share_.value() : 1 - share_.value();
        if (presence <= 0)
            continue;
        const double scale = environment.reduceMotion ? 1 : std::lerp(smallestScale, 1, presence);
        painter.save();
        painter.setOpacity(presence);
        // Keeps the centre in place while scaling. At scale 0.4, a centre at 10 is shifted by 6
        // and lands on 6 + 4 = 10.
        painter.translate(bounds().center() * (1 - scale));
        painter.scale(scale, scale);
        draw_(painter, bounds(), done);
        painter.restore();
    }
}
