/*
 * Listens on the root window for the client message by which a new selection owner makes itself
 * known, and runs the callback when the message names this screen's selection.
 */
#include "Platform/X11/SelectionWatch.h"

namespace Platform::X11 {

SelectionWatch::SelectionWatch(const QByteArray& prefix, std::function<void()> onNewOwner)
    : selection_(atom(prefix + QByteArray::number(screenNumber())))
    , filter_([this, onNewOwner = std::move(onNewOwner)](const xcb_generic_event_t& event) {
        if (isAnnouncement(event))
            onNewOwner();
        return false;
    })
{
    // `MANAGER` messages reach the clients that select this mask on the root window.
    addEventMask(rootWindow(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
}

bool SelectionWatch::isAnnouncement(const xcb_generic_event_t& event) const
{
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    return eventType(event) == XCB_CLIENT_MESSAGE && message.type == atom("MANAGER")
           && message.data.data32[1] == selection_;
}

} // namespace Platform::X11
