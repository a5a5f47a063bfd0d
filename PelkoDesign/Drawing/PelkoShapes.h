#pragma once

#include <QPainterPath>
#include <QPen>

/// A pen with mitred joins.
QPen pelkoPen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap);

/// With flat caps; `on` and `off` are in points.
QPen pelkoDashedPen(const QColor& color, double width, double on, double off);

/// A rectangle with continuous corners, which ease into the sides where there is room. Empty for an empty rectangle.
QPainterPath pelkoRoundedPath(const QRectF& rect, double radius);

QPainterPath pelkoCirclePath(QPointF center, double diameter);

/// The closed figure through `corners`.
QPainterPath pelkoPolygonPath(std::initializer_list<QPointF> corners);

QPainterPath pelkoLinePath(QPointF from, QPointF to);
