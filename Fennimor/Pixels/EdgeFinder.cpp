/*
 * Walks from a pixel in four directions until the colour changes or the buffer ends, and reports
 * the last pixel reached each way.
 */
#include "Fennimor/Pixels/EdgeFinder.h"

namespace Fennimor::EdgeFinder {

std::optional<EdgeSpan> span(const PixelBuffer& buffer, int x, int y, int tolerance)
{
    if (!buffer.contains(x, y))
        return std::nullopt;
    const quint32 reference = buffer.rgba(x, y);
    const auto matches = [&](QPoint pixel) {
        // The bounds check ends the walk: pixels outside read as clear and would match a clear
        // start forever. Comparing with the start, not the neighbour, stops a slow gradient from
        // extending the run.
        return buffer.contains(pixel.x(), pixel.y())
               && PixelBuffer::matches(buffer.rgba(pixel.x(), pixel.y()), reference, tolerance);
    };
    const auto lastMatch = [&](QPoint step) {
        QPoint pixel(x, y);
        while (matches(pixel + step))
            pixel += step;
        return pixel;
    };
    return EdgeSpan{lastMatch({-1, 0}).x(), lastMatch({1, 0}).x(), lastMatch({0, -1}).y(), lastMatch({0, 1}).y()};
}

} // namespace Fennimor::EdgeFinder
