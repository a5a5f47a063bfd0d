/*
 * Paints an accent-filled button with the title at its leading edge and the key at its trailing
 * edge. sizeHint and paintFace use the same padding and fonts, so a change to either has to be
 * made in both.
 */
#include "Glimra/Common/Widgets/MainButton.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Texts.h"

#include <QPainter>

namespace Glimra {
namespace {

constexpr qreal radius = 9;
constexpr int buttonHeight = 44;
constexpr int padding = 14;
constexpr int spacing = 8;

QFont keyFont()
{
    return Look::font(13);
}

} // namespace

MainButton::MainButton(const QString& title, QString key, QWidget* parent)
    : PlainButton(radius, parent)
    , key_(std::move(key))
{
    setText(title);
    setFont(Look::font(14, QFont::DemiBold));
}

QSize MainButton::sizeHint() const
{
    // Without a key the gap before it goes as well.
    const int keyWidth = key_.isEmpty() ? 0 : spacing + QFontMetrics(keyFont()).horizontalAdvance(key_);
    return {fontMetrics().horizontalAdvance(text()) + keyWidth + 2 * padding, buttonHeight};
}

void MainButton::paintFace(QPainter& painter)
{
    constexpr qreal keyOpacity = 0.85;

    fillRounded(painter, rect(), radius, Look::accent());
    // Each side takes half of the width beyond the size hint: 20 points more make the inset 14 +
    // 10 = 24.
    const int inset = padding + (width() - sizeHint().width()) / 2;
    const QRect content = rect().adjusted(inset, 0, -inset, 0);
    constexpr int centred = Qt::AlignVCenter | Qt::TextDontClip;
    painter.setPen(Look::onAccent());
    painter.drawText(content, Qt::AlignLeading | centred, text());
    painter.setFont(keyFont());
    painter.setPen(faded(Look::onAccent(), keyOpacity));
    painter.drawText(content, Qt::AlignTrailing | centred, leftToRight(key_));
}

} // namespace Glimra
