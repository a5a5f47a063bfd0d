#pragma once

#include "Fennimor/Geometry/Point.h"

#include <QPainterPath>

/// The outlines of arrows.
namespace Fennimor::ArrowGeometry {

struct Metrics {
    double headLength = 0;
    double headWidth = 0;
    double shaftWidth = 0;

    bool operator==(const Metrics&) const = default;
};

struct CurvedArrow {
    QPainterPath shaft; ///< Open, to be stroked. It ends inside the heads.
    QPainterPath heads;
};

/// The head grows with the line width, and shrinks on a short arrow.
Metrics metrics(double lineWidth, double length);
/// Shaft and heads as one closed figure; empty for an arrow without length.
QPainterPath straightArrowPath(Point from, Point to, double lineWidth, bool doubleHeaded);
QPainterPath headPath(Point tip, Point direction, const Metrics& metrics);
CurvedArrow curvedArrow(Point from, Point to, Point through, double lineWidth, bool doubleHeaded);

} // namespace Fennimor::ArrowGeometry
