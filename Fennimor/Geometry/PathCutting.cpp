#include "Fennimor/Geometry/PathCutting.h"

#include "Fennimor/Geometry/Geometry.h"

namespace Fennimor {
namespace {

/// A line (two points) or a cubic curve (four).
template <size_t count>
using Segment = std::array<Point, count>;

template <size_t count>
std::pair<Segment<count>, Segment<count>> halves(Segment<count> segment)
{
    Segment<count> first;
    for (size_t level = 0; level < count; ++level) {
        first[level] = segment.front();
        for (size_t index = 0; index + level + 1 < count; ++index)
            segment[index] = segment[index].midpoint(segment[index + 1]);
    }
    return {first, segment};
}

/// Keeps the segments inside a fence around the window, and pushes those that miss the window onto the fence. Neither
/// changes how often the path winds around a point of the window. Any other segment is halved until one applies.
struct Cutter {
    Rect window;
    Rect fence;
    QPainterPath result;

    Point fenced(Point point) const
    {
        return {std::clamp(point.x, fence.minX(), fence.maxX()), std::clamp(point.y, fence.minY(), fence.maxY())};
    }

    template <size_t count>
    void add(const Segment<count>& segment)
    {
        const Rect bounds = Geometry::boundingBox(segment);
        const bool isInside = fence.contains(bounds);
        if (!isInside && !window.intersection(bounds).isNull()) {
            const auto [first, second] = halves(segment);
            add(first);
            add(second);
        } else if (isInside && count == 4) {
            result.cubicTo(segment[1], segment[count - 2], segment.back());
        } else {
            result.lineTo(fenced(segment.back()));
        }
    }
};

} // namespace

QPainterPath cutToWindow(const QPainterPath& path, const Rect& window)
{
    if (window.isEmpty() || path.isEmpty())
        return {};
    Cutter cutter{window, window.grownBy(std::max(window.width(), window.height()) / 4)};
    if (cutter.fence.contains(Rect(path.controlPointRect())))
        return path;

    const auto pointAt = [&](int index) { return Point(QPointF(path.elementAt(index))); };
    cutter.result.setFillRule(path.fillRule());
    int first = 0;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            first = index;
            cutter.result.moveTo(cutter.fenced(pointAt(index)));
        } else if (element.isLineTo()) {
            cutter.add(Segment<2>{pointAt(index - 1), pointAt(index)});
        } else if (element.isCurveTo()) {
            cutter.add(Segment<4>{pointAt(index - 1), pointAt(index), pointAt(index + 1), pointAt(index + 2)});
        }
        // Filling closes every figure, and that edge may cross the window too.
        if (index + 1 == path.elementCount() || path.elementAt(index + 1).isMoveTo())
            cutter.add(Segment<2>{pointAt(index), pointAt(first)});
    }
    return cutter.result;
}

} // namespace Fennimor
