/*
 * Keeps the text in QLabel but paints it here, so that the ink is fetched at each painting and
 * text() still returns the whole text after eliding. The setters only store what they are given
 * and ask for a repaint or a new layout; paintEvent then elides first and isolates each line's
 * direction afterwards.
 */
#include "Glimra/Common/Widgets/Label.h"

#include "Glimra/Common/Texts.h"

#include <QPainter>

namespace Glimra {

Label::Label(const QString& text, const QFont& font, Ink ink, QWidget* parent)
    : QLabel(parent)
    , ink_(std::move(ink))
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
}

void Label::setInk(Ink ink)
{
    ink_ = std::move(ink);
    update();
}

void Label::setElideMode(Qt::TextElideMode mode)
{
    elideMode_ = mode;
    updateGeometry();
}

void Label::setKeepsOwnDirection(bool keeps)
{
    keepsOwnDirection_ = keeps;
    update();
}

QSize Label::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    // With eliding on, a layout may narrow the label down to nothing; otherwise the text's own
    // minimum holds it open.
    return elideMode_ == Qt::ElideNone ? whole : QSize(0, whole.height());
}

void Label::paintEvent(QPaintEvent* /*event*/)
{
    QString shown = text();
    // Eliding measures in fractions of a pixel and would cut a text that has exactly its size hint.
    if (elideMode_ != Qt::ElideNone && sizeHint().width() > width())
        shown = fontMetrics().elidedText(shown, elideMode_, contentsRect().width());
    if (keepsOwnDirection_) {
        QStringList lines = shown.split(u'\n');
        for (QString& line : lines)
            line = firstStrongIsolate(line);
        shown = lines.join(u'\n');
    }

    QPainter painter(this);
    painter.setPen(ink_());
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), shown);
}

} // namespace Glimra
