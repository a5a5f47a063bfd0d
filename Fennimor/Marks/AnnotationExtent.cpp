// Where a mark lies: its bounds, and what touches it.

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Rendering/TextLayout.h"

namespace Fennimor {
namespace {

// Growing an empty rectangle at a point gives a square around it. Font size 20 means a radius of
// 16 and a badge 32 wide; the tip of the tail adds a square reaching 3.2 / 2 + 1 = 2.6 each way.
Rect counterBounds(const Annotation& counter)
{
    const double radius = Annotation::counterRadius(counter.style.fontSize);
    const Rect badge = Rect(counter.start, Size()).grownBy(radius);
    if (!counter.hasCounterPointer())
        return badge;
    return badge.united(Rect(counter.end, Size()).grownBy(Annotation::counterPointerWidth(radius) / 2 + 1));
}

/// 0 at the centre of the ellipse in the box, 1 on its outline.
double ellipticDistance(Point point, const Rect& box)
{
    const Point offset = point - box.center();
    return std::hypot(offset.x / (box.width() / 2), offset.y / (box.height() / 2));
}

// Accepts a band on both sides of the outline: tolerance 3 and line width 4 reach 5 outwards and 5
// inwards. With a fill, the inside counts too.
bool hitsRectangle(const Annotation& mark, Point point, double tolerance)
{
    const double band = tolerance + mark.style.lineWidth / 2;
    return mark.rect().grownBy(band).contains(point)
           && (mark.style.fill != FillMode::none || !mark.rect().insetBy(band, band).contains(point));
}

bool hitsEllipse(const Annotation& mark, Point point, double tolerance)
{
    const Rect box = mark.rect();
    // Must come first, since the distance is divided by half of each side.
    if (box.isEmpty())
        return false;
    const double distance = ellipticDistance(point, box);
    const double shorterRadius = std::min(box.width(), box.height()) / 2;
    // Distances are in radii here, so the tolerance is converted by the shorter one. With radii 40
    // and 20, a tolerance of 5 allows 1.25, which is 5 points along the short axis and 10 along
    // the long one.
    if (mark.style.fill != FillMode::none)
        return distance <= tolerance / shorterRadius + 1;
    return std::abs(distance - 1) <= (tolerance + mark.style.lineWidth / 2) / shorterRadius;
}

bool hitsCounter(const Annotation& counter, Point point, double tolerance)
{
    const double radius = Annotation::counterRadius(counter.style.fontSize);
    if (point.distance(counter.start) <= tolerance + radius)
        return true;
    // The reach applies to each side of the tail's middle line, and its floor of 4 holds up to a
    // radius of 20.
    const double tailReach = std::max(0.2 * radius, 4.0);
    return counter.hasCounterPointer()
           && Geometry::distanceToSegment(point, counter.start, counter.end) <= tolerance + tailReach;
}

} // namespace

Rect Annotation::bounds() const
{
    switch (kind) {
    case AnnotationKind::arrow:
        // Uses the sampled curve because a bend can bulge out of the box between `start` and
        // `end`. The default line width of 4 adds a margin of 8.8.
        return Geometry::boundingBox(centerline()).grownBy(std::max(2.2 * style.lineWidth, 8.0));
    case AnnotationKind::line:
        return rect().grownBy(std::max(style.lineWidth, 4.0));
    case AnnotationKind::measure:
        return rect().grownBy(std::max(1.6 * style.fontSize, 16.0));
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
        return rect().grownBy(style.lineWidth / 2);
    case AnnotationKind::magnifier:
        return rect().grownBy(style.lineWidth);
    case AnnotationKind::pen:
        return Geometry::boundingBox(points).grownBy(style.lineWidth);
    case AnnotationKind::text:
        // Only `start` matters for a text; its size is measured from the content and style, so
        // `end` plays no part.
        return {start, TextLayout::measureBox(text, style)};
    case AnnotationKind::counter:
        return counterBounds(*this);
    default:
        return rect();
    }
}

bool Annotation::hitTest(Point point, double tolerance) const
{
    // Lines thinner than 2 are treated as 2 wide, so they stay easy to hit.
    const double lineReach = tolerance + std::max(style.lineWidth, 2.0) / 2;
    switch (kind) {
    case AnnotationKind::arrow:
        // The extra line width widens the reach along the whole arrow: tolerance 3 and width 4
        // give 5 + 4 = 9.
        return Geometry::distanceToPolyline(point, centerline()) <= lineReach + style.lineWidth;
    case AnnotationKind::line:
    case AnnotationKind::measure:
        return Geometry::distanceToSegment(point, start, end) <= lineReach;
    case AnnotationKind::pen:
        return Geometry::distanceToPolyline(point, points) <= tolerance + style.lineWidth / 2;
    case AnnotationKind::rectangle:
        return hitsRectangle(*this, point, tolerance);
    case AnnotationKind::ellipse:
        return hitsEllipse(*this, point, tolerance);
    case AnnotationKind::counter:
        return hitsCounter(*this, point, tolerance);
    case AnnotationKind::magnifier: {
        // The whole lens counts, not just its rim. The empty check again guards the division by
        // its sides.
        const Rect lens = rect().grownBy(tolerance);
        return !lens.isEmpty() && ellipticDistance(point, lens) <= 1;
    }
    default:
        // Kinds without a case of their own, texts among them, are hit anywhere in their bounds.
        return bounds().grownBy(tolerance).contains(point);
    }
}

} // namespace Fennimor
