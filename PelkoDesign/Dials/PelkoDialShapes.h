#pragma once

// The shapes of the round gauges. Each lies on the largest circle in its rectangle. A fraction runs clockwise from the
// lower left, over the top, to the lower right, so that the ring is open at the bottom.

#include "PelkoDesign/Tokens/PelkoTokens.h"

#include <QPainterPath>

/// The point of the circle at `fraction`, moved `inset` towards the centre.
QPointF pelkoDialPoint(const QRectF& rect, double fraction, double inset = 0,
                       double sweepDegrees = PelkoTokens::Dial::sweep);

/// The scale: 51 ticks, every fifth of them long.
struct DialTicks {
    double sweepDegrees = PelkoTokens::Dial::sweep;

    QPainterPath path(const QRectF& rect) const;
};

/// One stroke from the circle towards its centre.
struct DialMarker {
    double fraction = 0;
    double sweepDegrees = PelkoTokens::Dial::sweep;
    double length = 0;

    QPainterPath path(const QRectF& rect) const;
};

/// The stretch of the ring between two fractions, which are clamped. Empty unless it ends after it starts.
struct DayArc {
    double start = 0;
    double end = 1;

    QPainterPath path(const QRectF& rect) const;
};
