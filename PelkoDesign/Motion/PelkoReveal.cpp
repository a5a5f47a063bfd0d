/*
 * Turns one progress from 0 to 1 into either the opacity or the uncovered share of a veil. Showing
 * the widget, new values and a changed environment all lead to advance, which starts the progress
 * if it may and then applies it. The progress calls applyProgress too.
 */
#include "PelkoDesign/Motion/PelkoReveal.h"

using PelkoMotion::Rule;

PelkoReveal::PelkoReveal(Values values, QWidget* content, QWidget* parent)
    : PelkoVeil(content, parent)
    , values_(values)
    , progress_([this] { applyProgress(); }, 0)
{
    // The progress is still 0, so content that may move or fade is covered before it is first
    // shown.
    applyProgress();
}

void PelkoReveal::setValues(Values values)
{
    values_ = values;
    advance();
}

void PelkoReveal::showEvent(QShowEvent* /*event*/)
{
    advance();
}

void PelkoReveal::environmentChanged()
{
    advance();
}

Rule PelkoReveal::rule() const
{
    return values_.enabled ? PelkoMotion::rule(environment()) : Rule::still;
}

void PelkoReveal::advance()
{
    // The progress never goes back, so only the first call that gets here starts anything.
    if (isVisible() && rule() != Rule::still) {
        const PelkoAnimation wipe{PelkoAnimation::Curve::easeOut, values_.seconds};
        progress_.animateTo(1, rule() == Rule::fading ? PelkoMotion::fade : wipe);
    }
    applyProgress();
}

void PelkoReveal::applyProgress()
{
    const Rule now = rule();
    // At a progress of 0.4 a wipe uncovers with 1 and 0.4, a fade with 0.4 and 1. Without motion
    // both are 1, whatever the progress.
    uncover(now == Rule::fading ? progress_.value() : 1, now == Rule::moving ? progress_.value() : 1);
}
