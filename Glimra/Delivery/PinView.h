#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace Glimra {

class Pin;

/// The face of a pin: its picture, and what the pointer does to it.
class PinView : public QWidget {
    Q_OBJECT

public:
    PinView(QImage image, Pin& pin);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    QImage image_;
    QImage reduced_; ///< For the size on screen, while that is below the picture's own.
    Pin& pin_;
    QWidget* close_;
    QPointF grip_; ///< Where the view is held while it is dragged.
};

} // namespace Glimra
