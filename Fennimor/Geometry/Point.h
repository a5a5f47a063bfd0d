#pragma once

#include <QPointF>
#include <QSizeF>

#include <cmath>

namespace Fennimor {

/// A place or a vector in the plane. It converts to and from `QPointF` by itself, but compares exactly.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x, double y)
        : x(x)
        , y(y)
    {}
    constexpr Point(const QPointF& point)
        : Point(point.x(), point.y())
    {}
    constexpr operator QPointF() const { return {x, y}; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }

    constexpr Point midpoint(Point other) const { return (*this + other) / 2; }
    double length() const { return std::hypot(x, y); }
    double distance(Point to) const { return (to - *this).length(); }
    /// The vector of length 1 in this direction; zero stays zero.
    Point normalized() const { return length() > 0 ? *this / length() : Point(); }
    /// The vector turned by a right angle, clockwise on a screen.
    constexpr Point perpendicular() const { return {-y, x}; }

    bool operator==(const Point&) const = default;
};

/// A width and a height. It converts to and from `QSizeF` by itself.
struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double width, double height)
        : width(width)
        , height(height)
    {}
    constexpr Size(const QSizeF& size)
        : Size(size.width(), size.height())
    {}
    constexpr operator QSizeF() const { return {width, height}; }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }

    bool operator==(const Size&) const = default;
};

} // namespace Fennimor
