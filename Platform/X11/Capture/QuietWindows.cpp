/*
 * Maps each window to a deadline under one mutex; lookups ignore expired entries, which stay
 * stored until an insert or erase removes them.
 */
#include "Platform/X11/Capture/QuietWindows.h"

namespace Platform::X11 {

bool QuietWindows::contains(xcb_window_t window) const
{
    const std::lock_guard lock(mutex_);
    const auto entry = lapses_.find(window);
    return entry != lapses_.end() && !entry->second.hasExpired();
}

void QuietWindows::insert(xcb_window_t window)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(lapses_, [](const auto& entry) { return entry.second.hasExpired(); });
    // Assigning, unlike emplacing, restarts the full 30 seconds for a window already present.
    lapses_[window] = QDeadlineTimer(memory);
}

void QuietWindows::erase(xcb_window_t window)
{
    const std::lock_guard lock(mutex_);
    lapses_.erase(window);
}

} // namespace Platform::X11
