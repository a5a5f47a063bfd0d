#pragma once

#include <QDeadlineTimer>

#include <xcb/xproto.h>

#include <map>
#include <mutex>

namespace Platform::X11 {

/// The windows that were seen not to paint after they had been uncovered, as a tray's bar or a window manager's frame
/// whose pixels the server paints, or a program that was stuck. A still does not wait for them, until they are seen to
/// paint or a while has passed. Any thread may use it.
class QuietWindows {
public:
    /// Long enough for the captures of one moment; a program that was stuck then may paint now.
    static constexpr std::chrono::seconds memory{30};

    bool contains(xcb_window_t window) const;
    void insert(xcb_window_t window);
    void erase(xcb_window_t window);

private:
    mutable std::mutex mutex_;
    std::map<xcb_window_t, QDeadlineTimer> lapses_;
};

} // namespace Platform::X11
