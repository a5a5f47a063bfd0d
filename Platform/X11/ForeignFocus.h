#pragma once

#include "Platform/X11/Connection.h"

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

namespace Platform::X11 {

/// Brings every key to a window of ours while another program's window keeps the input focus, so that the window
/// manager, `_NET_ACTIVE_WINDOW` and that program go on counting it as focused, and draw it so.
///
/// A keyboard grab on the focused window itself leaves the focus where it is: its program hears of the grab only as a
/// FocusOut and a FocusIn of that very window, one after the other (mode NotifyGrab), and through XInput 2 not at all,
/// while a grab on our own window would tell it that the focus had gone there. The server reports the keys to us,
/// relative to the focused window; a passive grab of every key there also takes those that the key keeper lets go of,
/// and those typed while the active grab is away (an open menu of ours has it). Qt sees keys only of its own windows,
/// and gives them to the window that it holds to have the focus, which dead keys, input methods and focus widgets
/// need: so each key is made out to our window, and a FocusIn that we send tells Qt that our window has the focus.
class ForeignFocus final : private QAbstractNativeEventFilter {
public:
    enum class Grab {
        held,
        /// Another program holds the keyboard (an open menu): ask again.
        busy,
        /// The focused window is no longer on the screen.
        gone,
    };

    /// Null where the focus is nowhere, on the desktop or on a window of ours, and where the focused window's
    /// program grabs keys there itself: then the focus has to move to take the keys.
    static std::unique_ptr<ForeignFocus> take(xcb_window_t ours);
    ~ForeignFocus() override;
    Q_DISABLE_COPY_MOVE(ForeignFocus)

    /// Takes the keyboard, or takes it back from a menu of ours.
    Grab grab();
    /// Tells Qt again that our window has the focus, after a menu of ours took it.
    void activate() const;
    /// Called once the focused window leaves the screen, and with it the grabs on it.
    void whenGone(std::function<void()> gone) { gone_ = std::move(gone); }

private:
    struct Windows {
        xcb_window_t focused = XCB_NONE;
        /// Where the passive grab waits: the focused window's top level, or the window itself.
        xcb_window_t waiting = XCB_NONE;
        xcb_window_t ours = XCB_NONE;
        /// What we asked of the focused window's events before.
        uint32_t eventMaskBefore = 0;
    };

    explicit ForeignFocus(const Windows& windows);
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void tellQt(uint8_t focusEvent) const;

    Windows windows_;
    bool isGone_ = false;
    std::function<void()> gone_;
};

} // namespace Platform::X11
