#pragma once

#include "Platform/X11/Capture/Link.h"
#include "Platform/X11/Capture/QuietWindows.h"

#include <QRegion>

#include <functional>

namespace Platform::X11 {

/// What one program's window shows of a region that is uncovered.
struct Uncovered {
    xcb_window_t window = XCB_NONE;
    QRegion region;
};

/// Runs `uncover`, which must make the server expose the parts of a window that shows, or holds, these windows, and
/// waits until they have been painted. Returns the part that was not painted in time, which still shows whatever
/// covered it. Regions are relative to the window that shows them.
///
/// Where the server fills in a window's background, its program may still paint on that, or never. With `quiet`, a
/// window known to leave it to the server is not given that time, and the windows are learned as they turn out.
QRegion uncoverAndAwaitRepaint(Link& link, xcb_window_t shows, const QList<Uncovered>& parts,
                               const std::function<void()>& uncover, QuietWindows* quiet = nullptr);

/// Without a compositor: waits until the windows in a region of the desktop, where a panel has just been, have painted
/// it again. Returns the part that may still show the panel. With `quiet`, learns and heeds the windows that never
/// paint.
QRegion awaitRepaintOfDesktop(Link& link, const QRegion& region, QuietWindows* quiet = nullptr);

/// Waits until the compositor has drawn everything that happened before, on the displays of these desktop pixels.
void awaitCompositor(Link& link, const QList<QPoint>& places);

} // namespace Platform::X11
