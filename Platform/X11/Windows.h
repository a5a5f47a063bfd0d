#pragma once

#include "Platform/X11/Connection.h"

#include <QList>
#include <QRegion>

#include <xcb/shape.h>

#include <optional>

namespace Platform::X11 {

/// A child of the root window that shows on the screen: a window manager's frame, a menu, a panel.
struct TopLevel {
    xcb_window_t id = XCB_NONE;
    QRect rect; ///< With the border, in the desktop's pixels.
    int border = 0;
    int depth = 0;
    bool bypassesManager = false;

    /// A panel, menu or tool tip of this program.
    bool isOwnPanel() const;
};

/// The windows that show, from the bottom up.
QList<TopLevel> topLevels(xcb_connection_t* link = connection());
/// The child of the root that is or holds this window; `XCB_NONE` when it is gone.
xcb_window_t topLevelOf(xcb_window_t window, xcb_connection_t* link = connection());

/// Where a window lies in the desktop's pixels, without its border. Empty when it is gone.
QRect desktopRect(xcb_window_t window, xcb_connection_t* link = connection());
/// The desktop's pixels that belong to the window: its rectangle, less what its shape cuts away.
QRegion outline(const TopLevel& window, xcb_connection_t* link = connection());
/// Without a region, the window has its whole rectangle again.
void setShape(xcb_window_t window, xcb_shape_sk_t kind, const std::optional<QRegion>& region,
              xcb_connection_t* link = connection());

inline QRect toRect(const xcb_rectangle_t& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline xcb_rectangle_t fromRect(const QRect& rect)
{
    return {static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
            static_cast<uint16_t>(rect.height())};
}

} // namespace Platform::X11
