/*
 * Paints a history row as a framed thumbnail with a caption of title and day below it. paint()
 * reads the record through the model and gets its picture from thumbnail(), which cuts the
 * library's preview to size and caches the result. Without a preview it draws the bare track and
 * asks the library to load one; the model's previewChanged() later brings the row back to be
 * painted. sizeHint() and paint() must agree on the caption font and the gaps.
 */
#include "Glimra/Editor/History/HistoryRowDelegate.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Editor/History/HistoryModel.h"
#include "Platform/Clock.h"

#include <QPainter>

namespace Glimra {
namespace {

constexpr qreal cornerRadius = 8;
constexpr int captionGap = 5;
constexpr qreal captionSize = 12.5;
/// A few screenfuls.
constexpr int thumbnailsKept = 48;

QFont captionFont()
{
    // Fonts come in whole sizes only; the painter scales the half.
    return Look::font(captionSize);
}

} // namespace

HistoryRowDelegate::HistoryRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , thumbnails_(thumbnailsKept)
{}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const
{
    const int caption = QFontMetrics(captionFont()).height();
    // With a caption 15 high this is 94 + 5 + 15 + 14 = 128. paint() starts at the row's top, so
    // the last gap stays free below the caption.
    return {option.rect.width(), thumbnailSize.height() + captionGap + caption + gap};
}

void HistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto item = index.data(HistoryModel::itemRole).value<Dorravan::HistoryItem>();
    const bool isOpen = index.data(HistoryModel::isOpenRole).toBool();
    const bool isRightToLeft = option.direction == Qt::RightToLeft;
    const QRect row = option.rect;
    // QRect::right() is the last pixel inside, hence the + 1. In a row 190 wide that starts at 0,
    // both directions give 16.
    const int left = isRightToLeft ? row.right() + 1 - sidePadding - thumbnailSize.width() : row.left() + sidePadding;
    const QRectF frame(QPointF(left, row.top()), QSizeF(thumbnailSize));

    painter->save();
    fillRounded(*painter, frame, cornerRadius, Look::track());
    const qreal pixelRatio = painter->device()->devicePixelRatioF();
    if (const QImage picture = thumbnail(item.id, pixelRatio); !picture.isNull())
        drawRoundedPicture(*painter, picture, frame, frame, cornerRadius);
    else
        Library::shared().loadPreview(item.id);
    if (isOpen)
        strokeInside(*painter, frame, cornerRadius, 3, Look::accent());
    else
        strokeInside(*painter, frame, cornerRadius, 1, faded(Look::primaryText(), 0.14));
    if (option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_Selected) && !isOpen)
        strokeInside(*painter, frame, cornerRadius, 2, faded(Look::accent(), 0.6));

    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const QRectF caption(frame.left(), frame.bottom() + captionGap, frame.width(), metrics.height());
    const QString day = dayText(item.date, Platform::Clock::shared().now());
    const qreal dayWidth = metrics.horizontalAdvance(day);
    constexpr qreal titleGap = 6;
    // A day 30 wide leaves the title 158 - 30 - 6 = 122. The lower bound keeps a very wide day
    // from making the width negative.
    const QString title =
        metrics.elidedText(item.title, Qt::ElideRight, std::max(0.0, caption.width() - dayWidth - titleGap));
    // The title keeps its own writing direction, so that it is cut off at its own end, but stands at the leading
    // edge of the interface.
    const Qt::Alignment leading = isRightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment trailing = isRightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    painter->setFont(font);
    painter->setLayoutDirection(title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->setPen(Look::primaryText());
    // AlignAbsolute stops Qt from swapping left and right when the painter's direction is right to
    // left, which here follows the title and not the interface.
    painter->drawText(caption, Qt::AlignAbsolute | leading | Qt::AlignVCenter, title);
    painter->setLayoutDirection(option.direction);
    painter->setPen(Look::secondaryText());
    painter->drawText(caption, Qt::AlignAbsolute | trailing | Qt::AlignVCenter, day);
    painter->restore();
}

QImage HistoryRowDelegate::thumbnail(QUuid id, qreal pixelRatio) const
{
    const QImage preview = Library::shared().preview(id);
    if (preview.isNull())
        return {};
    // The cache key changes with the image's content, so a replaced preview misses here, as does a
    // move to a screen with another pixel ratio. Either way the new entry takes the old one's
    // place under the same id.
    if (const Thumbnail* kept = thumbnails_.object(id);
        kept && kept->sourceKey == preview.cacheKey() && kept->pixelRatio == pixelRatio)
        return kept->image;

    // Filled at its own aspect, anchored at the top, with the rest cut off.
    const QSizeF target = QSizeF(thumbnailSize) * pixelRatio;
    // A 2000 by 500 preview at ratio 1 becomes 376 by 94, and x = (376 - 158) / 2 = 109 cuts both
    // sides equally. A tall one fills the width and loses its lower part.
    const QImage filled = preview.scaled(target.toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const int x = (filled.width() - int(target.width())) / 2;
    QImage cut = filled.copy(x, 0, int(target.width()), int(target.height()));
    // The cache owns the entry and may delete it on a later insert, so the caller gets the image
    // by value; QImage shares its pixels.
    thumbnails_.insert(id, new Thumbnail{preview.cacheKey(), pixelRatio, cut});
    return cut;
}

} // namespace Glimra
