#include "Platform/X11/Capture/AreaStream.h"

#include "Platform/X11/Capture/AreaComposer.h"
#include "Platform/X11/Capture/Repaint.h"

namespace Platform::X11 {
namespace {

constexpr std::chrono::milliseconds frameInterval(50);
/// One failure is a window that closed or changed its size just then.
constexpr int mostFailuresInARow = 4;

} // namespace

AreaStream::AreaStream(Handlers handlers)
    : handlers_(std::move(handlers))
{}

AreaStream::~AreaStream()
{
    stop();
}

void AreaStream::start(const QRect& area, QImage backdrop, const QRegion& traces)
{
    pixelLink_ = std::make_shared<Link>();
    changeLink_ = std::make_unique<Link>();
    thread_ = std::thread([this, area, traces, backdrop = std::move(backdrop)]() mutable {
        const std::error_code error = run(area, std::move(backdrop), traces);
        QMetaObject::invokeMethod(this, [this, error] { end(error); }, Qt::QueuedConnection);
    });
}

void AreaStream::end(std::error_code errorUnlessStarted)
{
    stop();
    // Read once the thread is gone, so that `started` and `ended` never both come with an error.
    const std::error_code error = hasStarted_ ? std::error_code() : errorUnlessStarted;
    if (auto ended = std::exchange(handlers_.ended, {}))
        QMetaObject::invokeMethod(this, [ended = std::move(ended), error] { ended(error); }, Qt::QueuedConnection);
}

void AreaStream::notifyStarted()
{
    hasStarted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto started = std::exchange(handlers_.started, {}))
                started();
        },
        Qt::QueuedConnection);
}

std::error_code AreaStream::run(const QRect& area, QImage backdrop, const QRegion& traces)
{
    if (!pixelLink_->canComposite())
        return CaptureError::unreadable;
    const bool isComposited = selectionOwner(compositorSelection(), pixelLink_->get()) != XCB_NONE;
    if (!isComposited && !awaitRepaintOfDesktop(*pixelLink_, traces & area).isEmpty())
        return CaptureError::unreadable;

    const xcb_damage_damage_t damage = xcb_generate_id(changeLink_->get());
    xcb_damage_create(changeLink_->get(), damage, rootWindow(), XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    AreaComposer composer(pixelLink_, area, std::move(backdrop));
    QImage sent;
    QImage frame;
    for (int failures = 0; failures < mostFailuresInARow && changeLink_->isUsable();) {
        xcb_damage_subtract(changeLink_->get(), damage, XCB_NONE, XCB_NONE);
        synchronize(changeLink_->get());

        const QDeadlineTimer next(frameInterval, Qt::PreciseTimer);
        if (!frame.isDetached())
            frame = QImage(area.size(), QImage::Format_RGB32);
        failures = composer.compose(frame) ? 0 : failures + 1;
        if (failures == 0 && frame != sent) {
            if (sent.isNull())
                notifyStarted();
            std::swap(frame, sent);
            handlers_.frame(sent);
        }

        changeLink_->sleepUntil(next);
        if (failures == 0)
            awaitChange(damage, area);
    }
    return CaptureError::unreadable;
}

void AreaStream::awaitChange(xcb_damage_damage_t damage, const QRect& area)
{
    std::optional<Link::Damage> report;
    do {
        report = changeLink_->nextDamage(damage, QDeadlineTimer::Forever);
    } while (report && !report->rect.intersects(area));
    changeLink_->dropEvents();
}

void AreaStream::stop()
{
    if (!thread_.joinable())
        return;
    pixelLink_->interrupt();
    changeLink_->interrupt();
    thread_.join();
    pixelLink_.reset();
    changeLink_.reset();
}

} // namespace Platform::X11
