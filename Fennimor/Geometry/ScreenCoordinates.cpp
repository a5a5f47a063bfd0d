/*
 * Converts points and rectangles between spaces whose y axes run in opposite directions. A
 * rectangle's `maxY()` is subtracted, not its `minY()`, because its far edge becomes the near one.
 */
#include "Fennimor/Geometry/ScreenCoordinates.h"

namespace Fennimor {

Rect ScreenCoordinates::flip(const Rect& rect) const
{
    // With a screen height of 1000, a y of 100 and a height of 50 give 850.
    return {rect.minX(), primaryScreenHeight - rect.maxY(), rect.width(), rect.height()};
}

Point ScreenCoordinates::flip(Point point) const
{
    return {point.x, primaryScreenHeight - point.y};
}

Rect ScreenCoordinates::upwardRect(const Rect& local, const Rect& screenFrame)
{
    return {screenFrame.minX() + local.minX(), screenFrame.maxY() - local.maxY(), local.width(), local.height()};
}

Rect ScreenCoordinates::localTopLeft(const Rect& upward, const Rect& screenFrame)
{
    return {upward.minX() - screenFrame.minX(), screenFrame.maxY() - upward.maxY(), upward.width(), upward.height()};
}

Point ScreenCoordinates::localTopLeft(Point upward, const Rect& screenFrame)
{
    return {upward.x - screenFrame.minX(), screenFrame.maxY() - upward.y};
}

} // namespace Fennimor
