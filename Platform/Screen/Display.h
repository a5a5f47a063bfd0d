#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class QScreen;

namespace Platform {

/// One monitor. Screen coordinates are in points, y down. A display has the same origin in points as in the desktop's
/// pixels, so scaled displays leave gaps between them, and every conversion belongs to one display.
struct Display {
    quint32 id = 0;
    QRectF frame; ///< Exactly the pixels divided by the scale, so not always whole points.
    double scale = 1;

    QRect pixels() const;
    QPointF toPixels(QPointF point) const;
    QPointF toPoints(QPointF pixel) const;
    QRectF toPoints(const QRect& pixels) const;

    bool operator==(const Display&) const = default;
};

/// Every display, the primary one first.
QList<Display> displays();
/// The display that shows most of these desktop pixels, else the first.
std::optional<Display> displayShowing(const QRect& pixels, const QList<Display>& displays);

/// A number that follows the monitor's connector, across launches and rearrangements. 0 for no screen.
quint32 displayID(const QScreen* screen);
/// Null when the display is gone.
QScreen* screenWithID(quint32 id);

} // namespace Platform
