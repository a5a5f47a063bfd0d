/*
 * Implements the set operations, scaling, snapping and fitting of rectangles. The methods read the
 * edges through `minX()` to `maxY()` and the size through `width()` and `height()`, so a negative
 * size answers like its standard form. A null rectangle has its origin at infinity, so
 * `intersection` and `united` sort it out before they compare edges.
 */
#include "Fennimor/Geometry/Rect.h"

namespace Fennimor {

Rect Rect::fromCorners(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::around(Point center, Size size)
{
    return {center - Point(size.width, size.height) / 2, size};
}

bool Rect::contains(Point point) const
{
    // The far edges are left out, so a point on the edge that two neighbours share belongs to one
    // of them.
    return minX() <= point.x && point.x < maxX() && minY() <= point.y && point.y < maxY();
}

bool Rect::contains(const Rect& other) const
{
    // Here equal edges count as inside, so a rectangle contains itself.
    return minX() <= other.minX() && other.maxX() <= maxX() && minY() <= other.minY() && other.maxY() <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    return !intersection(other).isEmpty();
}

Rect Rect::standardized() const
{
    return {minX(), minY(), width(), height()};
}

Rect Rect::intersection(const Rect& other) const
{
    if (isNull() || other.isNull())
        return null();
    // Going through the far edges would round the size of a rectangle that needs no cutting.
    if (other.contains(*this))
        return standardized();
    if (contains(other))
        return other.standardized();
    const Point from(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    const Point to(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Edges that just meet give a side of zero, which is empty but not null.
    return from.x <= to.x && from.y <= to.y ? fromCorners(from, to) : null();
}

Rect Rect::united(const Rect& other) const
{
    // The far edges of a null rectangle are infinite and would stretch the union without end.
    if (isNull() || other.isNull())
        return (isNull() ? other : *this).standardized();
    return fromCorners({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::insetBy(double dx, double dy) const
{
    const Rect inset(minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy);
    // Tests the signed size, since `width()` would hide the sign. A width of 10 inset by 5 is
    // empty; inset by 6 it would be -2, so the result is null.
    return isNull() || inset.size.width < 0 || inset.size.height < 0 ? null() : inset;
}

Rect Rect::scaled(double factor) const
{
    return {minX() * factor, minY() * factor, width() * factor, height() * factor};
}

Rect Rect::snapped(double scale) const
{
    if (!(scale > 0) || isNull())
        return *this;
    const auto snap = [scale](Point point) {
        return Point(std::round(point.x * scale), std::round(point.y * scale)) / scale;
    };
    // Edges are rounded, not the size: at scale 1, an x of 0.4 and a width of 1.2 become 0 and 2.
    return fromCorners(snap(topLeft()), snap(bottomRight()));
}

Rect Rect::constrained(const Rect& bounds) const
{
    // The size is cut first, so that the far limit cannot fall before the near one. In bounds from
    // 0 to 100, a width of 30 at 90 moves to 70.
    const Size fitting(std::min(width(), bounds.width()), std::min(height(), bounds.height()));
    return {Point(std::min(std::max(minX(), bounds.minX()), bounds.maxX() - fitting.width),
                  std::min(std::max(minY(), bounds.minY()), bounds.maxY() - fitting.height)),
            fitting};
}

bool Rect::operator==(const Rect& other) const
{
    return topLeft() == other.topLeft() && width() == other.width() && height() == other.height();
}

} // namespace Fennimor
