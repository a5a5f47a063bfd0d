#pragma once

#include "Fennimor/Geometry/Rect.h"

namespace Fennimor {

/// Converts between spaces whose y points down and a global space whose y points up from the primary screen's foot.
struct ScreenCoordinates {
    double primaryScreenHeight = 0;

    /// Between the two global spaces, in either direction.
    Rect flip(const Rect& rect) const;
    Point flip(Point point) const;

    /// From a display's own space (y down) to the upward global space, in which `screenFrame` is given.
    static Rect upwardRect(const Rect& local, const Rect& screenFrame);
    /// From the upward global space to a display's own.
    static Rect localTopLeft(const Rect& upward, const Rect& screenFrame);
    static Point localTopLeft(Point upward, const Rect& screenFrame);

    bool operator==(const ScreenCoordinates&) const = default;
};

} // namespace Fennimor
