#include "Platform/Screen/KeyboardGrab.h"

#include "Platform/Keys/HotKeys.h"
#include "Platform/X11/ForeignFocus.h"

namespace Platform {
namespace {

// X11 tells nobody when a grab ends.
constexpr std::chrono::milliseconds retryInterval(20);

} // namespace

KeyboardGrab::KeyboardGrab(QWindow* window)
    : window_(window)
{
    connect(&retry_, &QTimer::timeout, this, &KeyboardGrab::tryAgain);
    if (window && X11::connection()) {
        foreign_ = X11::ForeignFocus::take(static_cast<xcb_window_t>(window->winId()));
        if (foreign_) {
            // Called from among Qt's events.
            foreign_->whenGone(
                [this] { QMetaObject::invokeMethod(this, &KeyboardGrab::followTheFocus, Qt::QueuedConnection); });
        }
    }
    activate();
    if (!X11::connection())
        return;
    // The keys typed since a hot key wait for this window: they come first, then the grab.
    if (HotKeys& hotKeys = HotKeys::shared(); hotKeys.isHoldingKeys() && window) {
        connect(&hotKeys, &HotKeys::keysHandedOver, this, &KeyboardGrab::tryAgain);
        retry_.start(retryInterval);
        if (foreign_)
            hotKeys.passKeysOn();
        else
            hotKeys.handKeysTo(window->winId());
        return;
    }
    if (!tryToGrab())
        retry_.start(retryInterval);
}

KeyboardGrab::~KeyboardGrab()
{
    // A foreign focus ends its grab itself.
    if (xcb_connection_t* link = X11::connection(); link && isHeld() && !foreign_) {
        xcb_ungrab_keyboard(link, XCB_CURRENT_TIME);
        xcb_flush(link);
    }
}

void KeyboardGrab::renew()
{
    activate();
    // A menu of ours takes the grab from the focused window, and ends it as it closes; where the focus is ours, the
    // keys come all the same.
    if (foreign_ && isHeld() && !tryToGrab())
        retry_.start(retryInterval);
}

void KeyboardGrab::tryAgain()
{
    if (retry_.isActive() && tryToGrab()) {
        retry_.stop();
        // A closing menu often hands the focus back to its own window.
        activate();
        emit obtained();
    }
}

bool KeyboardGrab::tryToGrab()
{
    if (!window_)
        return false;
    if (foreign_) {
        switch (foreign_->grab()) {
        case X11::ForeignFocus::Grab::held:
            return true;
        case X11::ForeignFocus::Grab::busy:
            return false;
        case X11::ForeignFocus::Grab::gone:
            foreign_.reset();
            activate();
            break;
        }
    }
    return window_->setKeyboardGrabEnabled(true);
}

void KeyboardGrab::activate()
{
    if (foreign_)
        foreign_->activate();
    else if (window_)
        window_->requestActivate();
}

void KeyboardGrab::followTheFocus()
{
    // The window that had the focus has gone, and our grab with it: the window manager gives the focus to another.
    foreign_.reset();
    activate();
    if (isHeld() && !tryToGrab())
        retry_.start(retryInterval);
}

} // namespace Platform
