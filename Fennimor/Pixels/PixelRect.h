#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <QRect>

namespace Fennimor {

/// A rectangle of whole pixels. It converts to and from `QRect` by itself.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr PixelRect() = default;
    constexpr PixelRect(int x, int y, int width, int height)
        : x(x)
        , y(y)
        , width(width)
        , height(height)
    {}
    constexpr PixelRect(const QRect& rect)
        : PixelRect(rect.x(), rect.y(), rect.width(), rect.height())
    {}
    constexpr operator QRect() const { return {x, y, width, height}; }

    /// The smallest one that holds the rectangle; empty for a null one. An edge that misses a pixel boundary only by
    /// a rounding error counts as lying on it, and absurd coordinates saturate.
    static PixelRect covering(const Rect& rect);

    constexpr int maxX() const { return x + width; }
    constexpr int maxY() const { return y + height; }
    constexpr bool isEmpty() const { return width < 1 || height < 1; }
    constexpr Rect toRect() const { return Rect(x, y, width, height); }
    /// Cut to a picture of this size.
    PixelRect clamped(int pictureWidth, int pictureHeight) const;

    bool operator==(const PixelRect&) const = default;
};

size_t qHash(const PixelRect& rect, size_t seed = 0);

} // namespace Fennimor
