/*
 * Draws the selection's outline, handles and rulers, and the highlight around a window, on a view
 * that lets the mouse through. The setters store the new state and ask for repaints only where the
 * old or the new marks lie, so each update has to cover all that paintEvent() can draw there.
 * Rulers and pointer marks are not stored: rulers() and pointerMarks() derive them from the
 * selection and the pointer, both for painting and for updating.
 */
#include "Glimra/Capture/Overlay/FrameView.h"

#include "Dorravan/Layout/Placement.h"
#include "Fennimor/Geometry/RectHandle.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

using Fennimor::Point;
using Fennimor::Rect;

namespace Glimra {
namespace {

constexpr double rulerRoom = Dorravan::Placement::ruler;
constexpr double bandThickness = 29;
constexpr double bandOverhang = 6;
constexpr double highlightWidth = 5;

/// Fills what lies in `outer` but not in `inner`, on whole pixels.
void fillRing(QPainter& painter, const Rect& outer, const Rect& inner, const QColor& color)
{
    // A path fills by the odd-even rule unless told otherwise, so the area inside both rectangles
    // stays empty.
    QPainterPath ring;
    ring.addRect(snapToPixels(painter, outer));
    ring.addRect(snapToPixels(painter, inner));
    painter.fillPath(ring, color);
}

void drawHighlight(QPainter& painter, const Rect& window)
{
    constexpr double whiteEdge = 1.25;
    // The white ring is 5 wide. The accent covers it from 1.25 to 3.75 inside the window's edge,
    // which leaves a white line on either side that shows on any background.
    fillRing(painter, window, window.grownBy(-highlightWidth), Qt::white);
    fillRing(painter, window.grownBy(-whiteEdge), window.grownBy(whiteEdge - highlightWidth), Look::accent());
}

void drawHandles(QPainter& painter, const Rect& selection)
{
    constexpr double side = 8;
    for (const Fennimor::RectHandle handle : Fennimor::allRectHandles) {
        const Rect square = Rect::around(pointIn(handle, selection), {side, side});
        painter.fillRect(snapToPixels(painter, square), Qt::white);
        // The border is 1 wide and lies half inside and half outside the square's edge.
        fillRing(painter, square.grownBy(0.5), square.grownBy(-0.5), Look::hudBackground());
    }
}

} // namespace

FrameView::FrameView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameView::setSelection(const std::optional<Rect>& selection, bool showsHandles)
{
    if (selection == selection_ && showsHandles == showsHandles_)
        return;
    showsHandles_ = showsHandles;
    // The exchange hands back the old selection, so both its edges and the new ones are repainted.
    // If only the handles change, the two are the same.
    updateEdges(std::exchange(selection_, selection));
    updateEdges(selection_);
}

void FrameView::setHighlight(const std::optional<Rect>& highlight)
{
    if (highlight == highlight_)
        return;
    updateEdges(std::exchange(highlight_, highlight));
    updateEdges(highlight_);
}

void FrameView::setPointer(std::optional<Point> pointer)
{
    // Called on both sides of the change, because the marks are worked out from the current
    // pointer: first to clear the old ones, then to show the new.
    updatePointerMarks();
    pointer_ = pointer;
    updatePointerMarks();
}

void FrameView::paintEvent(QPaintEvent* event)
{
    constexpr double outlineWidth = 1.5;

    QPainter painter(this);
    painter.setClipRect(event->rect().adjusted(-1, -1, 1, 1));
    if (highlight_)
        drawHighlight(painter, *highlight_);
    if (!selection_)
        return;
    // Rounded to whole device pixels: 2 points at a ratio of 1, and 1.5 points, or 3 pixels, at a
    // ratio of 2.
    const double outline = std::round(outlineWidth * devicePixelRatio()) / devicePixelRatio();
    fillRing(painter, selection_->grownBy(outline), *selection_, Qt::white);
    drawRulers(painter);
    if (showsHandles_)
        drawHandles(painter, *selection_);
}

void FrameView::drawRulers(QPainter& painter) const
{
    const std::vector<Ruler> shown = rulers();
    // With both, the top band covers the corner and the left one begins below it.
    const bool meet = shown.size() == 2;
    for (const Ruler& ruler : shown) {
        const QRectF& area = ruler.measured;
        // The band begins `rulerRoom` outside the selection and is `bandThickness` deep, so it
        // lies above or to the left of the edge measured.
        const double near = ruler.edge - rulerRoom;
        const Rect band =
            ruler.orientation == Qt::Horizontal
                ? Rect::fromCorners({area.left() - (meet ? rulerRoom : bandOverhang), near},
                                    {area.right() + bandOverhang, near + bandThickness})
                : Rect::fromCorners({near, area.top() - (meet ? rulerRoom - bandThickness : bandOverhang)},
                                    {near + bandThickness, area.bottom() + bandOverhang});
        painter.fillRect(snapToPixels(painter, band), Look::hudBackground());
        ruler.draw(painter);
    }
    // Last, so that the marks lie on top of both bands and their ticks.
    for (const QRectF& mark : pointerMarks())
        painter.fillRect(snapToPixels(painter, mark), Look::amber());
}

std::vector<Ruler> FrameView::rulers() const
{
    constexpr double smallestMeasured = 60;
    constexpr double tickOpacity = 0.8;

    std::vector<Ruler> shown;
    // Both sides have to reach the limit: a selection of 200 by 50 gets no ruler at all.
    if (!selection_ || std::min(selection_->width(), selection_->height()) < smallestMeasured)
        return shown;
    for (const auto& [orientation, edge] :
         {std::pair(Qt::Horizontal, selection_->minY()), std::pair(Qt::Vertical, selection_->minX())}) {
        // Leaves out a ruler that would begin outside the view. The other one may still be shown,
        // and then its band has no corner to share.
        if (edge >= rulerRoom) {
            shown.push_back({.orientation = orientation,
                             .measured = *selection_,
                             .edge = edge,
                             .tickColor = faded(Qt::white, tickOpacity),
                             .labelColor = Qt::white});
        }
    }
    return shown;
}

std::vector<QRectF> FrameView::pointerMarks() const
{
    std::vector<QRectF> marks;
    // Grown by 1 so that a pointer right on the border still counts as inside.
    if (!pointer_ || !selection_ || !selection_->grownBy(1).contains(*pointer_))
        return marks;
    for (const Ruler& ruler : rulers())
        marks.push_back(ruler.pointerMark(ruler.orientation == Qt::Horizontal ? pointer_->x : pointer_->y));
    return marks;
}

void FrameView::updateEdges(const std::optional<Rect>& rect)
{
    if (!rect)
        return;
    // Labels and rounding reach a little further than the bands do.
    constexpr int before = int(rulerRoom) + 3;
    // Right and bottom have no rulers, so there the update only needs to reach past the bands'
    // overhang, which also covers the outer half of the handles.
    constexpr int after = int(bandOverhang) + 2;
    constexpr int inside = int(highlightWidth) + 2;
    const QRect edges = QRectF(*rect).toAlignedRect();
    // The inside is taken out, so that dragging a large selection does not repaint its whole area.
    // With a side of 14 or less the inner rectangle is empty, nothing is taken out, and all of it
    // is repainted.
    update(QRegion(edges.adjusted(-before, -before, after, after)) - edges.adjusted(inside, inside, -inside, -inside));
}

void FrameView::updatePointerMarks()
{
    for (const QRectF& mark : pointerMarks())
        update(mark.toAlignedRect().adjusted(-1, -1, 1, 1));
}

} // namespace Glimra
