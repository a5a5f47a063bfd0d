/*
 * Lays out and draws a status text with its level's symbol in a column at the leading edge.
 * Measuring and painting take the text from the same wrapping function, so the reported size and
 * the drawn text agree. The column's lengths are multiples of the font size and grow with it.
 */
#include "PelkoDesign/Text/PelkoStatus.h"

namespace {

// In font sizes.
constexpr double symbolWidth = 1.1;
// Wider than the symbol by 0.5, which is the gap before the text: 7.5 points in a font of 15.
constexpr double titleIndent = 1.6;
constexpr double lineHeight = 1.2;

PelkoFont fontIn(const PelkoEnvironment& environment)
{
    return PelkoFont::of(PelkoTokens::TextStyle::subheadline, environment).withWeight(QFont::DemiBold);
}

std::pair<PelkoSymbol, PelkoColor> symbolOf(PelkoStatus::Level level)
{
    switch (level) {
    case PelkoStatus::Level::good:
        return {PelkoSymbol::checkmarkCircleFill, PelkoColors::green};
    case PelkoStatus::Level::warning:
        return {PelkoSymbol::exclamationmarkTriangleFill, PelkoColors::orange};
    case PelkoStatus::Level::problem:
        return {PelkoSymbol::xmarkOctagonFill, PelkoColors::red};
    case PelkoStatus::Level::neutral:
        break;
    }
    return {PelkoSymbol::circleFill, PelkoColors::secondary};
}

} // namespace

PelkoStatus::PelkoStatus(Values values, QWidget* parent)
    : PelkoTextView(parent)
{
    setValues(std::move(values));
}

void PelkoStatus::setValues(Values values)
{
    values_ = std::move(values);
    setAccessibleName(values_.text);
    valuesChanged();
}

QSizeF PelkoStatus::contentSize(double width, const PelkoEnvironment& environment) const
{
    return title(width, environment).size() + QSizeF(titleIndent * fontIn(environment).size, 0);
}

void PelkoStatus::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const double em = fontIn(environment).size;
    const double indent = titleIndent * em;
    const PelkoText text = title(width(), environment);
    // placed() puts the text itself at the leading edge, and the shift then clears the symbol's
    // column, which lies on the right in a right-to-left layout.
    const QPointF corner = placed(text.size(), bounds()) + QPointF(isRightToLeft() ? -indent : indent, 0);
    text.draw(painter, corner);

    const auto [symbol, color] = symbolOf(values_.level);
    const double inset = symbolWidth * em / 2;
    // Level with the first line, not with the whole block, so the symbol stays at the top when the
    // text wraps.
    const QPointF center(isRightToLeft() ? width() - inset : inset, corner.y() + lineHeight * em / 2);
    pelkoDrawSymbol(painter, symbol, center, em, environment.color(color));
}

PelkoText PelkoStatus::title(double width, const PelkoEnvironment& environment) const
{
    const PelkoFont font = fontIn(environment);
    // contentSize() adds the same indent back. An infinite width stays infinite after the
    // subtraction.
    return PelkoText(values_.text, font, environment.color(PelkoColors::primary))
        .wrapped(width - titleIndent * font.size);
}
