#include "Platform/Screen/KeyboardGrab.h"

#include "Platform/X11/Connection.h"

namespace Platform {

KeyboardGrab::KeyboardGrab(QWindow* window)
    : window_(window)
{
    // X11 tells nobody when a grab ends.
    constexpr std::chrono::milliseconds retryInterval(20);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (tryToGrab()) {
            retry_.stop();
            emit obtained();
        }
    });
    if (X11::connection() && !tryToGrab())
        retry_.start(retryInterval);
}

KeyboardGrab::~KeyboardGrab()
{
    if (xcb_connection_t* link = X11::connection(); link && isHeld()) {
        xcb_ungrab_keyboard(link, XCB_CURRENT_TIME);
        xcb_flush(link);
    }
}

bool KeyboardGrab::tryToGrab()
{
    if (!window_)
        return false;
    // Taking over the grab of a hot key sets the keyboard going, but would leave the pointer stopped.
    xcb_allow_events(X11::connection(), XCB_ALLOW_ASYNC_POINTER, XCB_CURRENT_TIME);
    return window_->setKeyboardGrabEnabled(true);
}

} // namespace Platform
