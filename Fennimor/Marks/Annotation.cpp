/*
 * Edits a mark through its two points, `start` and `end`. `handles()` places the grips from them,
 * `handle()` picks the nearest one, and `move()` takes that grip and writes the dragged position
 * back, as both corners for a box or as a single point otherwise. A bent arrow also stores a point
 * on its curve, which `curveControl()` converts into the control point that `centerline()`
 * samples. Nothing is cached, so results follow the fields as they are at the time of the call.
 */
#include "Fennimor/Marks/Annotation.h"

#include "Fennimor/Text/Equivalence.h"

#include <tuple>

namespace Fennimor {
namespace {

// The width / height that a resize must hold, or none if both sides are free. A magnifier stays at
// 1 and an image keeps its shape even when not constrained: 300 by 200 gives 1.5. The height check
// prevents a division by zero, so a flat box resizes freely.
std::optional<double> aspectToKeep(const Annotation& mark, bool constrained)
{
    if (mark.kind == AnnotationKind::magnifier)
        return 1;
    const Rect box = mark.rect();
    if ((constrained || mark.kind == AnnotationKind::image) && box.height() > 0)
        return box.width() / box.height();
    return std::nullopt;
}

} // namespace

Annotation::Annotation(AnnotationKind kind, Point start, std::optional<Point> end,
                       const std::optional<AnnotationStyle>& style, QUuid id)
    : id(id)
    , kind(kind)
    , start(start)
    , end(end.value_or(start))
    , style(style.value_or(AnnotationStyle::defaults(kind)))
{}

bool Annotation::isDegenerate() const
{
    constexpr double shortestSegment = 4;
    constexpr double shortestSide = 3;
    if (isSegment(kind))
        return start.distance(end) < shortestSegment;
    if (isBoxed(kind))
        return rect().width() < shortestSide || rect().height() < shortestSide;
    if (kind == AnnotationKind::pen)
        return points.size() < 2;
    return kind == AnnotationKind::text && text.trimmed().isEmpty();
}

std::vector<PlacedHandle> Annotation::handles() const
{
    std::vector<PlacedHandle> placed;
    if (isBoxed(kind)) {
        for (const RectHandle grip : allRectHandles)
            placed.push_back({grip, pointIn(grip, rect())});
    }
    if (isSegment(kind))
        placed.push_back({PointHandle::start, start});
    // A counter offers a grip only once it has a tail, and then only at the tip.
    if (isSegment(kind) || hasCounterPointer())
        placed.push_back({PointHandle::end, end});
    // An arrow that is still straight shows its bend grip halfway, without `bend` being set.
    if (kind == AnnotationKind::arrow)
        placed.push_back({PointHandle::bend, bend.value_or(start.midpoint(end))});
    return placed;
}

std::optional<AnnotationHandle> Annotation::handle(Point at, double radius) const
{
    const std::vector<PlacedHandle> placed = handles();
    const auto distance = [at](const PlacedHandle& candidate) { return candidate.position.distance(at); };
    const auto nearest = std::ranges::min_element(placed, {}, distance);
    // Pens, texts and counters without a tail have no grips, so the end check must precede the
    // dereference. Of equally near grips the first placed wins.
    if (nearest != placed.end() && distance(*nearest) <= radius)
        return nearest->handle;
    return std::nullopt;
}

void Annotation::translate(Point by)
{
    start = start + by;
    end = end + by;
    if (bend)
        bend = *bend + by;
    for (Point& point : points)
        point = point + by;
}

void Annotation::dragBody(Point by)
{
    // Without a tail both points must move together, or the drag itself would part them and create
    // a tail.
    if (hasCounterPointer())
        start = start + by;
    else
        translate(by);
}

void Annotation::move(AnnotationHandle handle, Point to, bool constrained)
{
    if (const auto* grip = std::get_if<RectHandle>(&handle)) {
        const Rect box = resize(rect(), *grip, to, aspectToKeep(*this, constrained));
        // The corners are stored anew as top left and bottom right, whichever corner the mark was
        // drawn from.
        start = box.topLeft();
        end = box.bottomRight();
        return;
    }
    switch (std::get<PointHandle>(handle)) {
    case PointHandle::start:
        // The opposite end is the fixed point around which the direction snaps.
        start = constrained ? Geometry::snapAngle(end, to) : to;
        break;
    case PointHandle::end:
        end = constrained ? Geometry::snapAngle(start, to) : to;
        break;
    case PointHandle::bend:
        bend = to;
        break;
    }
}

std::optional<Point> Annotation::curveControl() const
{
    if (kind != AnnotationKind::arrow || !bend)
        return std::nullopt;
    return Geometry::quadControl(start, end, *bend);
}

std::vector<Point> Annotation::centerline() const
{
    constexpr int curveSegments = 32;
    if (const auto control = curveControl())
        return Geometry::quadPolyline(start, *control, end, 0, 1, curveSegments);
    return {start, end};
}

bool Annotation::hasCounterPointer() const
{
    return kind == AnnotationKind::counter && end != start;
}

double Annotation::counterRadius(double fontSize)
{
    // The floor holds below a font size of 12.5; size 18 gives 14.4.
    return std::max(0.8 * fontSize, 10.0);
}

double Annotation::counterPointerWidth(double radius)
{
    return std::max(0.2 * radius, 2.0);
}

// Tries four diagonal places in order and takes the first where the whole badge fits, hence the
// inset by its radius. A radius of 10 steps about 18.4 along each axis, 26 in all. If none fits,
// the first is used even though it reaches outside.
Point Annotation::counterBadgeCenter(Point pointingAt, double radius, const Rect& within)
{
    constexpr double distanceInRadii = 2.6;
    const double step = distanceInRadii * radius / std::numbers::sqrt2;
    const std::array offsets{Point(-step, -step), Point(step, -step), Point(-step, step), Point(step, step)};
    for (const Point offset : offsets) {
        if (within.insetBy(radius, radius).contains(pointingAt + offset))
            return pointingAt + offset;
    }
    return pointingAt + offsets.front();
}

bool Annotation::operator==(const Annotation& other) const
{
    // A new field must be added to this list, or marks that differ only in it compare as equal.
    const auto allButText = [](const Annotation& mark) {
        return std::tie(mark.id, mark.kind, mark.start, mark.end, mark.bend, mark.points, mark.style, mark.number,
                        mark.fillColor, mark.imageID);
    };
    return allButText(*this) == allButText(other) && isSameText(text, other.text);
}

} // namespace Fennimor
