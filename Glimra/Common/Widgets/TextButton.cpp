/*
 * Layers a fill in the faded ink, the hover fill and the centred text, in that order, so that the
 * text stays on top.
 */
#include "Glimra/Common/Widgets/TextButton.h"

#include "Glimra/Common/Painting.h"

#include <QPainter>

namespace Glimra {
namespace {

constexpr qreal radius = 7;

} // namespace

TextButton::TextButton(const QString& title, const QFont& font, Ink ink, QWidget* parent)
    : PlainButton(radius, parent)
    , ink_(std::move(ink))
{
    setText(title);
    setFont(font);
}

QSize TextButton::sizeHint() const
{
    // Contents margins add to the text's size: 8 on the left and on the right make the button 16
    // wider.
    return fontMetrics().size(Qt::TextSingleLine, text()).grownBy(contentsMargins());
}

void TextButton::paintFace(QPainter& painter)
{
    fillRounded(painter, rect(), radius, faded(ink_(), fillOpacity_));
    paintHover(painter);
    painter.setPen(ink_());
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextDontClip, text());
}

} // namespace Glimra
