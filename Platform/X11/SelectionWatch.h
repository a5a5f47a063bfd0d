#pragma once

#include "Platform/X11/Events.h"

namespace Platform::X11 {

/// Follows a service of the desktop that makes itself known by owning a selection, as the tray does.
class SelectionWatch {
public:
    /// `prefix` is the selection's name without the screen's number. The function runs when a new owner takes over.
    SelectionWatch(const QByteArray& prefix, std::function<void()> onNewOwner);

    /// `XCB_NONE` while there is none.
    xcb_window_t owner() const { return selectionOwner(selection_); }

private:
    bool isAnnouncement(const xcb_generic_event_t& event) const;

    xcb_atom_t selection_;
    EventFilter filter_;
};

} // namespace Platform::X11
