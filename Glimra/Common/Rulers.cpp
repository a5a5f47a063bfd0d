/*
 * Draws a ruler as ticks with numbers, and works out the mark of a pointer on it. The drawing
 * turns the painter's clip into a stretch of ruler values, takes the ticks for it from
 * `RulerScale`, and gives the major ones a label. One path serves both orientations: lengths are
 * reckoned along the ruler, and x and y are told apart only when a rectangle is made.
 */
#include "Glimra/Common/Rulers.h"

#include "Dorravan/Layout/RulerScale.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"

#include <QPainter>

using Dorravan::RulerScale;

namespace Glimra {
namespace {

constexpr qreal tickGap = 6;
constexpr std::array<qreal, 3> tickLengths{5, 9, 13};

/// `anchor` is the label's top-left corner, or its top-right one when it is aligned to the right.
void drawLabel(QPainter& painter, int value, qreal fontSize, QPointF anchor, Qt::Alignment alignment)
{
    // Fonts come in whole sizes only, and these are halves.
    constexpr qreal enlargement = 2;
    // The font is made at twice the size and the painter scaled to half, so 10.5 is asked for as
    // 21 and 8.5 as 17. The metrics are of the doubled font, which suits the scaled painter, while
    // the translation before the scaling keeps `anchor` in ordinary points.
    const QFont font = Look::font(fontSize * enlargement, QFont::Medium);
    const QFontMetricsF metrics(font);
    const QString text = QString::number(value);
    painter.save();
    painter.translate(anchor);
    painter.scale(1 / enlargement, 1 / enlargement);
    painter.setFont(font);
    // Text is placed by its baseline, so the ascent brings its top down to the anchor.
    painter.drawText(QPointF(alignment == Qt::AlignRight ? -metrics.horizontalAdvance(text) : 0, metrics.ascent()),
                     text);
    painter.restore();
}

void labelTick(QPainter& painter, const Ruler& ruler, int value, qreal position)
{
    constexpr qreal fontSize = 10.5;
    constexpr qreal narrowFontSize = 8.5;
    constexpr qreal roomForLabel = 24;
    constexpr int firstWithFourDigits = 1000;

    if (ruler.orientation == Qt::Horizontal) {
        // A label that would run past the end is left out: where the measured side ends at 500, a
        // tick at 480.5 gets none, as it would need room up to 504.5.
        if (ruler.measured.right() > position + roomForLabel)
            drawLabel(painter, value, fontSize, {position + 3, ruler.edge - 29}, Qt::AlignLeft);
    } else if (value > 0) {
        // From 1000 on, numbers take the smaller font, since they grow leftwards from a fixed
        // right end. Zero has no label here.
        drawLabel(painter, value, value < firstWithFourDigits ? fontSize : narrowFontSize,
                  {ruler.edge - 13, position - 15}, Qt::AlignRight);
    }
}

} // namespace

void Ruler::draw(QPainter& painter) const
{
    constexpr qreal labelReach = 48;
    const bool isHorizontal = orientation == Qt::Horizontal;
    const qreal start = isHorizontal ? measured.left() : measured.top();
    const qreal length = isHorizontal ? measured.width() : measured.height();
    const QRectF shown = painter.hasClipping() ? painter.clipBoundingRect() : measured;
    // A label reaches beyond its tick, so ticks up to 48 points outside the clip are drawn too, or
    // labels would be cut where only a part is repainted.
    const qreal from = (isHorizontal ? shown.left() : shown.top()) - labelReach - start;
    const qreal to = std::min(length, (isHorizontal ? shown.right() : shown.bottom()) + labelReach - start);

    // The pattern repeats with every major tick, so it can begin at the last one before what is shown.
    const RulerScale scale(zoom);
    const int period = scale.step * 10;
    // With a step of 5 at zoom 1 the period is 50. A clip that begins 330 points along gives a
    // `from` of 282, which holds five whole periods, so 250 is skipped. A negative `from` skips
    // nothing.
    const int skipped = std::max(0, int(from / zoom / period)) * period;

    painter.save();
    // The pen is for the labels only; ticks are filled rectangles with a colour of their own.
    painter.setPen(labelColor);
    for (const RulerScale::Tick& tick : scale.ticks(to / zoom - skipped)) {
        const int value = skipped + tick.value;
        const qreal position = std::round(start + value * zoom);
        const qreal size = tickLengths[size_t(tick.rank)];
        const qreal far = edge - tickGap - size;
        painter.fillRect(
            snapToPixels(painter, isHorizontal ? QRectF(position, far, 1, size) : QRectF(far, position, size, 1)),
            tickColor);
        if (tick.rank == RulerScale::Tick::Rank::major)
            labelTick(painter, *this, value, position + 0.5);
    }
    painter.restore();
}

QRectF Ruler::pointerMark(qreal position) const
{
    // The mark is centred on the position and ends 4 points off the edge. For position 100 and
    // edge 30 it is (98.5, 4) at 3 × 22, and a vertical ruler swaps that into (4, 98.5) at 22 × 3.
    const QRectF mark(position - 1.5, edge - 26, 3, 22);
    return orientation == Qt::Horizontal ? mark : QRectF(mark.y(), mark.x(), mark.height(), mark.width());
}

} // namespace Glimra
