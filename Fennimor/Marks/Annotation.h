#pragma once

#include "Fennimor/Geometry/Geometry.h"
#include "Fennimor/Marks/AnnotationStyle.h"

#include <QUuid>

#include <variant>

namespace Fennimor {

/// The grips of a mark that is shaped by its points.
enum class PointHandle { start, end, bend };
/// One grip of a mark: of its box, or one of its points.
using AnnotationHandle = std::variant<RectHandle, PointHandle>;

struct PlacedHandle {
    AnnotationHandle handle;
    Point position;

    bool operator==(const PlacedHandle&) const = default;
};

/// One mark. Its coordinates are points of the whole picture, whatever the crop.
struct Annotation {
    QUuid id;
    AnnotationKind kind = AnnotationKind::arrow;
    Point start; ///< Also the corner of a text and the centre of a counter.
    Point end; ///< Also the tip of a counter's tail.
    std::optional<Point> bend; ///< A bent arrow passes through it.
    std::vector<Point> points; ///< The stroke of a pen.
    AnnotationStyle style;
    QString text;
    qint64 number = 0; ///< What a counter shows.
    std::optional<RGBAColor> fillColor; ///< What an erase mark covers with; white if absent.
    std::optional<QUuid> imageID;

    Annotation() = default;
    /// `end` defaults to `start`, and `style` to the kind's.
    Annotation(AnnotationKind kind, Point start, std::optional<Point> end = {},
               const std::optional<AnnotationStyle>& style = {}, QUuid id = QUuid::createUuid());

    /// The box between `start` and `end`.
    Rect rect() const { return Rect::fromCorners(start, end); }
    /// What a selection frames. For what to repaint, see `DocumentRenderer::paintedRect`.
    Rect bounds() const;
    bool hitTest(Point point, double tolerance) const;
    /// Too small or too empty to keep.
    bool isDegenerate() const;

    std::vector<PlacedHandle> handles() const;
    /// The nearest grip within the radius.
    std::optional<AnnotationHandle> handle(Point at, double radius) const;

    void translate(Point by);
    /// As `translate`, except that a counter's tail keeps pointing at its spot.
    void dragBody(Point by);
    /// Drags a grip. `constrained` keeps the aspect of a box and snaps the direction of a line.
    void move(AnnotationHandle handle, Point to, bool constrained);

    /// The control point of a bent arrow's curve.
    std::optional<Point> curveControl() const;
    std::vector<Point> centerline() const;

    bool hasCounterPointer() const;
    static double counterRadius(double fontSize);
    static double counterPointerWidth(double radius);
    /// A place for a badge diagonally beside its target, inside the bounds if possible.
    static Point counterBadgeCenter(Point pointingAt, double radius, const Rect& within);

    /// Texts count as equal when they are canonically equivalent.
    bool operator==(const Annotation& other) const;
};

} // namespace Fennimor
