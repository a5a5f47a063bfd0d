#pragma once

#include "Platform/X11/Connection.h"

#include <QAbstractNativeEventFilter>

#include <functional>

namespace Platform::X11 {

/// The kind of an event, whether the server or another client sent it.
uint8_t eventType(const xcb_generic_event_t& event);

/// Asks for more events of a window, keeping those that Qt asked for on the same connection.
void addEventMask(xcb_window_t window, uint32_t mask);

/// While it lives, shows every event of Qt's connection to a function, which returns true to keep it from Qt.
class EventFilter final : private QAbstractNativeEventFilter {
public:
    using Handler = std::function<bool(const xcb_generic_event_t&)>;

    explicit EventFilter(Handler handler);

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    Handler handler_;
};

} // namespace Platform::X11
