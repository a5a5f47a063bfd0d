#pragma once

#include "Platform/X11/Capture/Link.h"

#include <QRegion>

#include <functional>

namespace Platform::X11 {

/// Runs `uncover`, which must make the server expose a region of a window, and waits until that has been painted.
/// Returns the part that was not painted in time, which still shows whatever covered it. Regions are relative to the
/// window.
QRegion uncoverAndAwaitRepaint(Link& link, xcb_window_t window, const QRegion& region,
                               const std::function<void()>& uncover);

/// Without a compositor: waits until the windows in a region of the desktop, where a panel has just been, have painted
/// it again. Returns the part that may still show the panel.
QRegion awaitRepaintOfDesktop(Link& link, const QRegion& region);

/// Waits until the compositor has drawn everything that happened before, on the displays of these desktop pixels.
void awaitCompositor(Link& link, const QList<QPoint>& places);

} // namespace Platform::X11
