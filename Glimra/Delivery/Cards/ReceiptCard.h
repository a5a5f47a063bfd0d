#pragma once

#include "Glimra/Delivery/Receipt.h"

#include <QAbstractButton>

class QBoxLayout;

namespace Glimra {

class Label;

/// Confirms a copied or saved shot, or a copied text. The whole card is one button.
class ReceiptCard : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 16;

    explicit ReceiptCard(const Receipt::Content& content);

    /// Where the shot lies on the card; empty for a text.
    QRect pictureRect() const;

signals:
    void hovered(bool isHovered);
    void dragStarted(const QPixmap& thumbnail);

private:
    class Thumbnail;

    void addShotRows(const Receipt::Shot& shot, QBoxLayout& column, QBoxLayout& status);
    void addTextRows(const QString& text, QBoxLayout& column);
    void showCaption(bool isHovered);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    Thumbnail* thumbnail_ = nullptr;
    Label* caption_ = nullptr;
    QString folderName_;
    std::optional<QPoint> pressOnPicture_;
};

} // namespace Glimra
