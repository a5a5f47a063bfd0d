#pragma once

#include <QImage>
#include <QPainterPath>

#include <functional>

namespace Fennimor {

/// Pixels and their place on a grid. One without an image shows nothing.
struct Sprite {
    QImage image;
    QPoint origin;

    static Sprite clear(const QRect& rect);

    bool isNull() const { return image.isNull(); }
    QRect rect() const { return {origin, image.size()}; }
    /// Empty if all of it is clear.
    QRect visibleRect() const;
    /// Without its clear margins.
    Sprite trimmed() const;

    /// Hands over an antialiasing painter whose origin is the grid's and whose unit is `density` pixels.
    void paint(double density, const std::function<void(QPainter&)>& draw);
    /// Clears what lies outside the path, which is given in pixels of the grid.
    void keepInside(const QPainterPath& path);
    /// Pixel for pixel, as far as it lies in the area.
    void draw(QPainter& painter, const QRect& area) const;
};

} // namespace Fennimor
