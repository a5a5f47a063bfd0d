/*
 * Builds each symbol as a filled outline around the origin, and scales and moves it into place
 * when it is drawn. Marks inside a shape are cut out of it, so one colour is enough and the
 * background shows through. The outlines are made once, on first use, and shared by all later
 * calls.
 */
#include "PelkoDesign/Drawing/PelkoSymbol.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QPainter>

namespace {

/// The outlines are drawn in a square of this side around the origin; large, so that curves stay smooth when joined.
constexpr double side = 1000;

QPainterPath thickened(const QPainterPath& path, double width)
{
    const QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return QPainterPathStroker(pen).createStroke(path).simplified();
}

// The stroke lies half outside the edge, so it adds 90 all round and rounds the corners.
QPainterPath softened(const QPainterPath& polygon)
{
    return polygon.united(thickened(polygon, 180));
}

QPainterPath check(double scale, double width)
{
    QPainterPath path = pelkoLinePath({-390, 40}, {-120, 360});
    path.lineTo(390, -370);
    // The line is scaled before it is stroked, so the width holds at any scale.
    return thickened(QTransform::fromScale(scale, scale).map(path), width);
}

QPainterPath warningTriangle()
{
    const QPainterPath triangle = softened(pelkoPolygonPath({{0, -385}, {430, 375}, {-430, 375}}));
    return triangle - thickened(pelkoLinePath({0, -150}, {0, 80}), 115) - pelkoCirclePath({0, 265}, 140);
}

QPainterPath crossedOctagon()
{
    // With the 90 that softening adds, the octagon reaches 500 from the centre, just like the
    // disc.
    constexpr double far = 410;
    constexpr double near = 170;
    const QPainterPath octagon = softened(pelkoPolygonPath({{-near, -far},
                                                            {near, -far},
                                                            {far, -near},
                                                            {far, near},
                                                            {near, far},
                                                            {-near, far},
                                                            {-far, near},
                                                            {-far, -near}}));
    return octagon - thickened(pelkoLinePath({-near, -near}, {near, near}), 110)
           - thickened(pelkoLinePath({near, -near}, {-near, near}), 110);
}

const QPainterPath& outline(PelkoSymbol symbol)
{
    static const QPainterPath disc = pelkoCirclePath({}, side);
    // The order must follow that of PelkoSymbol, whose value is the index. A symbol without an
    // entry makes at() throw.
    static const std::array outlines{check(1, 150), disc - check(0.52, 110), warningTriangle(), crossedOctagon(), disc};
    return outlines.at(size_t(symbol));
}

} // namespace

void pelkoDrawSymbol(QPainter& painter, PelkoSymbol symbol, QPointF center, double size, const QColor& color)
{
    // Points are scaled first, then moved: at size 20, an outline point at 500 lands 10 from the
    // centre.
    const QTransform placement = QTransform::fromTranslate(center.x(), center.y()).scale(size / side, size / side);
    painter.fillPath(placement.map(outline(symbol)), color);
}
