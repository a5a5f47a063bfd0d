#include "Platform/X11/Capture/WindowHolders.h"

namespace Platform::X11 {

WindowHolders::WindowHolders()
    : filter_([this](const xcb_generic_event_t& event) { return take(event); })
{}

xcb_window_t WindowHolders::frameOf(xcb_window_t window) const
{
    const auto holder = holders_.find(window);
    return holder == holders_.end() || holder->second.embeds ? XCB_NONE : holder->second.window;
}

bool WindowHolders::take(const xcb_generic_event_t& event)
{
    // Of the messages of the embedding protocol, the one that says a window is now embedded.
    constexpr uint32_t embeddedNotice = 0;

    switch (eventType(event)) {
    case XCB_REPARENT_NOTIFY: {
        const auto& moved = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        // Only the windows of this connection that asked for their own structure's events: Qt's.
        if (moved.event != moved.window || moved.parent == rootWindow())
            break;
        if (Holder& holder = holders_[moved.window]; holder.window != moved.parent)
            holder = {.window = moved.parent};
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        // The embedder may say so before its holding shows.
        if (message.format == 32 && message.type == atom("_XEMBED") && message.data.data32[1] == embeddedNotice)
            holders_[message.window] = {.window = message.data.data32[3], .embeds = true};
        break;
    }
    case XCB_DESTROY_NOTIFY:
        holders_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        break;
    default:
        break;
    }
    return false;
}

} // namespace Platform::X11
