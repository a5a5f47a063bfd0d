#pragma once

#include "Platform/Screen/CaptureError.h"
#include "Platform/Screen/Pictures.h"

#include <QObject>

#include <functional>
#include <memory>

namespace Platform {

/// A running stream of frames. Destroying it stops it: no handler is running then, and none runs later.
class FrameStream {
public:
    struct Handlers {
        /// On the GUI thread, at most once: the stream runs, and its first frame is on the way. It may destroy the
        /// stream.
        std::function<void()> started;
        /// On the stream's own thread: the first frame, then one whenever the area has changed, at most 20 a second.
        /// Each is `Format_RGB32`, tightly packed and yours to keep. Hand it on and return.
        std::function<void(const QImage&)> frame;
        /// On the GUI thread, at most once; it may destroy the stream. With an error the stream could not start, and
        /// `started` never came. Without one it stopped by itself, as when its display goes.
        std::function<void(std::error_code)> ended;
    };

    virtual ~FrameStream() = default;
};

/// Takes pictures of the desktop. The program's own panels, menus and tool tips are in none of them, even when they
/// show or closed a moment ago; its ordinary windows are. Use it on the GUI thread.
class ScreenCapture : public QObject {
    Q_OBJECT

public:
    /// Gets an error or a value: on the GUI thread, never before the call that asked has returned, and not at all when
    /// the receiver is gone by then.
    template <typename T>
    using Handler = std::function<void(std::error_code, T)>;

    /// The capture of the real desktop. Make one, at launch: it readies its buffers in the background.
    static std::unique_ptr<ScreenCapture> create();

    /// False on Wayland, where X11 sees nothing but black.
    virtual bool isPermitted() const = 0;
    virtual QList<Display> displays() const = 0;
    /// Front-most first, without docks, menus and the desktop.
    virtual QList<WindowOnScreen> windows() const = 0;
    /// The name of the application whose window is active.
    virtual std::optional<QString> frontApp() const = 0;

    /// What the first frame needs of one still before the GUI thread may show it. It runs on a thread of the capture's
    /// own as soon as that still is read, beside the reading of the others and their work, and `done` comes once every
    /// one has returned. It must not touch the GUI.
    using StillWork = std::function<void(const DisplayStill&)>;
    /// The same for a band of a still's rows, as soon as the server has filled it, beside the reading of the next band:
    /// `rows.image` holds the still's rows from `top`, opaque and as they will stay, good only during the call. A still
    /// may come this way, its bands in any order and some at once, all before its `StillWork`.
    using RowsWork = std::function<void(const DisplayStill& rows, int top)>;

    /// One still per display, in their order, all asked for at once. Panels stay invisible until the pixels are taken,
    /// also those that are shown in the meantime.
    virtual void stills(QObject* receiver, Handler<QList<DisplayStill>> done, StillWork eachRead = {},
                        RowsWork eachRows = {}) = 0;
    /// The window's own content with its frame, also where it is covered or off the screen. Corners that the window
    /// manager rounds only on the screen are clear where `seen` shows something other than the frame there.
    virtual void shot(const WindowOnScreen& window, bool shadow, const WindowSeen& seen, QObject* receiver,
                      Handler<WindowShot> done) = 0;
    /// For a long time without a capture: gives back the memory of the stills. The next still takes a little longer,
    /// as that memory is made again while it is read.
    virtual void rest() = 0;
    /// Streams `still.pixelsOf(area)`, the area being in the display's own points.
    [[nodiscard]] virtual std::unique_ptr<FrameStream> stream(const DisplayStill& still, const QRectF& area,
                                                              FrameStream::Handlers handlers) = 0;

signals:
    /// A display may have come, gone, moved, or changed its size or scale.
    void displaysChanged();
};

} // namespace Platform
