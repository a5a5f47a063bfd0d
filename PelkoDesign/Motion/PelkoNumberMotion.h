#pragma once

#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Motion/PelkoAnimatedValue.h"

/// Takes a text from what was last painted to what is painted next. Glyphs that stay the same stand still.
class PelkoTextTransition {
public:
    enum class Style { opacity, rollUp, rollDown };

    explicit PelkoTextTransition(PelkoComponent* owner);

    /// Without an animation the next text shows at once.
    void start(Style style, const std::optional<PelkoAnimation>& animation);
    void paint(QPainter& painter, const PelkoText& text, QPointF topLeft);

private:
    struct Placed {
        PelkoText text;
        QPointF topLeft;
    };

    Style style_ = Style::opacity;
    PelkoAnimatedValue progress_;
    std::optional<Placed> painted_;
    Placed leaving_;
};

/// The text of a number, whose digits roll in the direction of a change, or fade where they cannot or must not roll.
class PelkoNumberMotion : public PelkoTextTransition {
public:
    explicit PelkoNumberMotion(PelkoComponent* owner);

    /// No value is a value too: it fades in and out.
    void setValue(std::optional<double> value);
    /// For a caller that asks for motion by giving a number: without one on both sides of the change, nothing moves.
    void setOptionalNumber(std::optional<double> number);

private:
    PelkoComponent* owner_;
    std::optional<double> value_;
};
