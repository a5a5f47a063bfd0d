/*
 * Builds a card for either a shot or a text, and reports what the pointer does on it. The
 * constructor makes the status row, adds the rows that the content calls for, and then fixes the
 * size and lays everything out. For a shot, thumbnail_ and caption_ are set; for a text they stay
 * null, which the handlers check. A press on the thumbnail is remembered in pressOnPicture_, and a
 * move far enough from it turns the click into a drag.
 */
#include "Glimra/Delivery/Cards/ReceiptCard.h"

#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolView.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr int cardWidth = 248;
constexpr int padding = 8;
constexpr QMargins rowPadding(4, 0, 4, 0);
constexpr qreal statusFontSize = 14;

/// The text broken into at most `count` lines, the last of which ends in an ellipsis when there is more.
QString firstLines(const QString& text, const QFont& font, int width, int count)
{
    // More than any card can show, and quick to lay out.
    constexpr int longest = 2000;
    // Each replacement is one character for one, so the line positions below fit this string.
    // QTextLayout breaks lines at the separator, not at a newline.
    const QString start = text.left(longest).replace(u'\n', QChar::LineSeparator).replace(u'\t', u' ');
    QTextLayout layout(start, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < count; line = layout.createLine()) {
        line.setLineWidth(width);
        QString shown = start.mid(line.textStart(), line.textLength()).trimmed();
        // With a count of 5, the line at index 4 gets the ellipsis if text remains after it.
        // Eliding then shortens the line if the added ellipsis no longer fits.
        if (lines.size() == count - 1 && line.textStart() + line.textLength() < start.size())
            shown = QFontMetrics(font).elidedText(shown + u'…', Qt::ElideRight, width);
        lines.append(shown);
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace

/// The shot, fitted into a rounded box. It keeps only a reduced copy, for the sharpest of the screens.
class ReceiptCard::Thumbnail : public QWidget {
public:
    // A shot of 1600 × 1000 is fitted to 232 × 145, and kept at 464 × 290 pixels for a ratio of 2.
    // One of 8000 × 20 would come out 0 high, hence the least size of 1 × 1.
    explicit Thumbnail(const QImage& picture)
        : fitted_(picture.size().scaled(largest, Qt::KeepAspectRatio).expandedTo({1, 1}))
        , reduced_(reducedTo(picture, fitted_ * qApp->devicePixelRatio()))
    {
        // The box keeps its full width and a least height, so a very flat or narrow picture stands
        // centred in it.
        setFixedSize(largest.width(), std::max(fitted_.height(), leastHeight));
    }

    QRect pictureRect() const { return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted_, rect()); }

private:
    static constexpr QSize largest{cardWidth - 2 * padding, 150};
    static constexpr int leastHeight = 44;

    static QImage reducedTo(const QImage& picture, QSize pixels)
    {
        // A picture with no more pixels than needed is kept as it is; enlarging it would add no
        // detail. The ratio can be ignored because the target size already carries it.
        return picture.size().width() <= pixels.width()
                   ? picture
                   : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        constexpr qreal radius = 10;
        QPainter painter(this);
        fillRounded(painter, rect(), radius, Look::track());
        drawRoundedPicture(painter, reduced_, pictureRect(), rect(), radius);
        drawHairline(painter, rect(), radius);
    }

    // Must stay declared before reduced_, whose initializer reads it.
    QSize fitted_;
    QImage reduced_;
};

ReceiptCard::ReceiptCard(const Receipt::Content& content)
{
    setFocusPolicy(Qt::NoFocus);
    // Set before the rows are built, because the headline's label takes its text from here.
    setAccessibleName(Receipt::headline(content));

    QBoxLayout* status = makeRow(6);
    status->addWidget(new SymbolView(u"checkmark.circle"_s, statusFontSize, Look::success));
    status->addWidget(new Label(accessibleName(), Look::font(statusFontSize, QFont::DemiBold)), 1);

    QBoxLayout* column = makeColumn(8, this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->addLayout(status);
    if (const auto* shot = std::get_if<Receipt::Shot>(&content))
        addShotRows(*shot, *column, *status);
    else
        addTextRows(std::get<Receipt::Text>(content).text, *column);

    setFixedSize(cardWidth, column->sizeHint().height());
    // Places the children at once, so that pictureRect is right even before the card is shown.
    column->activate();
}

QRect ReceiptCard::pictureRect() const
{
    return thumbnail_ ? thumbnail_->pictureRect().translated(thumbnail_->pos()) : QRect();
}

void ReceiptCard::addShotRows(const Receipt::Shot& shot, QBoxLayout& column, QBoxLayout& status)
{
    thumbnail_ = new Thumbnail(shot.picture);
    // The status row is already in the column; index 0 puts the picture above it.
    column.insertWidget(0, thumbnail_);

    const QString size = dimensionText(shot.size.width, shot.size.height);
    status.setContentsMargins(rowPadding);
    status.addWidget(new Label(leftToRight(size), Look::monospacedFont(12, QFont::Medium)));
    setAccessibleDescription(size);

    // Only the last folder is shown: a shot saved as /a/b/c.png gives "b".
    if (shot.saved)
        folderName_ = QFileInfo(*shot.saved).dir().dirName();
    caption_ = new Label({}, Look::smallFont(), Look::secondaryText);
    caption_->setElideMode(Qt::ElideMiddle);
    caption_->setContentsMargins(rowPadding);
    column.addWidget(caption_);
    // Gives the caption its text before the constructor measures the column.
    showCaption(false);
}

void ReceiptCard::addTextRows(const QString& text, QBoxLayout& column)
{
    constexpr int textWidth = 224;
    constexpr int mostLines = 5;
    const QFont font = Look::font(13);
    auto* label = new Label(firstLines(text, font, textWidth, mostLines), font, Look::secondaryText);
    label->setKeepsOwnDirection(true);
    column.addWidget(label);
    setAccessibleDescription(label->text());
}

void ReceiptCard::showCaption(bool isHovered)
{
    // A shot that was not saved has no folder to name, so its hint stays whether or not the
    // pointer is there.
    if (caption_)
        caption_->setText(isHovered || folderName_.isEmpty() ? tr("Click to edit, or drag the picture") : folderName_);
}

void ReceiptCard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawCard(painter, rect(), cornerRadius);
}

void ReceiptCard::enterEvent(QEnterEvent* /*event*/)
{
    showCaption(true);
    emit hovered(true);
}

void ReceiptCard::leaveEvent(QEvent* /*event*/)
{
    showCaption(false);
    emit hovered(false);
}

void ReceiptCard::mousePressEvent(QMouseEvent* event)
{
    const bool isOnPicture = thumbnail_ && thumbnail_->geometry().contains(event->pos());
    // Every press overwrites the last start, so another button or a press beside the thumbnail
    // clears it.
    pressOnPicture_ = event->button() == Qt::LeftButton && isOnPicture ? std::optional(event->pos()) : std::nullopt;
    QAbstractButton::mousePressEvent(event);
}

void ReceiptCard::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a threshold of 10, a move by 6 and 4 starts the
    // drag.
    if (!pressOnPicture_ || (event->pos() - *pressOnPicture_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared first, so that one press starts at most one drag.
    pressOnPicture_.reset();
    // A button that is no longer down does not report a click on release.
    setDown(false);
    emit dragStarted(thumbnail_->grab(thumbnail_->pictureRect()));
}

} // namespace Glimra
