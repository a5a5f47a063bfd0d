/*
 * Replays the drawing of a line from 0 to 1 through the line_ callback, or fades the content in
 * through the veil instead. Both values rest at 1, so the one that is not running leaves the
 * content complete.
 */
#include "PelkoDesign/Text/PelkoDimensionReveal.h"

#include "PelkoDesign/Motion/PelkoValueMotion.h"

#include <utility>

PelkoDimensionReveal::PelkoDimensionReveal(QVariant key, QWidget* content, Line line, QWidget* parent)
    : PelkoVeil(content, parent)
    , key_(std::move(key))
    , line_(std::move(line))
    , drawn_([this] { line_(drawn_.value()); }, 1)
    , opacity_([this] { uncover(opacity_.value(), 1); }, 1)
{
    // The content starts with its whole line, which is also what stays when motion is ruled out
    // and start() returns early.
    line_(1);
}

void PelkoDimensionReveal::setKey(const QVariant& key)
{
    if (std::exchange(key_, key) != key)
        start();
}

void PelkoDimensionReveal::showEvent(QShowEvent* /*event*/)
{
    start();
}

void PelkoDimensionReveal::start()
{
    constexpr PelkoAnimation drawIn{PelkoAnimation::Curve::easeOut, PelkoTokens::Motion::quick};

    const PelkoMotion::Rule rule = pelkoMotionRule(*this);
    if (rule == PelkoMotion::Rule::still)
        return;
    const bool fades = rule == PelkoMotion::Rule::fading;
    PelkoAnimatedValue& state = fades ? opacity_ : drawn_;
    // Back to 0 without animation, so that a replay begins at the start even if the last one is
    // still running.
    state.jumpTo(0);
    state.animateTo(1, fades ? PelkoMotion::fade : drawIn);
}
