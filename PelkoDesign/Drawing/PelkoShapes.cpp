#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <algorithm>
#include <numbers>

QPen pelkoPen(const QColor& color, double width, Qt::PenCapStyle cap)
{
    // Qt counts from the joint, so this is ten line widths from tip to inner corner.
    constexpr double miterLimit = 5;

    // To Qt a width of 0 means one pixel.
    if (!(width > 0))
        return {Qt::NoPen};
    QPen pen(color, width, Qt::SolidLine, cap, Qt::SvgMiterJoin);
    pen.setMiterLimit(miterLimit);
    return pen;
}

QPen pelkoDashedPen(const QColor& color, double width, double on, double off)
{
    QPen pen = pelkoPen(color, width);
    if (width > 0)
        pen.setDashPattern({on / width, off / width});
    return pen;
}

QPainterPath pelkoRoundedPath(const QRectF& rect, double radius)
{
    constexpr double easedExtent = 1.5;

    QPainterPath path;
    if (!(rect.width() > 0 && rect.height() > 0))
        return path;
    const double room = std::min(rect.width(), rect.height()) / 2;
    radius = std::min(radius, room);
    if (!(radius > 0)) {
        path.addRect(rect);
        return path;
    }

    // Each corner is one curve that starts early, but passes through the middle of the circular corner.
    const double extent = std::min(easedExtent * radius, room);
    const double handle = (8 * (1 - 1 / std::numbers::sqrt2) * radius - extent) / 3;
    const auto addCorner = [&](QPointF corner, QPointF in, QPointF out) {
        path.lineTo(corner - in * extent);
        path.cubicTo(corner - in * handle, corner + out * handle, corner + out * extent);
    };
    path.moveTo(rect.left() + extent, rect.top());
    addCorner(rect.topRight(), {1, 0}, {0, 1});
    addCorner(rect.bottomRight(), {0, 1}, {-1, 0});
    addCorner(rect.bottomLeft(), {-1, 0}, {0, -1});
    addCorner(rect.topLeft(), {0, -1}, {1, 0});
    path.closeSubpath();
    return path;
}

QPainterPath pelkoCirclePath(QPointF center, double diameter)
{
    QPainterPath path;
    path.addEllipse(center, diameter / 2, diameter / 2);
    return path;
}

QPainterPath pelkoPolygonPath(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QList(corners));
    path.closeSubpath();
    return path;
}

QPainterPath pelkoLinePath(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}
