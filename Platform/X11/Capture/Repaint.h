#pragma once

#include "Platform/X11/Capture/Link.h"
#include "Platform/X11/Capture/QuietWindows.h"

#include <QDeadlineTimer>
#include <QRegion>

#include <functional>
#include <list>
#include <optional>

namespace Platform::X11 {

/// What one program's window shows of a region that is uncovered.
struct Uncovered {
    xcb_window_t window = XCB_NONE;
    QRegion region;
    /// Its program is known to paint it, so the server's background there is no reason to stop waiting early.
    bool isPainted = false;
};

/// Runs `uncover`, which must make the server expose the parts of a window that shows, or holds, these windows, and
/// waits until they have been painted. Returns the part that was not painted in time, which still shows whatever
/// covered it. Regions are relative to the window that shows them.
///
/// Where the server fills in a window's background, its program may still paint on that, or never; so once all of it
/// is filled in, only the parts that are known to be painted are waited for long. With `quiet`, a window known to leave
/// it to the server is not given that time, and the windows are learned as they turn out.
QRegion uncoverAndAwaitRepaint(Link& link, xcb_window_t shows, const QList<Uncovered>& parts,
                               const std::function<void()>& uncover, QuietWindows* quiet = nullptr);

/// Without a compositor: waits until the windows in a region of the desktop, where a panel has just been, have painted
/// it again. Returns the part that may still show the panel. With `quiet`, learns and heeds the windows that never
/// paint.
QRegion awaitRepaintOfDesktop(Link& link, const QRegion& region, QuietWindows* quiet = nullptr);

class Probe;

/// Dots of one pixel that show how far the compositor has drawn. They stay mapped far outside the screen between
/// stills, since a compositor that fades windows in would have a new one take its fade to show.
class Beacons {
public:
    /// The longest that a still waits for anything of the desktop.
    static constexpr std::chrono::milliseconds longestWait{1500};

    explicit Beacons(Link& link);
    ~Beacons();
    Q_DISABLE_COPY_MOVE(Beacons)

    /// Maps as many as there may be displays, so that they have faded in before a still needs them.
    void prepare(qsizetype count);
    /// Whether the compositor draws them, as every window, from pixels of their own that it keeps. kwin holds the
    /// compositor's place where its OpenGL could not start and then draws nothing: what a window uncovers is painted
    /// again by its program, as without a compositor.
    bool areRedirected();
    /// Maps them anew, as for a compositor that has just started.
    void renew();
    /// Waits until the compositor has drawn everything that happened before, on the displays of these desktop pixels,
    /// or that time is up. False when it is: a dot may also show late where something that the compositor still draws
    /// lies above it.
    bool awaitCompositor(const QList<QPoint>& places, std::chrono::milliseconds within = longestWait);
    /// Whether the compositor fades a window out when it closes, where one of ours has just closed: a dot shows there
    /// and closes, and another, above it, tells when the compositor has drawn that. One that it draws only after a
    /// frame or two lies below a window that it fades out. Nothing where the dots are too new to tell.
    std::optional<bool> fadesOut(QPoint place);
    /// Whether the dots have been mapped for long enough to tell that.
    bool canTellFades() const;
    /// Where that dot may be fading out yet, in desktop pixels.
    QRegion fading() const;

private:
    Link& link_;
    std::list<Probe> probes_;
    QPoint fadingAt_;
    QDeadlineTimer fading_{0};
};

} // namespace Platform::X11
