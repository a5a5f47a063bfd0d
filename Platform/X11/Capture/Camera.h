#pragma once

#include "Platform/Screen/Pictures.h"
#include "Platform/X11/Capture/PixelReader.h"
#include "Platform/X11/Capture/Repaint.h"
#include "Platform/X11/Capture/RepaintWatch.h"
#include "Platform/X11/Capture/Traces.h"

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
    /// Gives the buffers back, so that stills come through the socket until the next `prepare`.
    void rest();
    Outcome<QList<DisplayStill>> stills(const QList<Display>& displays, const Traces& traces);
    /// Transparent outside the window's outline.
    Outcome<QImage> windowPicture(xcb_window_t client, const WindowSeen& seen);

    /// Cuts short every wait, now and later. Any thread may call it.
    void interrupt() { link_->interrupt(); }

private:
    QRegion awaitTracesGone(const QList<Display>& displays, const Traces& traces);

    RepaintWatch& repaints_;
    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    PixelReader displayReader_{link_};
    Beacons beacons_{*link_};
};

} // namespace Platform::X11
