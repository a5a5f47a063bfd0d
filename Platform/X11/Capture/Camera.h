#pragma once

#include "Platform/Screen/Pictures.h"
#include "Platform/X11/Capture/CompositorFades.h"
#include "Platform/X11/Capture/PixelReader.h"
#include "Platform/X11/Capture/Repaint.h"
#include "Platform/X11/Capture/RepaintWatch.h"
#include "Platform/X11/Capture/Traces.h"

#include <functional>
#include <system_error>

namespace Platform::X11 {

/// Takes stills and window shots, waiting for the desktop where it must. For one background thread at a time.
class Camera {
public:
    template <typename T>
    struct Outcome {
        std::error_code error;
        T value;
    };

    explicit Camera(RepaintWatch& repaints);

    /// Readies a buffer for each display, and blocks while it makes them.
    void prepare(const QList<Display>& displays);
    /// Gives back the memory of the buffers, which stay and are made again as the next stills are read.
    void rest();
    /// Reads every display's still at once, and hands each on to `read` as soon as it is whole, in their order. A still
    /// that the server's pixels make whole goes to `rowsRead` before, band by band as they come, on threads of their
    /// own.
    Outcome<QList<DisplayStill>> stills(const QList<Display>& displays, const Traces& traces,
                                        const std::function<void(const DisplayStill&)>& read = {},
                                        const std::function<void(const DisplayStill& rows, int top)>& rowsRead = {});
    /// Transparent outside the window's outline.
    Outcome<QImage> windowPicture(xcb_window_t client, const WindowSeen& seen);

    /// Cuts short every wait, now and later. Any thread may call it.
    void interrupt() { link_->interrupt(); }

private:
    /// Waits until the compositor has drawn the screen as it is now where windows of ours have vanished or closed.
    /// Returns the part that it may still fade a window of ours out on, which the still must put together itself.
    QRegion awaitCompositor(const QList<Display>& displays, const Traces& traces, xcb_window_t compositor);
    /// Waits for the compositor on the displays of the region, at one place of it on each. Where one of our windows
    /// closed, it may draw the dot below the window that it still fades out, and show it only at the end of the fade.
    void awaitDots(const QList<Display>& displays, const QRegion& region);
    /// Whether the compositor fades out what closes, learned where one of our windows has just closed the first time
    /// that a still needs to know, for each compositor that runs.
    bool fadesOut(const QRegion& ofClosed, xcb_window_t compositor);
    QRegion awaitTracesGone(const QList<Display>& displays, const Traces& traces);
    /// Puts a region of the desktop together from what lies there, where the screen may show a window of ours yet.
    void composeUnseen(QImage& image, QPoint origin, const QRegion& region);

    RepaintWatch& repaints_;
    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    PixelReader displayReader_{link_};
    /// Keeps a buffer for the largest place put together so far, once there has been one: the first read into fresh
    /// shared memory costs many times what a read into a buffer used before does.
    PixelReader composingReader_{link_};
    QSize largestComposed_;
    Beacons beacons_{*link_};
    CompositorFades fades_;
};

} // namespace Platform::X11
