#pragma once

#include "Platform/X11/Capture/Link.h"
#include "Platform/X11/Capture/QuietWindows.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::X11 {

/// Follows what the programs paint where one of our windows has just left the screen, from the moment it left, so that
/// a still waits only for the windows that have not painted there since. It takes the events of its connection as they
/// come, on a thread of its own, so that a window's leaving and the painting after it are seen in the order in which
/// they happened. Made on the GUI thread; `awaitRepaint` may be called from any thread.
///
/// Without a compositor, the server fills in an uncovered window's background at once, and its program paints some
/// time later, or never (a tray, a desktop that the server paints). What matters is what comes after the window left.
class RepaintWatch final : public QObject {
public:
    /// Longer than a busy program takes to paint what it was shown again.
    static constexpr std::chrono::milliseconds lateRepaint{350};

    RepaintWatch();
    ~RepaintWatch() override;

    /// As one of our windows goes: `place` is where it was with its frame, in desktop pixels, and `frame` the window
    /// other than the root that last held it, if any holds it that goes with it. Returns where it, or the frame that
    /// holds or held it, leaves the screen.
    QRect windowGone(xcb_window_t window, const QRect& place, xcb_window_t frame);

    /// Waits until each program window that shows in the region, where one of our windows left the screen less than
    /// `lateRepaint` ago or is leaving it, has painted most of that part since, or that time is up. Returns the part of
    /// those that have not.
    ///
    /// A window that lets the time pass without painting (a tray, a strip that the server paints for its program) is
    /// not waited for again, nor returned, for a while or until it is seen to paint.
    QRegion awaitRepaint(const QRegion& region);
    /// Waits until each of our windows that is leaving the region, with the frame that holds it, has left the screen,
    /// or the time for that is up.
    void awaitLeft(const QRegion& region);
    /// Cuts short every wait, now and later.
    void interrupt();

    /// What this watch and the stills have learned of the windows that never paint.
    QuietWindows& quietWindows() { return quiet_; }

private:
    struct Uncovering {
        xcb_window_t leaving = XCB_NONE; ///< The window, or the frame that holds it.
        QRect place;
        QDeadlineTimer repaintBy;
        /// A request of ours that the server began only once it had left and filled in what it uncovered: what comes
        /// from then on is painted anew.
        std::optional<uint32_t> leftBefore;
        QRegion painted;

        bool isWatched() const { return !repaintBy.hasExpired(); }
    };
    /// Shared with the waits that use them, so that they may be forgotten meanwhile.
    using Uncoverings = std::vector<std::shared_ptr<Uncovering>>;

    /// Where one program window shows in the place of an uncovering.
    struct Part {
        xcb_window_t window = XCB_NONE;
        QRegion region;
        std::shared_ptr<const Uncovering> uncovering;
        bool isQuiet = false;

        bool isPainted() const;
        bool isAwaited() const { return !isQuiet && !isPainted() && uncovering->isWatched(); }
    };

    void takeArrivals();
    /// What leaves the screen as one of our windows goes, and from where.
    struct Leaving {
        xcb_window_t window = XCB_NONE;
        QRect rect;
    };

    Leaving leavingWindowOf(xcb_window_t window, xcb_window_t frame, const QRect& place) const;
    void takeEvents();
    void take(const xcb_generic_event_t& event);
    void hasLeft(Uncovering& uncovering, uint32_t before);
    void forgetOld();

    Uncoverings concerning(const QRegion& region);
    bool awaitLeaving(const Uncoverings& uncoverings, std::unique_lock<std::mutex>& lock);
    QList<Part> partsShowing(const QRegion& region, const Uncoverings& uncoverings);
    void awaitPainting(const QList<Part>& parts, std::unique_lock<std::mutex>& lock);
    QRegion unpaintedOf(const QList<Part>& parts);
    bool awaitEvents(std::unique_lock<std::mutex>& lock, QDeadlineTimer deadline);

    Link link_;
    std::mutex mutex_;
    xcb_damage_damage_t damage_ = XCB_NONE;
    Uncoverings uncoverings_;
    QuietWindows quiet_;
    QTimer forgetting_;
    int stopping_;
    std::thread arrivals_;
};

} // namespace Platform::X11
