/*
 * Puts each panel on its preferred side of the selection, strip or pointer and flips it to the
 * opposite side when it would cross the edge of the usable area. Where that fails too, it falls
 * back on a spot inside the selection or against an edge. The functions keep no state and give a
 * result for every size, so a panel larger than the area sticks out.
 */
#include "Dorravan/Layout/Placement.h"

#include <algorithm>

using Fennimor::Point;
using Fennimor::Rect;
using Fennimor::Size;

namespace Dorravan::Placement {
namespace {

Rect usableArea(const Rect& screen)
{
    constexpr double margin = 8;
    // On a screen under 16 wide or high, the size stops at zero instead of turning negative.
    return {screen.minX() + margin, screen.minY() + margin, std::max(screen.width() - 2 * margin, 0.0),
            std::max(screen.height() - 2 * margin, 0.0)};
}

/// The left edge of a panel centred on `x` as far as the area lets it. One that is too wide sticks out on the right.
double centredLeft(double width, double x, const Rect& area)
{
    return std::max(area.minX(), std::min(x - width / 2, area.maxX() - width));
}

} // namespace

Rect strip(Size size, const Rect& selection, const Rect& screen)
{
    constexpr double gap = 14;
    const Rect area = usableArea(screen);

    // A selection at the top of the screen has its ruler inside.
    double y = std::max(selection.maxY(), std::max(selection.minY(), area.minY()) + ruler) + gap;
    if (y + size.height > area.maxY())
        y = selection.minY() - ruler - gap - size.height;
    // Neither side has room, so it goes above the higher of the two bottom edges: with an area
    // from 8 to 992, a selection from 20 to 980 and a height of 40, y is 980 - 14 - 40 = 926.
    if (y < area.minY())
        y = std::min(area.maxY(), selection.maxY()) - gap - size.height;
    return {{centredLeft(size.width, selection.midX(), area), std::max(y, area.minY())}, size};
}

Rect reading(Size size, const Rect& selection, const Rect& screen)
{
    constexpr double gap = 10;
    const Rect area = usableArea(screen);

    double x = selection.maxX() + gap;
    if (x + size.width > area.maxX())
        x = selection.minX() - ruler - gap - size.width;
    if (x < area.minX())
        x = std::min(area.maxX(), selection.maxX()) - size.width - gap;
    return {{x, std::min(area.maxY() - size.height, std::max(selection.minY(), area.minY()))}, size};
}

Point loupe(Size size, Point pointer, const Rect& screen)
{
    constexpr Point offset(24, 22);
    const Rect area = usableArea(screen);

    Point corner = pointer + offset;
    if (corner.x + size.width > area.maxX())
        corner.x = pointer.x - offset.x - size.width;
    if (corner.y + size.height > area.maxY())
        corner.y = pointer.y - offset.y - size.height;
    return {std::max(corner.x, area.minX()), std::max(corner.y, area.minY())};
}

Rect panel(Size size, const Rect& strip, double anchorX, const Rect& screen)
{
    constexpr double gap = 8;
    const Rect area = usableArea(screen);

    double y = strip.minY() - gap - size.height;
    if (y < area.minY())
        y = strip.maxY() + gap;
    // The outer maximum wins, so a panel taller than the area keeps its top in view.
    y = std::max(area.minY(), std::min(area.maxY() - size.height, y));
    return {{centredLeft(size.width, anchorX, area), y}, size};
}

} // namespace Dorravan::Placement
