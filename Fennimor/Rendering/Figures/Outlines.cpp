/*
 * Builds the paths that figures are made of: lines, ellipses, rounded rectangles and smoothed pen
 * strokes. Stroke::outline turns any such path into the area that a pen would cover, so that lines
 * can be filled like other shapes.
 */
#include "Fennimor/Rendering/Figures/Outlines.h"

#include <QTransform>

namespace Fennimor {

QPainterPath Stroke::outline(const QPainterPath& path) const
{
    constexpr double thinnest = 1e-3;
    constexpr double dash = 2.5; // In widths.
    constexpr double gap = 2;
    constexpr double mostDashes = 5000;
    // The stroker flattens curves to a fixed tolerance, which would show when zooming in.
    constexpr double precision = 16;

    if (width < thinnest || path.elementCount() == 0)
        return {};
    // A path drops a line without length, whose round caps should still leave a dot.
    if (path.elementCount() == 1)
        return cap == Qt::RoundCap ? ellipsePath(Rect::around(path.currentPosition(), {width, width})) : QPainterPath();

    QPainterPathStroker stroker;
    stroker.setWidth(width * precision);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Dashes are measured in widths, so the enlargement leaves the pattern alone. A path with room
    // for more than 5000 dashes is drawn solid, which bounds the work: at a width of 2 that is a
    // length above 45000.
    if (dashed && path.length() <= mostDashes * (dash + gap) * width)
        stroker.setDashPattern({dash, gap});
    const QTransform enlarge = QTransform::fromScale(precision, precision);
    // The path is enlarged 16 times, stroked with a width enlarged as much, and scaled back, which
    // makes the flattening error 16 times smaller.
    return enlarge.inverted().map(stroker.createStroke(enlarge.map(path)));
}

QPainterPath linePath(Point from, Point to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath ellipsePath(const Rect& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath roundedPath(const Rect& rect, double radius)
{
    // A rectangle of 100 by 20 with a radius of 30 gets 10, which makes its short sides half
    // circles.
    const double fitting = std::min({radius, rect.width() / 2, rect.height() / 2});
    QPainterPath path;
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

// Each inner point is the control point of a curve that ends halfway to the next point;
// neighbouring curves share their tangent there, so no corner shows. Two points give a straight
// line, fewer give nothing.
std::vector<QPainterPath> smoothPath(std::span<const Point> points)
{
    constexpr size_t curvesPerPiece = 32;
    if (points.size() < 2)
        return {};
    std::vector pieces{QPainterPath(points.front())};
    for (size_t index = 1; index + 1 < points.size(); ++index) {
        const Point middle = points[index].midpoint(points[index + 1]);
        pieces.back().quadTo(points[index], middle);
        // The new piece starts where the last one ended, so no gap opens. With 100 points there
        // are 98 curves, cut after 32, 64 and 96 into four pieces.
        if (index % curvesPerPiece == 0)
            pieces.emplace_back(middle);
    }
    pieces.back().lineTo(points.back());
    return pieces;
}

} // namespace Fennimor
