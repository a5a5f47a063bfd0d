#include "Fennimor/Rendering/Raster/PixelGrid.h"

#include "Fennimor/Geometry/Rounding.h"
#include "Fennimor/Pixels/PixelRect.h"

#include <QPaintEngine>

namespace Fennimor {
namespace {

/// Halves go up on both sides of zero, and despite rounding errors: moving by whole pixels must change nothing.
double nearestPixel(double coordinate)
{
    constexpr double roundingError = 1e-4;
    return std::floor(coordinate + 0.5 + roundingError);
}

Point nearestPixel(Point point)
{
    return {nearestPixel(point.x), nearestPixel(point.y)};
}

bool isAlmost(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * b;
}

} // namespace

PixelGrid::PixelGrid(QPainter& painter, Point corner, double scale)
    : painter_(painter)
{
    painter.save();
    painter.translate(corner);
    const QTransform toDevice = painter.deviceTransform();
    density_ = std::sqrt(std::abs(toDevice.determinant()));
    if (isAlmost(density_, scale))
        density_ = scale;

    // A painter that turns or stretches is left to do that to the finished pixels.
    QTransform gridToDevice = density_ > 0 ? QTransform::fromScale(1 / density_, 1 / density_) * toDevice : toDevice;
    if (!toDevice.isRotating() && isAlmost(toDevice.m11(), density_) && isAlmost(toDevice.m22(), density_)) {
        const Point exact(toDevice.dx(), toDevice.dy());
        const Point origin = nearestPixel(exact);
        phase_ = exact - origin;
        gridToDevice = QTransform::fromTranslate(origin.x, origin.y);
    }

    // What is left of the device's transform then is its pixel ratio and a widget's place in its window.
    painter.setWorldTransform({});
    painter.setWorldTransform(gridToDevice * painter.deviceTransform().inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

PixelGrid::~PixelGrid()
{
    painter_.restore();
}

QRect PixelGrid::exposedArea() const
{
    const QPaintEngine& engine = *painter_.paintEngine();
    QRect onDevice = engine.systemClip().boundingRect();
    if (onDevice.isEmpty())
        onDevice = QRect(0, 0, engine.paintDevice()->width(), engine.paintDevice()->height());
    const QRect exposed = PixelRect::covering(painter_.deviceTransform().inverted().mapRect(QRectF(onDevice)));
    if (!painter_.hasClipping())
        return exposed;
    // The painter rounds a clip to pixels in its own way.
    return exposed & PixelRect::covering(Rect(painter_.clipBoundingRect()).grownBy(1));
}

QRegion PixelGrid::exposedRegion() const
{
    const QRegion onDevice = painter_.paintEngine()->systemClip();
    const QTransform toDevice = painter_.deviceTransform();
    if (onDevice.rectCount() < 2 || toDevice.type() > QTransform::TxTranslate)
        return exposedArea();
    return onDevice.translated(-qRound(toDevice.dx()), -qRound(toDevice.dy()));
}

QRect PixelGrid::snapped(const Rect& rect) const
{
    const Point origin = nearestPixel(phase_ + rect.topLeft() * density_);
    return PixelRect::covering({origin, Size(pixelCount(rect.width(), density_), pixelCount(rect.height(), density_))});
}

int PixelGrid::pixelCount(double length, double density)
{
    return std::max(1, saturatingRound(nearestPixel(length * density)));
}

} // namespace Fennimor
