/*
 * Rounds fractional rectangles outwards to whole pixels and cuts pixel rectangles to a picture's
 * size.
 */
#include "Fennimor/Pixels/PixelRect.h"

#include "Fennimor/Geometry/Rounding.h"

#include <QHashFunctions>

namespace Fennimor {

PixelRect PixelRect::covering(const Rect& rect)
{
    if (rect.isNull())
        return {};
    // At a scale such as 1.75, pixel / scale * scale is not the pixel again.
    constexpr double roundingError = 1e-7;
    // Leaves room for adding and subtracting coordinates.
    constexpr int farthest = 1 << 29;
    const auto edge = [](double value) { return std::clamp(saturatingRound(value), -farthest, +farthest); };
    // The tolerance pulls near misses onto the boundary: a left edge of 2.99999999 gives 3, not 2,
    // and a right edge of 7.00000001 gives 7, not 8.
    const int left = edge(std::floor(rect.minX() + roundingError));
    const int top = edge(std::floor(rect.minY() + roundingError));
    return {left, top, std::max(edge(std::ceil(rect.maxX() - roundingError)) - left, 0),
            std::max(edge(std::ceil(rect.maxY() - roundingError)) - top, 0)};
}

PixelRect PixelRect::clamped(int pictureWidth, int pictureHeight) const
{
    // The sum is taken in 64 bits because it could overflow an int. With x = -5 and width 20 in a
    // picture 100 wide, 15 pixels remain; without overlap the result is 0.
    const auto extent = [](qint64 from, qint64 length, qint64 limit) {
        return int(std::max<qint64>(std::min(from + length, limit) - std::max<qint64>(from, 0), 0));
    };
    return {std::max(x, 0), std::max(y, 0), extent(x, width, pictureWidth), extent(y, height, pictureHeight)};
}

size_t qHash(const PixelRect& rect, size_t seed)
{
    return qHashMulti(seed, rect.x, rect.y, rect.width, rect.height);
}

} // namespace Fennimor
