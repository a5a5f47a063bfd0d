#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <QPainter>

namespace Fennimor {

/// While it lives, a painter counts device pixels from the picture's corner. See `Surface`.
class PixelGrid {
public:
    /// `corner` is in the painter's coordinates, and `scale` is the picture's pixels per point.
    PixelGrid(QPainter& painter, Point corner, double scale);
    ~PixelGrid();
    Q_DISABLE_COPY_MOVE(PixelGrid)

    double density() const { return density_; }
    /// What the device, its paint event and the painter's clip leave to be drawn.
    QRect exposedArea() const;
    /// The same in its true shape, which for a paint event can be a thin line through that area.
    QRegion exposedRegion() const;
    /// A rectangle in the picture's points, on the nearest device pixels and at least one of them.
    QRect snapped(const Rect& rect) const;

    /// How many pixels `snapped` gives to a length.
    static int pixelCount(double length, double density);

private:
    QPainter& painter_;
    double density_;
    Point phase_; ///< Where on the grid the corner would lie if it had not snapped.
};

} // namespace Fennimor
