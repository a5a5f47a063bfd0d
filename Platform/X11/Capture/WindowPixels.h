#pragma once

#include "Platform/X11/Capture/PixelReader.h"
#include "Platform/X11/Windows.h"

namespace Platform::X11 {

/// While it lives, the server keeps all of a window's pixels off the screen, covered or not. The user sees no change.
class WindowPixels {
public:
    /// Where no compositor has kept them already, waits for the window to paint those of its desktop pixels that were
    /// `covered` and that the caller needs, but for those that it `knows` from elsewhere. Given the `client` that it
    /// frames, waits longer for a program that paints its window than for the frame, which the server may fill in by
    /// itself.
    WindowPixels(Link& link, const TopLevel& window, const QRegion& covered, xcb_window_t client = XCB_NONE,
                 const QRegion& knows = {});
    ~WindowPixels();
    Q_DISABLE_COPY_MOVE(WindowPixels)

    /// False when the window did not paint in time, so that its pixels are partly those of what covered it.
    bool isComplete() const { return isComplete_; }
    /// Whether a compositor kept them, so that they are whole without waiting.
    bool wereKept() const { return wereKept_; }

    /// A rectangle of desktop pixels of the window, which is at `window.rect` now. Null when the window has gone.
    QImage read(PixelReader& reader, const TopLevel& window, const QRect& rect) const;

private:
    Link& link_;
    xcb_window_t id_;
    bool isComplete_ = false;
    bool wereKept_ = false;
};

} // namespace Platform::X11
