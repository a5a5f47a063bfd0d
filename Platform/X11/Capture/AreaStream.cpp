#include "Platform/X11/Capture/AreaStream.h"

#include "Platform/X11/Capture/AreaComposer.h"
#include "Platform/X11/Capture/Repaint.h"

namespace Platform::X11 {
namespace {

constexpr std::chrono::milliseconds frameInterval(50);
/// One failure is a window that closed or changed its size just then.
constexpr int mostFailuresInARow = 4;
/// Longer than a busy program takes to draw what the server has just filled in with its background.
constexpr std::chrono::milliseconds restBeforeFirstFrame(200);
/// From the uncovering: an animation in the area must not hold the stream back.
constexpr std::chrono::milliseconds longestWaitForRest(1000);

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
    // Without a compositor, what a panel covered is drawn again by the programs it belongs to.
    const bool mustAwaitRepaint =
        !(traces & area).isEmpty() && selectionOwner(compositorSelection(), pixelLink_->get()) == XCB_NONE;
    const QDeadlineTimer restedBy(longestWaitForRest);
    if (mustAwaitRepaint && !awaitRepaintOfDesktop(*pixelLink_, traces & area).isEmpty())
        return CaptureError::unreadable;

    AreaComposer composer(pixelLink_, area, std::move(backdrop));
    QImage frame = mustAwaitRepaint ? awaitRest(composer, area.size(), restedBy) : QImage();

    const xcb_damage_damage_t damage = xcb_generate_id(changeLink_->get());
    xcb_damage_create(changeLink_->get(), damage, rootWindow(), XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    QImage sent;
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

// Every later frame is measured against the first, so that one must not show a program that has only begun to draw
// again: some fill in their background at once and their content much later. What our panels cover changes only in the
// windows' own pixels, out of sight of the damage on the desktop, so this compares pictures.
QImage AreaStream::awaitRest(AreaComposer& composer, QSize size, QDeadlineTimer cap)
{
    QImage seen;
    QImage now(size, QImage::Format_RGB32);
    QDeadlineTimer rested(restBeforeFirstFrame);
    while (!rested.hasExpired() && !cap.hasExpired() && changeLink_->isUsable()) {
        if (composer.compose(now) && now != seen) {
            std::swap(now, seen);
            if (now.isNull())
                now = QImage(size, QImage::Format_RGB32);
            rested = QDeadlineTimer(restBeforeFirstFrame);
        }
        changeLink_->sleepUntil(std::min(QDeadlineTimer(frameInterval, Qt::PreciseTimer), cap));
    }
    return now;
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
