// How a scene looks.

#include "Fennimor/Rendering/TextLayout.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Marking/Canvas/CanvasScene.h"

#include <QPainter>
#include <QPainterPath>

using namespace Fennimor;

namespace Glimra {
namespace {

constexpr double lineWidth = 1.5;
// A stroke lies half on each side of its path, so the halo reaches just as far as `strokeReach`,
// the margin with which frames and lines are repainted. A wider one would leave traces when they
// move.
constexpr double haloWidth = 2 * Decorations::strokeReach;
constexpr double selectionHaloOpacity = 0.9;
constexpr double gapHaloOpacity = 0.55;
constexpr double handleRingWidth = 2;
constexpr double pillRadius = 4;

/// From this many screen pixels to one of the picture, those are shown as squares.
constexpr double crispEnlargement = 2;

// Flat caps end a line exactly at its points, and mitred joins keep the corners of a frame square.
void stroke(QPainter& painter, const QPainterPath& path, const QColor& color, double width)
{
    painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

QPainterPath outline(const Rect& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

bool drawShot(const CanvasScene& scene, const DocumentRenderer& renderer, QPainter& painter, QDeadlineTimer deadline)
{
    // Device pixels for each pixel of the picture. At zoom 1 on a screen of ratio 2, a picture of
    // scale 2 gives 1 * 2 / 2 = 1 and is smoothed; at zoom 2 it gives 2 and shows squares.
    const double enlargement = scene.zoom * painter.device()->devicePixelRatio() / renderer.scale();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, enlargement < crispEnlargement);
    // Moved before it is scaled, because the origin of the shot is in widget coordinates already.
    painter.translate(scene.shotRect().origin);
    painter.scale(scene.zoom, scene.zoom);
    const bool isWhole = renderer.draw(scene.state, painter, scene.options, deadline);
    // The decorations that follow are in widget coordinates and must not be zoomed.
    painter.restore();
    return isWhole;
}

void drawCropFrame(const Rect& frame, const Rect& picture, QPainter& painter)
{
    // Four plain fills cost much less than one path with a hole.
    const QRectF outer = snapToPixels(painter, picture);
    // Cut to the picture, as a crop reaching beyond it would turn some of the four sides inside
    // out.
    const QRectF inner = snapToPixels(painter, frame) & outer;
    // Top and bottom take the full width, left and right only the height between, so no strip is
    // shaded twice. For a picture of (0, 0) to (100, 80) and a crop of (20, 10) to (70, 60), the
    // left side is (0, 10) to (20, 60) and the bottom (0, 60) to (100, 80).
    for (const QRectF& side : {QRectF(outer.topLeft(), QPointF(outer.right(), inner.top())),
                               QRectF(QPointF(outer.left(), inner.top()), inner.bottomLeft()),
                               QRectF(inner.topRight(), QPointF(outer.right(), inner.bottom())),
                               QRectF(QPointF(outer.left(), inner.bottom()), outer.bottomRight())})
        painter.fillRect(side & painter.window(), Look::shade());
    painter.setRenderHint(QPainter::Antialiasing);
    stroke(painter, outline(frame), Qt::white, lineWidth);
}

void drawSelectionFrame(const Rect& frame, QPainter& painter)
{
    // The wider halo goes first, so that it shows only as a rim on both sides of the accent line.
    stroke(painter, outline(frame), faded(Qt::white, selectionHaloOpacity), haloWidth);
    stroke(painter, outline(frame), Look::accent(), lineWidth);
}

void drawHandle(Point center, QPainter& painter)
{
    // The ring's pen is centred on the ellipse, so half its width is taken off and the outer edge
    // comes to `handleRadius`, which the repainting counts on.
    constexpr double ringRadius = Decorations::handleRadius - handleRingWidth / 2;
    painter.setPen(QPen(Look::accent(), handleRingWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(center, ringRadius, ringRadius);
}

void drawGapLine(const GapLine& line, QPainter& painter)
{
    // The line and both ticks are one path, so the whole halo lies below the whole of the amber
    // line, even where they cross.
    QPainterPath path(line.from);
    path.lineTo(line.to);
    for (const Point end : {line.from, line.to}) {
        path.moveTo(end - line.tick);
        path.lineTo(end + line.tick);
    }
    stroke(painter, path, faded(Qt::black, gapHaloOpacity), haloWidth);
    stroke(painter, path, Look::amber(), lineWidth);
}

void drawGapLabel(const GapLine& line, QPainter& painter)
{
    fillRounded(painter, line.pill, pillRadius, Look::hudBackground());
    TextLayout::drawCentered(line.label, Decorations::gapFont(), RGBAColor::white, line.pill.center(), painter);
}

} // namespace

// Paints from the ground up: shot, frame, handles, gap lines, labels. The result is that of
// drawing the shot; the decorations are drawn in full even when it is false. Clip and render hints
// stay changed on the painter.
bool paintScene(const CanvasScene& scene, const DocumentRenderer& renderer, QPainter& painter, QDeadlineTimer deadline)
{
    const bool isWhole = drawShot(scene, renderer, painter, deadline);

    // Only the crop's handles stand out over the edge of the shot.
    const Decorations& decorations = scene.decorations;
    if (decorations.cropFrame)
        drawCropFrame(*decorations.cropFrame, scene.shotRect(), painter);
    else
        painter.setClipRect(snapToPixels(painter, scene.shotRect()) & painter.window(), Qt::IntersectClip);

    painter.setRenderHint(QPainter::Antialiasing);
    if (decorations.selectionFrame)
        drawSelectionFrame(*decorations.selectionFrame, painter);
    for (const Point handle : decorations.handles)
        drawHandle(handle, painter);
    // Labels last, so that neither line runs through the other's.
    for (const GapLine& line : decorations.gapLines)
        drawGapLine(line, painter);
    for (const GapLine& line : decorations.gapLines)
        drawGapLabel(line, painter);
    return isWhole;
}

} // namespace Glimra
