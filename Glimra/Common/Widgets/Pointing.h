#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace Glimra {

/// Where in the widget the pointer is, exact to the pixel. Qt 6.4 rounds `position()` to whole points on its way to a
/// widget, which on a scaled display skips pixels.
inline QPointF exactPosition(const QWidget& widget, const QMouseEvent& event)
{
    return event.scenePosition() - widget.mapTo(widget.window(), QPointF());
}

} // namespace Glimra
