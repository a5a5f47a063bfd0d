/*
 * Places the grips of a rectangle and works out its new shape when one is dragged. Each grip is
 * split into a side for either axis, and both `pointIn` and the two ways of resizing build on
 * that. The side tables, `opposite` and `isCorner` all rely on the order of `RectHandle`, so they
 * must change together with it.
 */
#include "Fennimor/Geometry/RectHandle.h"

namespace Fennimor {
namespace {

/// Where on an axis a grip lies.
enum class Side { near, middle, far };

Side horizontalSide(RectHandle handle)
{
    using enum Side;
    // One entry for each handle in enum order: index 3, the right grip, is far here and middle in
    // the vertical table.
    constexpr std::array sides{near, middle, far, far, far, middle, near, near};
    return sides[size_t(handle)];
}

Side verticalSide(RectHandle handle)
{
    using enum Side;
    constexpr std::array sides{near, near, near, middle, far, far, far, middle};
    return sides[size_t(handle)];
}

Rect resizeFreely(const Rect& rect, RectHandle handle, Point to)
{
    const Side horizontal = horizontalSide(handle);
    const Side vertical = verticalSide(handle);
    // Only an edge on the grip's side moves. `fromCorners` sorts edges that have crossed, which
    // makes the flip.
    return Rect::fromCorners(
        {horizontal == Side::near ? to.x : rect.minX(), vertical == Side::near ? to.y : rect.minY()},
        {horizontal == Side::far ? to.x : rect.maxX(), vertical == Side::far ? to.y : rect.maxY()});
}

Rect resizeKeepingAspect(const Rect& rect, RectHandle handle, Point to, double aspect)
{
    // The opposite grip stays where it is.
    const Point anchor = pointIn(opposite(handle), rect);
    const Point drag = to - anchor;
    const Size dragged(std::abs(drag.x), std::abs(drag.y));
    // The lower limit avoids dividing by zero in a level drag.
    const double draggedAspect = dragged.width / std::max(dragged.height, std::numeric_limits<double>::epsilon());
    // At a corner the dimension that demands the larger rectangle leads: with aspect 2, a drag of
    // 100 by 20 gives 100 by 50. On an edge the dragged axis leads.
    const bool widthLeads = isCorner(handle) ? draggedAspect > aspect : verticalSide(handle) == Side::middle;
    const Size size =
        widthLeads ? Size(dragged.width, dragged.width / aspect) : Size(aspect * dragged.height, dragged.height);

    const auto start = [](Side side, double anchor, double drag, double extent) {
        // An axis that the grip does not move grows evenly to both sides of the anchor.
        if (side == Side::middle)
            return anchor - extent / 2;
        return drag < 0 ? anchor - extent : anchor;
    };
    return {Point(start(horizontalSide(handle), anchor.x, drag.x, size.width),
                  start(verticalSide(handle), anchor.y, drag.y, size.height)),
            size};
}

} // namespace

std::optional<RectHandle> rectHandleFromRawValue(qint64 rawValue)
{
    if (rawValue < 0 || rawValue >= std::ssize(allRectHandles))
        return std::nullopt;
    return RectHandle(rawValue);
}

RectHandle opposite(RectHandle handle)
{
    // Half a round further: left is 7, and (7 + 4) % 8 is 3, right.
    return allRectHandles[(size_t(handle) + allRectHandles.size() / 2) % allRectHandles.size()];
}

bool isCorner(RectHandle handle)
{
    // Corners and edges alternate, starting with a corner.
    return int(handle) % 2 == 0;
}

Point pointIn(RectHandle handle, const Rect& rect)
{
    const std::array xs{rect.minX(), rect.midX(), rect.maxX()};
    const std::array ys{rect.minY(), rect.midY(), rect.maxY()};
    return {xs[size_t(horizontalSide(handle))], ys[size_t(verticalSide(handle))]};
}

Rect resize(const Rect& rect, RectHandle handle, Point to, std::optional<double> aspect)
{
    // A missing, zero, negative or NaN aspect means a free drag.
    return aspect && *aspect > 0 ? resizeKeepingAspect(rect, handle, to, *aspect) : resizeFreely(rect, handle, to);
}

} // namespace Fennimor
