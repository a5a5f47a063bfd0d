/*
 * Turns fractions of the scale into points, strokes and arcs. A single mapping from fraction to
 * angle serves them all, so ticks, markers and arc ends meet when they share a rectangle and a
 * sweep. The results are bare paths: width, cap and color are up to whoever strokes them.
 */
#include "PelkoDesign/Dials/PelkoDialShapes.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include <QtMath>

using namespace PelkoTokens;

namespace {

double radiusIn(const QRectF& rect)
{
    // A rectangle inset past its own centre has negative sides; its radius counts as 0.
    return std::max(0.0, std::min(rect.width(), rect.height()) / 2);
}

/// Clockwise from 3 o'clock.
double degreesAt(double fraction, double sweepDegrees)
{
    // The gap is split evenly around 90, the bottom. With a sweep of 270, fraction 0 gives 135,
    // 0.5 gives 270, the top, and 1 gives 405, the same as 45. Fractions outside 0 to 1 are not
    // clamped here and run on into the gap.
    return 90 + (360 - sweepDegrees) / 2 + fraction * sweepDegrees;
}

} // namespace

QPointF pelkoDialPoint(const QRectF& rect, double fraction, double inset, double sweepDegrees)
{
    const double angle = qDegreesToRadians(degreesAt(fraction, sweepDegrees));
    return rect.center() + (radiusIn(rect) - inset) * QPointF(std::cos(angle), std::sin(angle));
}

QPainterPath DialTicks::path(const QRectF& rect) const
{
    constexpr double longOfRadius = 0.14;
    constexpr double shortOfRadius = 0.07;

    QPainterPath path;
    // Both ends of the scale get a tick, hence one more tick than there are steps.
    for (int tick = 0; tick <= Dial::minorTicks; ++tick) {
        const bool isLong = tick % (Dial::minorTicks / Dial::majorTicks) == 0;
        const double length = (isLong ? longOfRadius : shortOfRadius) * radiusIn(rect);
        path.addPath(DialMarker{double(tick) / Dial::minorTicks, sweepDegrees, length}.path(rect));
    }
    return path;
}

QPainterPath DialMarker::path(const QRectF& rect) const
{
    return pelkoLinePath(pelkoDialPoint(rect, fraction, length, sweepDegrees),
                         pelkoDialPoint(rect, fraction, 0, sweepDegrees));
}

QPainterPath DayArc::path(const QRectF& rect) const
{
    // Qt's own arcs are few curves, cut by a search: their ends miss the markers, and a short one can come out askew.
    constexpr double longestCurveDegrees = 30;

    const double from = pelkoClampedFraction(start);
    const double to = pelkoClampedFraction(end);
    // Past this check the stretch is longer than 0, so there is at least one curve to divide by.
    if (to <= from || radiusIn(rect) == 0)
        return {};

    const double degrees = (to - from) * Dial::sweep;
    const int curves = qCeil(degrees / longestCurveDegrees);
    // The usual handle length for a cubic that follows a circle, in radii. A stretch of 100
    // degrees becomes 4 curves of 25, with handles of about 0.146.
    const double handle = 4.0 / 3 * std::tan(qDegreesToRadians(degrees / curves) / 4);
    const auto tangentAt = [&](QPointF point) {
        const QPointF spoke = point - rect.center();
        // The spoke turned a quarter clockwise points the way the arc runs, so it is added when
        // leaving a point and subtracted when arriving.
        return handle * QPointF(-spoke.y(), spoke.x());
    };

    QPainterPath path(pelkoDialPoint(rect, from));
    for (int curve = 1; curve <= curves; ++curve) {
        const QPointF last = path.currentPosition();
        // The last step is exactly 1, where lerp returns its end unchanged, so the arc ends where
        // a marker would stand.
        const QPointF next = pelkoDialPoint(rect, std::lerp(from, to, double(curve) / curves));
        path.cubicTo(last + tangentAt(last), next - tangentAt(next), next);
    }
    return path;
}
