// Which mouse events the canvas takes, and where it sends them.

#include "Glimra/Common/Widgets/Pointing.h"
#include "Glimra/Marking/Canvas/Gesture.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"

#include <QMouseEvent>

using namespace Fennimor;

namespace Glimra {
namespace {

/// Around each of the host's handles, in points on the screen.
constexpr double freeRadius = 8;

// The zoom travels with the point, so a gesture can turn screen lengths into image points. At zoom
// 2, an event 100 to the right of the picture's corner gives an x of 50.
PointerInput inputOf(const QMouseEvent& event, const MarkCanvas& canvas)
{
    return {.point = canvas.imagePoint(exactPosition(canvas, event)),
            .zoom = canvas.zoom(),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .alt = event.modifiers().testFlag(Qt::AltModifier),
            .isDoubleClick = event.type() == QEvent::MouseButtonDblClick};
}

} // namespace

bool MarkCanvas::takes(QPointF position) const
{
    const Rect shot = shotRect();
    // Asked first, because the host's handles sit on the edge of the shot, and the part of each
    // circle inside it would otherwise pass the test below.
    if (leavesHandlesFree_ && firstHandleNear(position, shot, freeRadius))
        return false;
    return shot.contains(Point(position))
           || (model_->tool() == Tool::crop && cropHandleAt(*model_, {.point = imagePoint(position), .zoom = zoom_}));
}

// Qt's default double-click handler calls this one, so the second press of a double click arrives
// here too; `inputOf` tells it apart by the event type.
void MarkCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    abortGesture();
    ownsDrag_ = takes(exactPosition(*this, *event));
    event->setAccepted(ownsDrag_);
    if (!ownsDrag_)
        return;
    // This press only ends the typing. `ownsDrag_` stays set, so the moves and the release that
    // follow are still taken, with no gesture to send them to.
    if (model_->editingID()) {
        model_->finishText();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const PointerInput press = inputOf(*event, *this);
    // Starting can already change the model, whose signals lay out the scene while `gesture_` is
    // still null. The `relayout` below is what lets the scene see the gesture.
    gesture_ = model_->tool() == Tool::crop ? startCropGesture(*model_, press) : startMarkGesture(*model_, press);
    relayout();
}

void MarkCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const bool isHeld = event->buttons().testFlag(Qt::LeftButton);
    if (ownsDrag_ && isHeld) {
        const PointerInput input = inputOf(*event, *this);
        emit pointerMoved(input.point);
        if (gesture_)
            gesture_->update(input);
        return;
    }
    // The release never came: something else took the pointer in the middle of the drag.
    if (std::exchange(ownsDrag_, false))
        abortGesture();
    if (!isHeld)
        hover(exactPosition(*this, *event));
    event->setAccepted(!isHeld && takes(exactPosition(*this, *event)));
}

void MarkCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !std::exchange(ownsDrag_, false)) {
        event->ignore();
        return;
    }
    // Taken out of the member first: should the model announce an edit while the gesture finishes,
    // the handler finds nothing to yield.
    if (const std::unique_ptr<Gesture> gesture = std::move(gesture_))
        gesture->finish(inputOf(*event, *this));
    hover(exactPosition(*this, *event));
    relayout();
}

void MarkCanvas::leaveEvent(QEvent* /*event*/)
{
    setPointer(std::nullopt);
}

void MarkCanvas::abortGesture()
{
    if (const std::unique_ptr<Gesture> gesture = std::move(gesture_)) {
        gesture->abort();
        relayout();
    }
}

void MarkCanvas::hover(QPointF position)
{
    // The two tests differ: a crop handle reached from outside the shot gives the cursor but no
    // pointer position, and a host's handle inside it the reverse.
    const bool isOverShot = Rect(shotRect()).contains(Point(position));
    setPointer(isOverShot ? std::optional(imagePoint(position)) : std::nullopt);
    hasCursor_ = takes(position);
    updateCursor();
}

void MarkCanvas::setPointer(std::optional<Point> point)
{
    model_->setPointer(point);
    emit pointerMoved(point);
    model_->updateGap(point);
    model_->updateSample(point);
}

void MarkCanvas::updateCursor()
{
    const Qt::CursorShape shape = model_->tool() == Tool::text ? Qt::IBeamCursor : Qt::CrossCursor;
    const bool isSet = testAttribute(Qt::WA_SetCursor);
    if (hasCursor_ && (!isSet || cursor().shape() != shape))
        setCursor(shape);
    else if (!hasCursor_ && isSet)
        unsetCursor();
}

} // namespace Glimra
