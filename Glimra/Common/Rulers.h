#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Glimra {

/// A ruler above or to the left of something, counting points from that thing's corner. It has no background.
struct Ruler {
    Qt::Orientation orientation = Qt::Horizontal;
    QRectF measured;
    /// The y of a horizontal ruler's foot, or the x of a vertical one's. The ticks begin a little off it.
    qreal edge = 0;
    qreal zoom = 1;
    QColor tickColor;
    QColor labelColor;

    /// Draws the ticks and labels that the painter's clip can show.
    void draw(QPainter& painter) const;
    /// The mark of a pointer at this x or y.
    QRectF pointerMark(qreal position) const;
};

} // namespace Glimra
