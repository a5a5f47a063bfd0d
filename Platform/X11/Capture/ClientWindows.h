#pragma once

#include "Platform/Screen/Pictures.h"
#include "Platform/X11/Windows.h"

// The windows of programs, as the window manager knows them.
namespace Platform::X11 {

/// Front-most first.
QList<WindowOnScreen> pickableWindows(const QList<Display>& displays);
std::optional<QString> activeApplication();

/// What the user takes for the window, in desktop pixels: with its title bar, but without the invisible grips of its
/// frame and without a shadow that it draws itself.
QRect visibleFrame(xcb_window_t client, const TopLevel& frame, xcb_connection_t* link = connection());
/// The same for whichever client the frame holds; the whole rectangle for a window that nobody manages.
QRect visibleFrameOf(const TopLevel& frame, xcb_connection_t* link);

} // namespace Platform::X11
