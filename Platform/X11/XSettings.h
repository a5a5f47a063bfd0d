#pragma once

#include "Platform/X11/SelectionWatch.h"

#include <QHash>
#include <QVariant>

namespace Platform::X11 {

/// The settings that the desktop's settings daemon publishes, whenever that starts.
class XSettings {
public:
    /// Numbers and texts by name, such as "Net/ThemeName".
    using Values = QHash<QByteArray, QVariant>;

    /// The function runs at once, and after each change.
    explicit XSettings(std::function<void(const Values&)> onChange);

private:
    void followOwner();
    bool filter(const xcb_generic_event_t& event);

    std::function<void(const Values&)> onChange_;
    xcb_window_t owner_ = XCB_NONE;
    SelectionWatch watch_;
    EventFilter filter_;
};

} // namespace Platform::X11
