/*
 * Stacks a symbol and a title inside a fixed padding, and derives its size from the title and the
 * font. PlainButton calls paintFace with a prepared painter; the face then shows either the chosen
 * look or the hover fill, never both.
 */
#include "Glimra/Common/Widgets/NamedButton.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Symbols.h"

#include <QPainter>

namespace Glimra {
namespace {

constexpr qreal radius = 9;
constexpr int leastWidth = 48;
constexpr QMargins padding(6, 5, 6, 5);
constexpr int symbolHeight = 20;
constexpr int spacing = 3;

} // namespace

NamedButton::NamedButton(const QString& title, const QString& symbol, const QString& help, QWidget* parent)
    : PlainButton(radius, parent)
{
    setFont(Look::smallFont());
    setFace(title, symbol);
    setToolTip(help);
}

void NamedButton::setFace(const QString& title, const QString& symbol)
{
    symbol_ = symbol;
    setText(title);
}

QSize NamedButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The least width applies before the padding: a title 30 wide still gets 48 + 12 = 60, and one
    // 70 wide gets 82.
    return QSize(std::max(leastWidth, metrics.horizontalAdvance(text())), symbolHeight + spacing + metrics.height())
        .grownBy(padding);
}

void NamedButton::paintFace(QPainter& painter)
{
    constexpr qreal chosenFillOpacity = 0.15;
    constexpr qreal chosenBorderWidth = 1.5;

    if (isOn()) {
        fillRounded(painter, rect(), radius, faded(Look::accent(), chosenFillOpacity));
        strokeInside(painter, rect(), radius, chosenBorderWidth, Look::accent());
    } else {
        paintHover(painter);
    }

    const QColor ink = isOn() ? Look::accent() : Look::primaryText();
    const QRectF content = rect().marginsRemoved(padding);
    // The symbol is placed by its centre: half its height below the top padding, at 5 + 10 = 15.
    drawSymbol(painter, symbol_, {content.center().x(), content.top() + symbolHeight / 2.0}, symbolHeight, ink);
    painter.setPen(ink);
    painter.drawText(content, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, text());
}

} // namespace Glimra
