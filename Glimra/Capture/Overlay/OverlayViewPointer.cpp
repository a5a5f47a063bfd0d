// What the mouse does on the overlay, outside the canvas and the controls.

#include "Fennimor/Geometry/Geometry.h"
#include "Glimra/Capture/Overlay/FrameView.h"
#include "Glimra/Capture/Overlay/OverlayControls.h"
#include "Glimra/Capture/Overlay/OverlayView.h"
#include "Glimra/Common/Widgets/Pointing.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Glimra/Marking/Controls/ModeBar.h"

#include <QMouseEvent>

using Fennimor::RectHandle;

namespace Glimra {

bool OverlayView::eventFilter(QObject* watched, QEvent* event)
{
    // Going onto a child widget sends its parent no leave event, so the bar's own Enter has to
    // take the loupe and the highlight away.
    if (watched == modeBar_ && event->type() == QEvent::Enter)
        hidePointerFeedback();
    if (watched == canvas_.get() && event->type() == QEvent::MouseButtonPress)
        controls_->closeMorePanel();
    // The filter only listens; the bar and the canvas still get their events.
    return false;
}

void OverlayView::enterEvent(QEnterEvent* /*event*/)
{
    if (isAimingOrDragging())
        emit focusRequested();
}

void OverlayView::leaveEvent(QEvent* /*event*/)
{
    // A drag keeps its loupe and frame when the pointer leaves, since it goes on until the button
    // is let go.
    if (std::holds_alternative<Aiming>(phase_))
        hidePointerFeedback();
}

void OverlayView::mousePressEvent(QMouseEvent* event)
{
    // A click while the window's picture is on its way is an impatient one, and Esc still leads out.
    if (isTakingWindow())
        return;
    // The right button always leads out, so that nobody is trapped while another program holds the keyboard.
    if (event->button() == Qt::RightButton)
        rightButtonDown();
    else if (event->button() == Qt::LeftButton)
        leftButtonDown(exactPosition(*this, *event));
}

void OverlayView::mouseMoveEvent(QMouseEvent* event)
{
    const Point point = exactPosition(*this, *event);
    if (const auto* marking = std::get_if<Marking>(&phase_)) {
        // Each move resizes the rectangle as it was at the press, not the last result, so steps do
        // not add up and moving back restores it. Without a held handle, moves do nothing while
        // marking.
        if (const auto& resizing = marking->resizing)
            reshapeSelection(Fennimor::resize(resizing->start, resizing->handle, reachingEdges(point)));
    } else if (!std::holds_alternative<Dragging>(phase_)) {
        movePointer(point);
    } else if (pixelAt(point) != pixelAt(*pointer_)) {
        // Otherwise it is only the echo of an arrow key, whose Shift does not ask for a square.
        dragTo(point, event->modifiers());
    }
}

void OverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go of another button must not end a drag that the left one holds.
    if (event->button() != Qt::LeftButton)
        return;
    if (std::holds_alternative<Dragging>(phase_))
        endDrag(exactPosition(*this, *event));
    else if (auto* marking = std::get_if<Marking>(&phase_); marking && std::exchange(marking->resizing, std::nullopt))
        applyCrop();
}

void OverlayView::leftButtonDown(Point point)
{
    emit focusRequested();
    if (auto* marking = std::get_if<Marking>(&phase_)) {
        // Text still being typed is finished before the press can begin to change the selection.
        model_->finishText();
        if (const auto handle = handleAt(point)) {
            marking->resizing = {*handle, *selection_};
            controls_->hide();
        }
    } else if (isAimingOrDragging() && mode_ == ShotMode::window) {
        // A click where there is no window changes nothing, and the user can go on aiming.
        if (const Platform::WindowOnScreen* window = windowAt(point))
            takeWindow(*window);
    } else if (isAimingOrDragging()) {
        phase_ = Dragging{reachingEdges(point)};
        // The next drag step measures from here, so this must be set along with the phase.
        pointer_ = point;
        updateModeBar();
    }
}

void OverlayView::rightButtonDown()
{
    // Before marking, the right button ends the whole capture. Otherwise the request goes by way
    // of the controller to the view being marked, which may be on another display.
    if (isAimingOrDragging()) {
        emit closeRequested();
        return;
    }
    emit focusRequested();
    emit escapeRequested();
}

void OverlayView::dragTo(Point point, Qt::KeyboardModifiers modifiers)
{
    Dragging& drag = std::get<Dragging>(phase_);
    // Holding Space carries the anchor along by the pointer's last step: with the anchor at 100
    // and the pointer going from 300 to 310, the anchor comes to 110 and the width stays 200. This
    // needs the old pointer position, so it comes before that is overwritten.
    if (drag.movesWhole)
        drag.anchor = drag.anchor + reachingEdges(point) - reachingEdges(*pointer_);
    pointer_ = point;
    selection_ = onDisplay(Fennimor::Geometry::dragRect(
        drag.anchor, reachingEdges(point), modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier)));
    layoutSelection();
    frameView_->setPointer(point);
    updateLoupe(point);
}

void OverlayView::endDrag(Point point)
{
    // The drag is over whatever comes of it, so the phase changes before any of the outcomes
    // below.
    phase_ = Aiming{};
    if (isLargeEnough(selection_)) {
        select(*selection_);
        return;
    }
    selection_.reset();
    // A drag too small to be a selection counts as a click: in area mode it takes the window under
    // the pointer. With no window there, or in another mode, the current mode is set anew.
    if (const Platform::WindowOnScreen* window = mode_ == ShotMode::area ? windowAt(point) : nullptr)
        takeWindow(*window);
    else
        setMode(mode_);
}

/// The pointer stops on the near side of the display's last pixel, which a selection could then never take in.
OverlayView::Point OverlayView::reachingEdges(Point point) const
{
    // At a scale of 2 on a display 1920 points wide, x = 1919.5 lies in the last pixel, 3839, and
    // becomes 1920. Any point in an earlier pixel stays as it is.
    const QPoint pixel = pixelAt(point);
    return {pixel.x() == still_.image.width() - 1 ? bounds().maxX() : point.x,
            pixel.y() == still_.image.height() - 1 ? bounds().maxY() : point.y};
}

std::optional<RectHandle> OverlayView::handleAt(Point point) const
{
    constexpr double handleReach = 9;
    constexpr double edgeReach = 7;

    if (!selection_)
        return std::nullopt;
    // Handles are tried before edges and reach into the selection too, where the edges do not.
    for (const RectHandle handle : Fennimor::allRectHandles) {
        if (point.distance(pointIn(handle, *selection_)) <= handleReach)
            return handle;
    }
    if (selection_->contains(point) || !selection_->grownBy(edgeReach).contains(point))
        return std::nullopt;
    // Diagonally off a corner, beyond the handle's reach, left and right win over top and bottom
    // because they are asked first.
    if (point.x < selection_->minX())
        return RectHandle::left;
    // A point exactly on the right edge counts as outside the selection; without the equality it
    // would fall through to the bottom edge.
    if (point.x >= selection_->maxX())
        return RectHandle::right;
    return point.y < selection_->minY() ? RectHandle::top : RectHandle::bottom;
}

} // namespace Glimra
