/*
 * Draws days as bars along a straight track, with a caret below the end of the last bar while the
 * goal is open. Bars and carets come from the motion, but the height hint comes from the values,
 * so the hint changes at once while the caret is still fading. The overhang covers what is drawn
 * beyond the widget in the meantime.
 */
#include "PelkoDesign/Days/PelkoDayRuler.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QPainter>

using namespace PelkoTokens;

namespace {

constexpr int preferredWidth = 160;
constexpr int heightWithCaret = 18;
constexpr int heightWithoutCaret = 10;
constexpr double trackHeight = 9;
constexpr double cornerRadius = 2.5;
constexpr double gapWidth = 2;
constexpr double narrowestBar = 2;
constexpr QSizeF caretSize(10, 7);
constexpr double caretTop = 10;

QPainterPath barPath(double left, double width)
{
    return pelkoRoundedPath({left, 0, width, trackHeight}, cornerRadius);
}

QPainterPath nowCaret(const QRectF& rect)
{
    return pelkoPolygonPath({{rect.center().x(), rect.top()}, rect.bottomLeft(), rect.bottomRight()});
}

} // namespace

PelkoDayRuler::PelkoDayRuler(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setValues(std::move(values));
}

void PelkoDayRuler::setValues(Values values)
{
    values_ = std::move(values);
    setAccessibleName(values_.label);
    motion_.moveTo(values_.days, values_.goal);
    valuesChanged();
}

QSize PelkoDayRuler::sizeHint() const
{
    // The caret takes up y 10 to 17 and needs the greater height; without it the track, 9 high,
    // fits into 10.
    return {preferredWidth,
            PelkoDayBlocks::meetsGoal(values_.days, values_.goal) ? heightWithoutCaret : heightWithCaret};
}

QString PelkoDayRuler::spokenValue() const
{
    return values_.spokenDays(environment().locale);
}

void PelkoDayRuler::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    mirrorIfRightToLeft(painter);
    painter.fillPath(barPath(0, width()), environment.color(Palette::track));
    for (const PelkoDayMotion::Piece& block : motion_.blocks()) {
        // In a width of 200, a day from 0.2 to 0.5 is 60 wide, or 58 with the gap after it taken
        // off. The last block has no gap and keeps its full width.
        const double barWidth = std::max(narrowestBar, (block.end - block.start) * width() - block.gap * gapWidth);
        painter.setOpacity(block.opacity);
        painter.fillPath(barPath(block.start * width(), barWidth), environment.color(values_.hue));
    }
    for (const PelkoDayMotion::Piece& mark : motion_.nowMarks()) {
        const double centered = mark.end * width() - caretSize.width() / 2;
        // The caret is kept inside the ruler. If the ruler is narrower than the caret, the outer
        // minimum wins: at a width of 6 the left edge is -4. `std::clamp` would not allow such
        // crossed bounds.
        const double left = std::min(width() - caretSize.width(), std::max(0.0, centered));
        painter.setOpacity(mark.opacity);
        painter.fillPath(nowCaret({{left, caretTop}, caretSize}), environment.color(Palette::highlight));
    }
}

QMarginsF PelkoDayRuler::overhang() const
{
    // A sliver at the very end is widened past it, and the caret is still fading when the ruler has shrunk.
    const double sideways = std::max(narrowestBar, caretSize.width() - width());
    // In a ruler 6 wide the caret sticks out by 4, which the sideways margin covers on both sides
    // because the drawing may be mirrored. At a height of 10 the caret reaches 7 below.
    return {sideways, 0, sideways, caretTop + caretSize.height() - height()};
}
