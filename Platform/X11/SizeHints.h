#pragma once

namespace Platform::X11 {

/// Keeps the size hints of every window of the program sound at any scale. Call once, after the application object.
///
/// Qt sends a window's base size with its resize increment, which it always sends once the interface is scaled; a base
/// size never set is -1 by -1 and goes out scaled, -2 by -2 at scale 2. A window manager that follows the hints then
/// counts the window's size from there, and fluxbox made the editor 65534 pixels square.
void keepSizeHintsSound();

} // namespace Platform::X11
