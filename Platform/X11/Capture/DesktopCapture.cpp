/*
 * Connects the screen capture interface to X11. Calls look up displays, windows and panels on the
 * calling thread, then queue the work on pixels for a single worker, which alone runs the camera's
 * reads. Results return through the event loop of the capture's own thread and are dropped if
 * their receiver is gone. The camera, panels and repaint watch exist together or not at all, and
 * isPermitted() stands for all three.
 */
#include "Platform/Screen/ScreenCapture.h"
#include "Platform/Screen/WindowShadow.h"
#include "Platform/X11/Capture/AreaStream.h"
#include "Platform/X11/Capture/Camera.h"
#include "Platform/X11/Capture/ClientWindows.h"
#include "Platform/X11/Capture/PanelWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <thread>
#include <vector>

namespace Platform {
namespace {

bool isX11Session()
{
    if (!X11::connection())
        return false;
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    // A session type of x11 outweighs WAYLAND_DISPLAY; any other type, or none, yields to it.
    if (type == "wayland" || (type != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        return false;
    const QByteArray name = "XWAYLAND";
    const auto cookie = xcb_query_extension(X11::connection(), static_cast<uint16_t>(name.size()), name.constData());
    const auto extension = X11::reply(xcb_query_extension_reply, cookie);
    // No reply counts as no X11 session, just as a present extension does.
    return extension && !extension->present;
}

/// The capture of the X11 desktop: asks the quick questions itself, and leaves the pixels to a background thread.
class DesktopCapture final : public ScreenCapture {
public:
    DesktopCapture()
    {
        if (isX11Session()) {
            repaints_.emplace();
            camera_.emplace(*repaints_);
            panels_.emplace(*repaints_);
        }
        // One thread keeps the jobs in the order they were queued and the camera in use by one
        // thread at a time. The negative timeout keeps that thread alive between jobs.
        worker_.setMaxThreadCount(1);
        worker_.setExpiryTimeout(-1);
        watchScreens();
        prepare();
    }

    ~DesktopCapture() override
    {
        // The waits are cut short first, or waitForDone() could block on them. Jobs not yet
        // started are dropped, and the running one ends before the members it uses are destroyed.
        if (camera_) {
            camera_->interrupt();
            repaints_->interrupt();
        }
        worker_.clear();
        worker_.waitForDone();
    }

    bool isPermitted() const override { return camera_.has_value(); }
    QList<Display> displays() const override { return Platform::displays(); }

    QList<WindowOnScreen> windows() const override
    {
        return isPermitted() ? X11::pickableWindows(displays()) : QList<WindowOnScreen>();
    }

    std::optional<QString> frontApp() const override { return isPermitted() ? X11::activeApplication() : std::nullopt; }

    void stills(QObject* receiver, Handler<QList<DisplayStill>> done, StillWork eachRead, RowsWork eachRows) override
    {
        if (!isPermitted())
            return answer<QList<DisplayStill>>(receiver, std::move(done), {CaptureError::notPermitted});

        // The displays and traces are taken here, before the job is queued, so the worker never
        // touches panels_ itself.
        worker_.start([this, displays = displays(), traces = panels_->clearAway(), receiver = QPointer(receiver),
                       done = std::move(done), eachRead = std::move(eachRead),
                       eachRows = std::move(eachRows)]() mutable {
            X11::Camera::Outcome<QList<DisplayStill>> outcome;
            {
                // Each still's work runs while the next still is read, and ends before the answer goes.
                std::vector<std::jthread> work;
                const auto read = [&](const DisplayStill& still) {
                    // The thread gets its own copy of the still, since the reference may not last
                    // beyond this call.
                    if (eachRead)
                        work.emplace_back(eachRead, still);
                };
                outcome = camera_->stills(displays, traces, read, eachRows);
                // Queued before the scope ends and joins the threads, so the panels return without
                // waiting for the work on the stills.
                onGuiThread([this] { panels_->bringBack(); });
            }
            answer(receiver, std::move(done), std::move(outcome));
        });
        // Displays that changed while the camera rested get their buffers only now.
        if (std::exchange(isResting_, false))
            prepare();
    }

    void rest() override
    {
        // Without permission the flag stays unset. A second call in a row queues nothing.
        if (!isPermitted() || std::exchange(isResting_, true))
            return;
        worker_.start([this] { camera_->rest(); });
    }

    void shot(const WindowOnScreen& window, bool shadow, const WindowSeen& seen, QObject* receiver,
              Handler<WindowShot> done) override
    {
        const auto display = displayShowing(window.pixels, displays());
        if (!isPermitted() || !display) {
            const auto error = isPermitted() ? CaptureError::noDisplay : CaptureError::notPermitted;
            return answer<WindowShot>(receiver, std::move(done), {error});
        }

        worker_.start([this, window, shadow, seen, scale = display->scale, receiver = QPointer(receiver),
                       done = std::move(done)]() mutable {
            auto [error, image] = camera_->windowPicture(window.id, seen);
            // The size comes from the picture itself: 800 pixels at scale 2 span 400 points.
            const QRectF place(window.frame.topLeft(), QSizeF(image.size()) / scale);
            WindowShot shot{std::move(image), scale, place};
            if (shadow && !error)
                shot = withShadow(shot);
            answer<WindowShot>(receiver, std::move(done), {error, std::move(shot)});
        });
    }

    std::unique_ptr<FrameStream> stream(const DisplayStill& still, const QRectF& area,
                                        FrameStream::Handlers handlers) override
    {
        auto stream = std::make_unique<X11::AreaStream>(std::move(handlers));
        const Display display = still.display();
        if (!isPermitted() || !displays().contains(display)) {
            // The caller gets a stream even on failure, one that has ended with the error and was
            // never started.
            stream->end(isPermitted() ? CaptureError::noDisplay : CaptureError::notPermitted);
            return stream;
        }

        // The stream is the context of the connection, which therefore ends with it, and the raw
        // pointer is not used after.
        connect(this, &ScreenCapture::displaysChanged, stream.get(), [this, display, stream = stream.get()] {
            if (!displays().contains(display))
                stream->end(CaptureError::noDisplay);
        });
        const QRect pixels = still.pixelsOf(area);
        X11::synchronize();
        // The area is relative to the still, while the stream wants desktop pixels: x = 100 on a
        // display that starts at 1920 becomes 2020.
        stream->start(pixels.translated(display.pixels().topLeft()), still.image.copy(pixels), panels_->traces());
        return stream;
    }

private:
    void onGuiThread(std::function<void()> action)
    {
        // Always queued, even from the GUI thread, so a handler never runs inside the call that
        // asked for it.
        QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    }

    template <typename T>
    void answer(const QPointer<QObject>& receiver, Handler<T>&& done, X11::Camera::Outcome<T>&& outcome)
    {
        // The receiver is tested where the handler runs, right before it, as it may vanish while
        // the answer is queued.
        onGuiThread([receiver, done = std::move(done), outcome = std::move(outcome)]() mutable {
            if (receiver)
                done(outcome.error, std::move(outcome.value));
        });
    }

    void prepare()
    {
        // While resting, nothing is made; stills() calls this again once it has cleared the flag.
        if (isPermitted() && !isResting_)
            worker_.start([this, displays = displays()] { camera_->prepare(displays); });
    }

    void watchScreens()
    {
        // One change arrives as several signals, between which Qt's list of screens is half updated.
        screensSettled_.setSingleShot(true);
        connect(&screensSettled_, &QTimer::timeout, this, [this] {
            prepare();
            emit displaysChanged();
        });

        // No interval is set, so the timer fires on return to the event loop. Each signal restarts
        // it, and a burst leads to one displaysChanged.
        const auto changed = [this] { screensSettled_.start(); };
        const auto watch = [this, changed](QScreen* screen) {
            connect(screen, &QScreen::geometryChanged, this, changed);
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
        };
        std::ranges::for_each(QGuiApplication::screens(), watch);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, changed);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
    }

    // Declared before the camera and panels, which are built on it, so that it is destroyed after
    // them.
    std::optional<X11::RepaintWatch> repaints_;
    std::optional<X11::Camera> camera_; ///< Used on the worker. None without the permission.
    std::optional<X11::PanelWatch> panels_;
    QTimer screensSettled_;
    bool isResting_ = false; ///< The camera's buffers hold no memory, and are not made for new displays.
    QThreadPool worker_;
};

} // namespace

std::unique_ptr<ScreenCapture> ScreenCapture::create()
{
    return std::make_unique<DesktopCapture>();
}

} // namespace Platform
