#pragma once

#include "Fennimor/Geometry/Point.h"
#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Geometry/RectHandle.h"

#include <numbers>
#include <span>
#include <vector>

/// Distances, curves and what a drag spans.
namespace Fennimor::Geometry {

/// The step that directions snap to while Shift is held.
inline constexpr double eighthOfTurn = std::numbers::pi / 4;

double distanceToSegment(Point point, Point a, Point b);
/// Infinite for an empty line.
double distanceToPolyline(Point point, std::span<const Point> line);
/// Null without points.
Rect boundingBox(std::span<const Point> points);

/// The control point of the quadratic curve that passes `through` at its middle.
Point quadControl(Point start, Point end, Point through);
Point quadPoint(Point start, Point control, Point end, double t);
std::vector<Point> quadPolyline(Point start, Point control, Point end, double from, double to, int segments);

/// `to`, turned about `from` onto the nearest whole multiple of the step.
Point snapAngle(Point from, Point to, double step = eighthOfTurn);
Rect dragRect(Point from, Point to, bool square, bool fromCenter);

} // namespace Fennimor::Geometry
