#include "Platform/Screen/KeyboardGrab.h"

#include "Platform/Keys/HotKeys.h"
#include "Platform/X11/Connection.h"

namespace Platform {

KeyboardGrab::KeyboardGrab(QWindow* window)
    : window_(window)
{
    // X11 tells nobody when a grab ends.
    constexpr std::chrono::milliseconds retryInterval(20);
    connect(&retry_, &QTimer::timeout, this, &KeyboardGrab::tryAgain);
    if (!X11::connection())
        return;
    // The keys typed since a hot key wait for this window: they come first, then the grab.
    if (HotKeys& hotKeys = HotKeys::shared(); hotKeys.isHoldingKeys() && window) {
        connect(&hotKeys, &HotKeys::keysHandedOver, this, &KeyboardGrab::tryAgain);
        retry_.start(retryInterval);
        hotKeys.handKeysTo(window->winId());
        return;
    }
    if (!tryToGrab())
        retry_.start(retryInterval);
}

KeyboardGrab::~KeyboardGrab()
{
    if (xcb_connection_t* link = X11::connection(); link && isHeld()) {
        xcb_ungrab_keyboard(link, XCB_CURRENT_TIME);
        xcb_flush(link);
    }
}

void KeyboardGrab::tryAgain()
{
    if (retry_.isActive() && tryToGrab()) {
        retry_.stop();
        emit obtained();
    }
}

bool KeyboardGrab::tryToGrab()
{
    return window_ && window_->setKeyboardGrabEnabled(true);
}

} // namespace Platform
