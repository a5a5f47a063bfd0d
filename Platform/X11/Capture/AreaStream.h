#pragma once

#include "Platform/Screen/ScreenCapture.h"
#include "Platform/X11/Capture/Link.h"

#include <QRegion>

#include <atomic>
#include <thread>

namespace Platform::X11 {

class AreaComposer;

/// Streams an area of the desktop from a thread that sleeps until something is painted there.
class AreaStream final : public QObject, public FrameStream {
public:
    explicit AreaStream(Handlers handlers);
    ~AreaStream() override;

    /// The area and the traces of closed panels are in desktop pixels. The backdrop is an earlier picture of the area.
    void start(const QRect& area, QImage backdrop, const QRegion& traces);
    /// Stops the stream, and tells its owner from the event loop: of the error, unless the stream had started.
    void end(std::error_code errorUnlessStarted);

private:
    std::error_code run(const QRect& area, QImage backdrop, const QRegion& traces);
    /// Until the area has looked the same for a while, or the cap has passed. Returns a picture to compose into.
    QImage awaitRest(AreaComposer& composer, QSize size, QDeadlineTimer cap);
    void awaitChange(xcb_damage_damage_t damage, const QRect& area);
    void stop();
    void notifyStarted();

    Handlers handlers_;
    std::atomic<bool> hasStarted_ = false;
    std::shared_ptr<Link> pixelLink_;
    /// Apart from the other, where waiting for a window to paint would swallow its reports.
    std::unique_ptr<Link> changeLink_;
    std::thread thread_;
};

} // namespace Platform::X11
