// What has to be repainted when marks change. The box around a long arrow or a large frame can be most of the screen,
// so the mark that a drag changes is followed along its strokes instead.

#include "Glimra/Marking/Canvas/Damage.h"

#include <numbers>

using namespace Fennimor;

namespace Glimra {
namespace {

/// How far a mark can paint from its centre line or its outline, in image points.
double reachOf(const Annotation& mark)
{
    const double width = mark.style.lineWidth;
    switch (mark.kind) {
    case AnnotationKind::arrow: // The barbs of the head.
        return std::max(3 * width, 12.0);
    case AnnotationKind::measure: // The label.
        return std::max(4 * width, 5 * mark.style.fontSize);
    case AnnotationKind::counter:
        return 2 * Annotation::counterRadius(mark.style.fontSize);
    case AnnotationKind::rectangle:
    case AnnotationKind::highlighter:
        return width / 2 + mark.style.cornerRadius;
    default:
        return width / 2;
    }
}

/// Whether the mark is as plain as those that the tools make.
bool isPlain(const Annotation& mark)
{
    return !mark.style.shadow && !mark.style.dashed && mark.style.fill == FillMode::none;
}

std::vector<Point> ovalOutline(const Rect& box)
{
    constexpr int sides = 96;
    std::vector<Point> outline;
    for (int corner = 0; corner <= sides; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / sides;
        outline.push_back(box.center() + Point(box.width() * std::cos(angle), box.height() * std::sin(angle)) / 2);
    }
    return outline;
}

class MarkTracer {
public:
    MarkTracer(Damage& damage, const CanvasScene& scene)
        : damage_(damage)
        , scene_(scene)
    {}

    /// False, and nothing is added, when the change is none that it can follow.
    bool addChange(const Annotation& before, const Annotation& after)
    {
        if (before.kind != after.kind || before.style != after.style || before.fillColor != after.fillColor
            || !isPlain(after))
            return false;
        reach_ = reachOf(after) * scene_.zoom;
        switch (after.kind) {
        case AnnotationKind::arrow:
        case AnnotationKind::line:
        case AnnotationKind::measure:
        case AnnotationKind::counter:
            addPolyline(before.centerline());
            addPolyline(after.centerline());
            return true;
        case AnnotationKind::ellipse:
            addPolyline(ovalOutline(before.rect()));
            addPolyline(ovalOutline(after.rect()));
            return true;
        case AnnotationKind::rectangle:
        case AnnotationKind::highlighter:
        case AnnotationKind::erase:
            damage_.addMovedEdges(scene_.widgetRect(before.rect()), scene_.widgetRect(after.rect()), reach_);
            return true;
        case AnnotationKind::pen:
            addStrokes(before.points, after.points);
            return true;
        default:
            return false;
        }
    }

private:
    void addPolyline(const std::vector<Point>& points)
    {
        for (size_t index = 1; index < points.size(); ++index)
            damage_.addLine(scene_.widgetPoint(points[index - 1]), scene_.widgetPoint(points[index]), reach_);
    }

    /// A stroke is smoothed over each three points in a row, so the last two that both share count as changed.
    void addStrokes(std::span<const Point> before, std::span<const Point> after)
    {
        constexpr size_t shared = 2;
        constexpr size_t pointsPerPiece = 16;
        const size_t same = std::ranges::mismatch(before, after).in1 - before.begin();
        for (const std::span<const Point> stroke : {before, after}) {
            for (size_t first = same - std::min(same, shared); first < stroke.size(); first += pointsPerPiece) {
                const auto piece = stroke.subspan(first, std::min(pointsPerPiece + shared, stroke.size() - first));
                damage_.add(scene_.widgetRect(Geometry::boundingBox(piece)), reach_);
            }
        }
    }

    Damage& damage_;
    const CanvasScene& scene_;
    double reach_ = 0;
};

/// The index of the one mark that differs, if there is just one.
std::optional<size_t> onlyDifference(const std::vector<Annotation>& before, const std::vector<Annotation>& after)
{
    const auto [old, changed] = std::ranges::mismatch(before, after);
    if (old == before.end() || changed == after.end() || !std::equal(old + 1, before.end(), changed + 1, after.end()))
        return std::nullopt;
    return old - before.begin();
}

} // namespace

void addChangedMarks(Damage& damage, const DocumentState& before, const CanvasScene& after,
                     const DocumentRenderer& renderer)
{
    const std::vector<Annotation>& marks = after.state.annotations;
    // A magnifier shows a hiding mark a second time, elsewhere.
    const bool hasMagnifier = std::ranges::count(marks, AnnotationKind::magnifier, &Annotation::kind) > 0;
    const std::optional<size_t> index = onlyDifference(before.annotations, marks);
    if (index && !hasMagnifier && MarkTracer(damage, after).addChange(before.annotations[*index], marks[*index]))
        return;

    DocumentState earlier = after.state;
    earlier.annotations = before.annotations;
    damage.add(after.widgetRect(renderer.changedRect(earlier, after.state)));
}

} // namespace Glimra
