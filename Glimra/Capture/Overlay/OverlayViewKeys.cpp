// What the keyboard does on the overlay. The canvas passes its keys up to here; a text field keeps its own.

#include "Glimra/Capture/Overlay/OverlayControls.h"
#include "Glimra/Capture/Overlay/OverlayView.h"
#include "Platform/Keys/KeyRepeats.h"
#include "Platform/Screen/Pointer.h"

#include <QKeyEvent>

using Platform::Key;

namespace Glimra {
namespace {

bool isReturn(Key key)
{
    return key == Key::returnKey || key == Key::keypadEnter;
}

/// Any other key that is held would go on to mean something else: Return selects and then copies, Esc warns and then
/// closes, the digit of a hot key picks a mode.
bool mayRepeat(Key key)
{
    return arrowOffset(key, false) || key == Key::z;
}

} // namespace

void OverlayView::keyPressEvent(QKeyEvent* event)
{
    const Key key = Platform::keyOf(*event);
    if (Platform::isRepeat(*event) && !mayRepeat(key)) {
        // The release before it can look like the end of the key, but Space is still held.
        if (auto* drag = std::get_if<Dragging>(&phase_); drag && key == Key::space)
            drag->movesWhole = true;
        return;
    }

    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (std::holds_alternative<Aside>(phase_)) {
        emit focusRequested();
        if (key == Key::escape)
            emit escapeRequested();
    } else if (key == Key::escape) {
        escapeKey();
    } else if (isTakingWindow()) {
        return;
    } else if (event->modifiers().testFlag(Qt::ControlModifier)) {
        commandKey(key, shift);
    } else if (isMarking()) {
        markingKey(key, event->modifiers());
    } else {
        aimingKey(key, shift);
    }
}

void OverlayView::keyReleaseEvent(QKeyEvent* event)
{
    auto* drag = std::get_if<Dragging>(&phase_);
    if (drag && Platform::keyOf(*event) == Key::space && !event->isAutoRepeat())
        drag->movesWhole = false;
}

void OverlayView::escapeKey()
{
    if (controls_ && controls_->moreIsOpen())
        controls_->closeMorePanel();
    else if (model_ && model_->selectedID())
        model_->setSelectedID(std::nullopt);
    else
        escape();
}

void OverlayView::commandKey(Key key, bool shift)
{
    if (!isMarking()) {
        if (key == Key::c && pointer_)
            copyColor(*pointer_);
    } else if (key == Key::c || key == Key::s) {
        finish(key == Key::c ? DeliveryAction::copy : DeliveryAction::save);
    } else if (key == Key::d) {
        model_->duplicateSelected();
    } else if (key == Key::z) {
        shift ? model_->redo() : model_->undo();
    }
}

void OverlayView::aimingKey(Key key, bool shift)
{
    auto* drag = std::get_if<Dragging>(&phase_);
    if (isReturn(key))
        selectWholeDisplay();
    else if (key == Key::space && drag)
        drag->movesWhole = true;
    else if (key == Key::space)
        setMode(mode_ == ShotMode::window ? ShotMode::area : ShotMode::window);
    else if (const auto mode = shotModeFromDigit(Platform::digitOf(key).value_or(0)))
        setMode(*mode);
    else if (const auto offset = arrowOffset(key, shift); offset && pointer_)
        nudgePointer(*offset);
}

void OverlayView::markingKey(Key key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (isReturn(key))
        finish(DeliveryAction::copy);
    else if (model_->handleKey(key, shift, false))
        controls_->closeMorePanel();
    else if (const auto offset = arrowOffset(key, shift); offset && selection_)
        nudgeSelection(*offset, modifiers.testFlag(Qt::AltModifier));
}

void OverlayView::nudgePointer(Point offset)
{
    const Point point(std::clamp(pointer_->x + offset.x, 0.0, bounds().maxX() - 1),
                      std::clamp(pointer_->y + offset.y, 0.0, bounds().maxY() - 1));
    Platform::movePointer(still_.frame.topLeft() + QPointF(point));
    if (std::holds_alternative<Dragging>(phase_))
        dragTo(point, {});
    else
        movePointer(point);
}

void OverlayView::nudgeSelection(Point offset, bool resizes)
{
    // Whole pixels, or at a fractional scale a step one way and a step back would differ.
    const Point step(std::round(offset.x * still_.scale) / still_.scale,
                     std::round(offset.y * still_.scale) / still_.scale);
    if (resizes) {
        const double least = std::ceil(smallestSide * still_.scale) / still_.scale;
        reshapeSelection(
            {selection_->topLeft(),
             {std::max(selection_->width() + step.x, least), std::max(selection_->height() + step.y, least)}});
    } else {
        reshapeSelection(selection_->offsetBy(step).constrained(bounds()));
    }
    applyCrop();
}

void OverlayView::copyColor(Point point)
{
    if (const auto color = colorAt(point)) {
        emit closeRequested();
        Output::copyString(color->hexString());
    }
}

} // namespace Glimra
