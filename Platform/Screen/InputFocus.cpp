/*
 * Remembers the X11 window that has the input focus and later hands the focus back to it. Before
 * giving it back, the present focus is asked for again, so that a window the user has turned to
 * meanwhile keeps the keyboard. Without an X11 connection, nothing is remembered or changed.
 */
#include "Platform/Screen/InputFocus.h"

#include "Platform/X11/Connection.h"

#include <QGuiApplication>
#include <QWindow>

namespace Platform {
namespace {

xcb_window_t focusWindow()
{
    const auto answer = X11::reply(xcb_get_input_focus_reply, xcb_get_input_focus(X11::connection()));
    return answer ? answer->focus : xcb_window_t{XCB_NONE};
}

bool isNowhere(xcb_window_t window)
{
    return window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == X11::rootWindow();
}

/// One of ours that is hidden or about to be: Qt has asked for it to go, which the server may not have seen yet.
bool isOursAndGoing(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    // The handle is tested first because winId() would create a native window for a QWindow that
    // has none.
    return std::ranges::any_of(
        windows, [&](const QWindow* ours) { return ours->handle() && ours->winId() == window && !ours->isVisible(); });
}

bool isViewable(xcb_window_t window)
{
    const auto attributes =
        X11::reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(X11::connection(), window));
    // A window destroyed meanwhile gives no attributes and counts as not viewable. The server
    // refuses the focus to a window that is not viewable.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

InputFocus InputFocus::current()
{
    InputFocus focus;
    if (!X11::connection())
        return focus;
    if (const xcb_window_t window = focusWindow(); !isNowhere(window))
        focus.window_ = window;
    return focus;
}

void InputFocus::giveBack() const
{
    if (window_ == 0 || !X11::connection())
        return;
    const auto window = static_cast<xcb_window_t>(window_);
    const xcb_window_t now = focusWindow();
    // Leaves the focus alone in three cases: the window has it already, another window that is not
    // on its way out has it, or the remembered window can no longer take it.
    if (now == window || (!isNowhere(now) && !isOursAndGoing(now)) || !isViewable(window))
        return;
    xcb_set_input_focus(X11::connection(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(X11::connection());
}

} // namespace Platform
