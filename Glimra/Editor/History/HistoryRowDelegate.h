#pragma once

#include <QCache>
#include <QStyledItemDelegate>
#include <QUuid>

namespace Glimra {

/// Draws a row of the history list: the preview, framed in the accent while the shot is open, and below it the title
/// and the day. A row asks for its preview when it is first drawn, so only rows that come into view load one.
class HistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int sidePadding = 16;
    static constexpr QSize thumbnailSize{158, 94};
    static constexpr int gap = 14;

    explicit HistoryRowDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// The preview reduced to fill the thumbnail, made once for each preview and pixel ratio.
    struct Thumbnail {
        qint64 sourceKey = 0;
        qreal pixelRatio = 0;
        QImage image;
    };

    QImage thumbnail(QUuid id, qreal pixelRatio) const;

    mutable QCache<QUuid, Thumbnail> thumbnails_;
};

} // namespace Glimra
