#pragma once

#include "Fennimor/Pixels/PixelBuffer.h"

namespace Fennimor {

/// The first and the last pixel of a run, across and down.
struct EdgeSpan {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }

    bool operator==(const EdgeSpan&) const = default;
};

namespace EdgeFinder {

/// How far the pixel's colour reaches along its row and its column. None outside the buffer.
std::optional<EdgeSpan> span(const PixelBuffer& buffer, int x, int y, int tolerance);

} // namespace EdgeFinder
} // namespace Fennimor
