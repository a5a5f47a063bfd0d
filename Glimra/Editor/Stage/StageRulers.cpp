/*
 * Draws a ruler along the top and one along the left of the stage, with a mark where the pointer
 * is. It keeps nothing but a reference to the stage, so the shown rectangle, zoom and pointer are
 * read afresh at each paint, and the stage has to outlive this widget. updateBands() invalidates
 * the two strips that paintEvent() fills, and both derive their inner edges by the same rule, so a
 * change to one needs the same change in the other.
 */
#include "Glimra/Editor/Stage/StageRulers.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Rulers.h"
#include "Glimra/Editor/Stage/CanvasStage.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace Glimra {

StageRulers::StageRulers(const CanvasStage& stage, QWidget* parent)
    : QWidget(parent)
    , stage_(stage)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StageRulers::updateBands()
{
    const QRectF shown = stage_.shownRect();
    // The edge follows the shot while the shot starts below the band, and otherwise stays at the
    // band's thickness. A shown top of 60.4 gives 61, one of -200 gives 38.
    const int top = int(std::ceil(std::max(bandThickness, shown.top())));
    const int left = int(std::ceil(std::max(bandThickness, shown.left())));
    update(QRegion(0, 0, width(), top + 2) + QRegion(0, 0, left + 2, height()));
}

void StageRulers::paintEvent(QPaintEvent* /*event*/)
{
    const QRectF shown = stage_.shownRect();
    // Returning here also skips the band backgrounds, so a tiny shot is left uncovered.
    if (shown.width() < smallestMeasured || shown.height() < smallestMeasured)
        return;
    const double zoom = stage_.canvas().zoom();
    const double top = std::max(bandThickness, shown.top());
    const double left = std::max(bandThickness, shown.left());

    QPainter painter(this);
    // Over a canvas that is scrolled under them, the rulers need a ground of their own.
    if (shown.top() < bandThickness)
        painter.fillRect(QRectF(0, 0, width(), top), Look::windowBackground());
    if (shown.left() < bandThickness)
        painter.fillRect(QRectF(0, 0, left, height()), Look::windowBackground());

    const std::optional<Fennimor::Point> pointer = stage_.model().pointer();
    std::optional<QPointF> mark;
    if (pointer)
        mark = stage_.canvas().widgetPoint(*pointer);
    const QColor ink = Look::secondaryText();
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const bool isTop = orientation == Qt::Horizontal;
        const Ruler ruler{.orientation = orientation,
                          .measured = shown,
                          .edge = isTop ? top : left,
                          .zoom = zoom,
                          .tickColor = faded(ink, 0.6),
                          .labelColor = ink};
        // IntersectClip can only narrow the clip. Without save() and restore(), the left ruler
        // would be confined to its overlap with the top one.
        painter.save();
        // The corner where the bands meet belongs to neither.
        painter.setClipRect(isTop ? QRectF(left - 2, 0, width(), top) : QRectF(0, top - 2, left, height()),
                            Qt::IntersectClip);
        ruler.draw(painter);
        if (mark) {
            // Across the ruler the pointer is pulled to the band's edge, so one that is over the
            // band still gets a mark. For the top ruler with an edge of 38, a pointer at y 10
            // counts as 38, and its x decides whether it lies within the shot.
            const QPointF onEdge(isTop ? mark->x() : std::max(mark->x(), left),
                                 isTop ? std::max(mark->y(), top) : mark->y());
            const QRectF inside = isTop ? QRectF(shown.left(), top, shown.width(), shown.height())
                                        : QRectF(left, shown.top(), shown.width(), shown.height());
            if (inside.adjusted(-1, -1, 1, 1).contains(onEdge))
                painter.fillRect(snapToPixels(painter, ruler.pointerMark(isTop ? mark->x() : mark->y())),
                                 Look::highlight());
        }
        painter.restore();
    }
}

} // namespace Glimra
