#pragma once

#include <QPointF>

class QScreen;

namespace Platform {

/// In screen coordinates, exact to the pixel.
QPointF pointerPosition();
/// Moves the pointer to the pixel at this point.
void movePointer(QPointF position);
/// Whether the left, middle or right button is held, over any program.
bool isMouseButtonDown();
/// The primary screen when the pointer is on none, null when there is none at all.
QScreen* screenUnderPointer();

} // namespace Platform
