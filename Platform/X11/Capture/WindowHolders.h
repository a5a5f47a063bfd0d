#pragma once

#include "Platform/X11/Events.h"

#include <map>

namespace Platform::X11 {

/// Knows what last held each of the program's windows: the window manager's frame, or an embedder such as a tray. A
/// window manager takes our window out of its frame as it goes, and the frame may stay on the screen a moment longer;
/// and Qt marks every window of its as one that can be embedded, so only the embedder's word tells that one is. For
/// the GUI thread.
class WindowHolders {
public:
    WindowHolders();

    /// The window other than the root that held it last, even where the window manager has taken it back out; none
    /// for a window that an embedder holds, which stays when ours goes.
    xcb_window_t frameOf(xcb_window_t window) const;

private:
    struct Holder {
        xcb_window_t window = XCB_NONE;
        bool embeds = false;
    };

    bool take(const xcb_generic_event_t& event);

    std::map<xcb_window_t, Holder> holders_;
    EventFilter filter_;
};

} // namespace Platform::X11
