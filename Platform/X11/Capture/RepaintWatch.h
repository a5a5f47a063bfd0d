#pragma once

#include "Platform/X11/Capture/Link.h"

#include <QDeadlineTimer>
#include <QRegion>

#include <list>
#include <mutex>
#include <set>

namespace Platform::X11 {

/// Follows what the programs paint where one of our windows has just left the screen, from the moment it left, so that
/// a still waits only for the windows that have not painted there since. Any thread may call it.
///
/// Without a compositor, the server fills in an uncovered window's background at once, and its program paints some
/// time later, or never (a tray, a desktop that the server paints). What matters is what comes after the window left.
class RepaintWatch {
public:
    /// Longer than a busy program takes to paint what it was shown again.
    static constexpr std::chrono::milliseconds lateRepaint{350};

    RepaintWatch();
    ~RepaintWatch();
    Q_DISABLE_COPY_MOVE(RepaintWatch)

    /// As one of our windows goes: `window` is what leaves the screen, the window itself or its frame, and `place` is
    /// where it was, in desktop pixels.
    void windowGone(xcb_window_t window, const QRect& place);
    /// Takes in what has been painted. Returns whether anything is still watched.
    bool update();

    /// Waits until each program window that shows in the region, where one of our windows left the screen less than
    /// `lateRepaint` ago or is leaving it, has painted most of that part since, or that time is up. Returns the part of
    /// those that have not.
    ///
    /// A window that lets the time pass without painting (a tray, a strip that the server paints for its program) is
    /// not waited for again, nor returned, until it is seen to paint after an uncovering.
    QRegion awaitRepaint(const QRegion& region);
    /// Cuts short every wait, now and later.
    void interrupt() { link_.interrupt(); }

private:
    struct Uncovering {
        xcb_window_t window = XCB_NONE;
        QRect place;
        QDeadlineTimer repaintBy;
        QDeadlineTimer forgetBy;
        /// The first request of ours that the server saw after the window had gone: what comes later is painted anew.
        std::optional<uint32_t> goneBefore;
        QRegion painted;
    };

    void markGone();
    void takeDamage();

    Link link_;
    std::mutex mutex_;
    xcb_damage_damage_t damage_ = XCB_NONE;
    std::list<Uncovering> uncoverings_;
    std::set<xcb_window_t> quiet_;
    bool isAwaiting_ = false;
};

} // namespace Platform::X11
