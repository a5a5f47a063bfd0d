/*
 * Computes distances to lines, points on quadratic curves and the outcome of drags. The larger
 * functions build on the smaller: `distanceToPolyline` takes the least of `distanceToSegment`, and
 * `quadPolyline` samples `quadPoint`. Nothing is stored between calls.
 */
#include "Fennimor/Geometry/Geometry.h"

namespace Fennimor::Geometry {

double distanceToSegment(Point point, Point a, Point b)
{
    const Point along = b - a;
    const double squaredLength = along.x * along.x + along.y * along.y;
    // Equal ends would lead to a division by zero. The negated test also catches NaN.
    if (!(squaredLength > 0))
        return point.distance(a);
    const double t = ((point.x - a.x) * along.x + (point.y - a.y) * along.y) / squaredLength;
    // Clamping keeps the nearest place between the ends. Overflow can make `t` NaN, which `clamp`
    // would pass on.
    return point.distance(a + along * (std::isnan(t) ? 1 : std::clamp(t, 0.0, 1.0)));
}

double distanceToPolyline(Point point, std::span<const Point> line)
{
    // A single point forms no segment, so the loop would answer infinity.
    if (line.size() == 1)
        return point.distance(line.front());
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t index = 1; index < line.size(); ++index)
        nearest = std::min(nearest, distanceToSegment(point, line[index - 1], line[index]));
    return nearest;
}

Rect boundingBox(std::span<const Point> points)
{
    if (points.empty())
        return Rect::null();
    Point least = points.front();
    Point most = least;
    for (const Point point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return Rect::fromCorners(least, most);
}

Point quadControl(Point start, Point end, Point through)
{
    // At t = 0.5 the curve lies halfway between the control point and the middle of the ends. From
    // (0, 0) to (10, 0) through (5, 5), the control point is (5, 10).
    return through * 2 - start.midpoint(end);
}

Point quadPoint(Point start, Point control, Point end, double t)
{
    const double rest = 1 - t;
    return start * (rest * rest) + control * (2 * rest * t) + end * (t * t);
}

std::vector<Point> quadPolyline(Point start, Point control, Point end, double from, double to, int segments)
{
    const int count = std::max(segments, 1);
    std::vector<Point> points;
    points.reserve(size_t(count) + 1);
    for (int index = 0; index <= count; ++index)
        points.push_back(quadPoint(start, control, end, from + index * (to - from) / count));
    return points;
}

Point snapAngle(Point from, Point to, double step)
{
    const double length = from.distance(to);
    if (!(length > 0 && step > 0))
        return to;
    // The length is kept and only the direction rounded: with steps of an eighth turn, (10, 3)
    // from the origin becomes about (10.44, 0).
    const double angle = std::round(std::atan2(to.y - from.y, to.x - from.x) / step) * step;
    return from + Point(std::cos(angle), std::sin(angle)) * length;
}

Rect dragRect(Point from, Point to, bool square, bool fromCenter)
{
    Point drag = to - from;
    if (square) {
        // The longer side wins and each axis keeps its direction: (-3, 5) becomes (-5, 5).
        const double side = std::max(std::abs(drag.x), std::abs(drag.y));
        drag = {drag.x < 0 ? -side : side, drag.y < 0 ? -side : side};
    }
    if (fromCenter)
        return Rect::around(from, Size(std::abs(drag.x), std::abs(drag.y)) * 2);
    return Rect::fromCorners(from, from + drag);
}

} // namespace Fennimor::Geometry
