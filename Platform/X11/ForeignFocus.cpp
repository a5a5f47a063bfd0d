#include "Platform/X11/ForeignFocus.h"

#include "Platform/X11/Events.h"
#include "Platform/X11/Windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <array>
#include <cstring>

namespace Platform::X11 {
namespace {

bool isOurs(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::ranges::any_of(windows, [&](const QWindow* ours) { return ours->handle() && ours->winId() == window; });
}

} // namespace

std::unique_ptr<ForeignFocus> ForeignFocus::take(xcb_window_t ours)
{
    xcb_connection_t* link = connection();
    const auto focus = reply(xcb_get_input_focus_reply, xcb_get_input_focus(link));
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT
        || focus->focus == rootWindow() || isOurs(focus->focus))
        return nullptr;
    const xcb_window_t focused = focus->focus;
    const auto attributes = reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(link, focused));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return nullptr;

    // A grab on the top level, the manager's frame, tells the focused window that the focus has gone to an ancestor
    // and comes back, as a hot key's grab on the root does. One on the window itself tells it of the focus leaving and
    // coming back to it, and kwin takes the end of such a grab for the end of the focus. A grab of a key there that
    // another client holds refuses this one whole.
    const auto grabsEveryKey = [&](xcb_window_t window) {
        return succeeded(xcb_grab_key_checked(link, false, window, XCB_MOD_MASK_ANY, XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC));
    };
    xcb_window_t waiting = topLevelOf(focused);
    if (waiting == XCB_NONE || !grabsEveryKey(waiting)) {
        waiting = focused;
        if (!grabsEveryKey(waiting))
            return nullptr;
    }
    return std::unique_ptr<ForeignFocus>(new ForeignFocus(
        {.focused = focused, .waiting = waiting, .ours = ours, .eventMaskBefore = attributes->your_event_mask}));
}

ForeignFocus::ForeignFocus(const Windows& windows)
    : windows_(windows)
{
    // Its leaving the screen ends the grabs on it, and then the keys follow the focus elsewhere.
    const uint32_t mask = windows.eventMaskBefore | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection(), windows.focused, XCB_CW_EVENT_MASK, &mask);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ForeignFocus::~ForeignFocus()
{
    xcb_connection_t* link = connection();
    if (!isGone_) {
        xcb_ungrab_key(link, XCB_GRAB_ANY, windows_.waiting, XCB_MOD_MASK_ANY);
        ignore(
            xcb_change_window_attributes_checked(link, windows_.focused, XCB_CW_EVENT_MASK, &windows_.eventMaskBefore));
    }
    // Ending a grab on the focused window itself would tell it of the focus leaving it. Moved to the root first, the
    // grab ends as a hot key's does. Where another program holds the keyboard, neither does anything.
    const auto moved =
        xcb_grab_keyboard(link, false, rootWindow(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_discard_reply(link, moved.sequence);
    xcb_ungrab_keyboard(link, XCB_CURRENT_TIME);
    // Unless a window of ours has had a real focus since, which this would take from it.
    if (const QWindow* focus = QGuiApplication::focusWindow(); focus && focus->winId() == windows_.ours)
        tellQt(XCB_FOCUS_OUT);
    xcb_flush(link);
}

ForeignFocus::Grab ForeignFocus::grab()
{
    if (isGone_)
        return Grab::gone;
    const auto answer =
        reply(xcb_grab_keyboard_reply, xcb_grab_keyboard(connection(), false, windows_.focused, XCB_CURRENT_TIME,
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (answer && answer->status == XCB_GRAB_STATUS_SUCCESS)
        return Grab::held;
    if (answer && (answer->status == XCB_GRAB_STATUS_ALREADY_GRABBED || answer->status == XCB_GRAB_STATUS_FROZEN))
        return Grab::busy;
    return Grab::gone;
}

void ForeignFocus::activate() const
{
    tellQt(XCB_FOCUS_IN);
    xcb_flush(connection());
}

void ForeignFocus::tellQt(uint8_t focusEvent) const
{
    // The server sends a client's event only to those who asked for its kind on that window: here, Qt alone.
    std::array<char, 32> bytes{};
    xcb_focus_in_event_t event{};
    event.response_type = focusEvent;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = windows_.ours;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    std::memcpy(bytes.data(), &event, sizeof event);
    xcb_send_event(connection(), false, windows_.ours, XCB_EVENT_MASK_FOCUS_CHANGE, bytes.data());
}

bool ForeignFocus::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (eventType(*event)) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        // A key press and a release have the same layout; each comes relative to the window of the grab.
        if (auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
            key->event == windows_.focused || key->event == windows_.waiting) {
            key->event = windows_.ours;
            key->child = XCB_NONE;
        }
        return false;
    case XCB_FOCUS_OUT:
        // Qt takes a FocusOut of any window of its for the end of its focus: one of ours that closed just before (the
        // first-run window) loses the real focus only now, or a menu of ours ends its grab. So it is told again.
        if (reinterpret_cast<const xcb_focus_out_event_t*>(event)->detail != XCB_NOTIFY_DETAIL_POINTER)
            activate();
        return false;
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
        // Both name the window that went in the same place.
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == windows_.focused && !isGone_) {
            isGone_ = true;
            // It may end this.
            if (const auto gone = gone_)
                gone();
        }
        return false;
    default:
        return false;
    }
}

} // namespace Platform::X11
