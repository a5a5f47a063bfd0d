/*
 * Builds arrow outlines from end points and a line width. Both kinds of arrow take their head size
 * from metrics(). A straight arrow becomes one closed polygon, while a curved one gets an open
 * shaft along a quadratic curve and separate triangles from headPath().
 */
#include "Fennimor/Rendering/ArrowGeometry.h"

#include "Fennimor/Geometry/Geometry.h"

namespace Fennimor::ArrowGeometry {
namespace {

QPainterPath openFigure(std::span<const Point> points)
{
    // There must be at least one point, since front() of an empty span is undefined.
    QPainterPath path(points.front());
    // Winding fill keeps overlapping parts solid, where the default odd-even rule could leave
    // holes.
    path.setFillRule(Qt::WindingFill);
    for (const Point point : points.subspan(1))
        path.lineTo(point);
    return path;
}

QPainterPath closedFigure(std::initializer_list<Point> corners)
{
    QPainterPath path = openFigure(corners);
    path.closeSubpath();
    return path;
}

/// How far along the curve the first point lies that is `distance` away from the tip; 0 if none is.
double shareToLeaveOut(Point tip, Point control, Point otherEnd, double distance)
{
    // The distance is measured straight from the tip, not along the curve. It is sampled, so the
    // result can lie up to 1/200 beyond the exact share.
    constexpr int steps = 200;
    for (int step = 0; step <= steps; ++step) {
        const double share = double(step) / steps;
        if (Geometry::quadPoint(tip, control, otherEnd, share).distance(tip) >= distance)
            return share;
    }
    return 0;
}

} // namespace

Metrics metrics(double lineWidth, double length)
{
    constexpr double largestShareOfLength = 0.45;
    const Metrics full{std::max(3.6 * lineWidth, 12.0), std::max(3 * lineWidth, 11.0), std::max(1.0, lineWidth)};
    const double limit = largestShareOfLength * length;
    // The shaft keeps its width when the head shrinks. Line width 4 and length 20 give a full head
    // of 14.4 by 12 and a limit of 9, so the factor 0.625 makes it 9 by 7.5.
    const double factor = full.headLength > limit ? std::max(1.0, limit) / full.headLength : 1;
    return {full.headLength * factor, full.headWidth * factor, full.shaftWidth};
}

QPainterPath straightArrowPath(Point from, Point to, double lineWidth, bool doubleHeaded)
{
    const double length = from.distance(to);
    // Written as a negation so that a NaN length ends here too.
    if (!(length > 0))
        return {};
    const Metrics size = metrics(lineWidth, length);
    const Point along = (to - from) / length;
    const Point shaft = along.perpendicular() * (size.shaftWidth / 2);
    const Point barb = along.perpendicular() * (size.headWidth / 2);
    const Point neck = to - along * size.headLength;
    if (!doubleHeaded) {
        constexpr double taper = 0.35;
        // The outline runs up one side to the tip and back down the other, starting narrow at the
        // tail.
        return closedFigure(
            {from + shaft * taper, neck + shaft, neck + barb, to, neck - barb, neck - shaft, from - shaft * taper});
    }
    const Point backNeck = from + along * size.headLength;
    return closedFigure({backNeck + shaft, neck + shaft, neck + barb, to, neck - barb, neck - shaft, backNeck - shaft,
                         backNeck - barb, from, backNeck + barb});
}

QPainterPath headPath(Point tip, Point direction, const Metrics& metrics)
{
    const Point along = direction.normalized();
    const Point base = tip - along * metrics.headLength;
    const Point barb = along.perpendicular() * (metrics.headWidth / 2);
    return closedFigure({base + barb, tip, base - barb});
}

CurvedArrow curvedArrow(Point from, Point to, Point through, double lineWidth, bool doubleHeaded)
{
    constexpr double shareOfHeadWithoutShaft = 0.6;
    constexpr int shaftSegments = 40;
    const Point control = Geometry::quadControl(from, to, through);
    // The curve's length is estimated as its chord plus how far the middle point lies from that
    // chord.
    const Metrics size = metrics(lineWidth, Geometry::distanceToSegment(through, from, to) + from.distance(to));
    const double cut = shareOfHeadWithoutShaft * size.headLength;
    const double first = doubleHeaded ? shareToLeaveOut(from, control, to, cut) : 0;
    // The curve is searched backwards from its end, hence the subtraction from 1. Stopping the
    // shaft short of the tip keeps its stroke from showing beyond the point.
    const double last = 1 - shareToLeaveOut(to, control, from, cut);

    // A quadratic curve arrives at its end in the direction from the control point, so the head
    // follows the bend.
    CurvedArrow arrow{openFigure(Geometry::quadPolyline(from, control, to, first, last, shaftSegments)),
                      headPath(to, to - control, size)};
    if (doubleHeaded)
        arrow.heads.addPath(headPath(from, from - control, size));
    return arrow;
}

} // namespace Fennimor::ArrowGeometry
