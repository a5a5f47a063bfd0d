/*
 * Paints the outline as a white band with a thinner accent line on top, both along the widget's
 * inner edge.
 */
#include "Glimra/Capture/Scroll/ScrollFrame.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"

#include <QPainter>

namespace Glimra {

void ScrollFrame::paintEvent(QPaintEvent* /*event*/)
{
    constexpr qreal radius = 4;
    constexpr qreal bandWidth = 3;
    constexpr qreal lineWidth = 1.5;

    QPainter painter(this);
    strokeInside(painter, rect(), radius, bandWidth, Qt::white);
    // Inset by 1, the line spans 1 to 2.5 of the band's 3, which leaves white on both sides.
    strokeInside(painter, rect().adjusted(1, 1, -1, -1), radius - 1, lineWidth, Look::accent());
}

} // namespace Glimra
