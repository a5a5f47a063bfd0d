#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <QPainterPath>

#include <span>
#include <vector>

namespace Fennimor {

/// A line with round joins.
struct Stroke {
    double width = 1;
    Qt::PenCapStyle cap = Qt::RoundCap;
    bool dashed = false;

    /// The area that it covers along a path.
    QPainterPath outline(const QPainterPath& path) const;
};

QPainterPath linePath(Point from, Point to);
QPainterPath ellipsePath(const Rect& rect);
/// The radius is cut to what the rectangle has room for; a negative one gives square corners.
QPainterPath roundedPath(const Rect& rect, double radius);
/// A curve through the middles between the points, as short pieces that follow one another.
std::vector<QPainterPath> smoothPath(std::span<const Point> points);

} // namespace Fennimor
