/*
 * Lets the X11 code listen in on Qt's own connection: one function widens the set of events asked
 * for, and a filter hands what arrives to a handler before Qt.
 */
#include "Platform/X11/Events.h"

#include <QCoreApplication>

namespace Platform::X11 {

uint8_t eventType(const xcb_generic_event_t& event)
{
    // The top bit marks an event that a client sent: 161 becomes 33, a client message.
    constexpr uint8_t withoutSentFlag = 0x7f;
    return event.response_type & withoutSentFlag;
}

void addEventMask(xcb_window_t window, uint32_t mask)
{
    const auto attributes = reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(connection(), window));
    if (!attributes)
        return;
    // The request replaces this client's whole mask, so the present bits go back in.
    mask |= attributes->your_event_mask;
    succeeded(xcb_change_window_attributes_checked(connection(), window, XCB_CW_EVENT_MASK, &mask));
}

EventFilter::EventFilter(Handler handler)
    : handler_(std::move(handler))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool EventFilter::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/)
{
    return type == "xcb_generic_event_t" && handler_(*static_cast<const xcb_generic_event_t*>(message));
}

} // namespace Platform::X11
