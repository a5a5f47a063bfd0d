#pragma once

class QWindow;

// What a window does under a window manager that decides the size of each window itself, in tiles.
namespace Platform {

/// Asks the manager to let the window float at its own size, as tiling managers let dialogs. Call it while the window
/// is hidden: the manager reads the request when it maps the window. Away from X11 it does nothing.
void askToFloat(QWindow* window);

} // namespace Platform
