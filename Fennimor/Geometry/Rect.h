#pragma once

#include "Fennimor/Geometry/Point.h"

#include <QRectF>

#include <algorithm>
#include <limits>

namespace Fennimor {

/// A rectangle that, unlike `QRectF`, leaves out its far edges and tells "nowhere" (null) from "no area" (empty).
/// `size` may be negative; every function answers for the standard form. It converts to and from `QRectF` by itself.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size)
        : origin(origin)
        , size(size)
    {}
    constexpr Rect(double x, double y, double width, double height)
        : Rect(Point(x, y), Size(width, height))
    {}
    constexpr Rect(const QRectF& rect)
        : Rect(rect.x(), rect.y(), rect.width(), rect.height())
    {}
    operator QRectF() const { return isNull() ? QRectF() : QRectF(minX(), minY(), width(), height()); }

    static Rect fromCorners(Point a, Point b);
    static Rect around(Point center, Size size);
    static constexpr Rect null() { return {nowhere, nowhere, 0, 0}; }

    constexpr double minX() const { return std::min(origin.x, origin.x + size.width); }
    constexpr double minY() const { return std::min(origin.y, origin.y + size.height); }
    constexpr double maxX() const { return std::max(origin.x, origin.x + size.width); }
    constexpr double maxY() const { return std::max(origin.y, origin.y + size.height); }
    constexpr double midX() const { return (minX() + maxX()) / 2; }
    constexpr double midY() const { return (minY() + maxY()) / 2; }
    double width() const { return std::abs(size.width); }
    double height() const { return std::abs(size.height); }
    constexpr Point topLeft() const { return {minX(), minY()}; }
    constexpr Point bottomRight() const { return {maxX(), maxY()}; }
    constexpr Point center() const { return {midX(), midY()}; }

    constexpr bool isNull() const { return origin.x == nowhere || origin.y == nowhere; }
    constexpr bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }
    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    /// Whether the two have an area in common.
    bool intersects(const Rect& other) const;

    Rect standardized() const;
    /// Null when the two lie apart; empty when they only touch.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both. A null one adds nothing.
    Rect united(const Rect& other) const;
    /// Null when a side would become negative.
    Rect insetBy(double dx, double dy) const;
    Rect grownBy(double margin) const { return insetBy(-margin, -margin); }
    constexpr Rect offsetBy(Point offset) const { return {origin + offset, size}; }
    Rect scaled(double factor) const;
    /// With each edge on the nearest pixel, at `scale` pixels per point.
    Rect snapped(double scale) const;
    /// Moved into the bounds, and cut to their size if it is larger.
    Rect constrained(const Rect& bounds) const;

    bool operator==(const Rect& other) const;

private:
    static constexpr double nowhere = std::numeric_limits<double>::infinity();
};

} // namespace Fennimor
