#pragma once

#include "tests/desktop/TestDesktop.h"

namespace Testing {

/// A window of another program. It shows a picture and notes the keys and clicks that reach it.
class ForeignWindow {
public:
    struct Options {
        /// In pixels, without the window manager's frame.
        QRect geometry{100, 100, 400, 300};
        QColor colour = Qt::darkCyan;
        /// Shown in place of the colour.
        QImage picture;
        QString title = u"Notes"_s;
        QString className = u"Notebook"_s;
        /// The end of a `_NET_WM_WINDOW_TYPE_` name, such as "DOCK".
        QByteArray type = "NORMAL";
        /// False for a window that bypasses the window manager, as menus do.
        bool isManaged = true;
    };

    /// Returns once the window is on the screen.
    ForeignWindow(const TestDesktop& desktop, const Options& options);
    ~ForeignWindow();
    Q_DISABLE_COPY_MOVE(ForeignWindow)

    xcb_window_t id() const { return id_; }
    const XClient& client() const { return client_; }
    QRect geometry() const { return client_.geometryOf(id_); }
    /// With the window manager's frame.
    QRect frameGeometry() const;

    void setPicture(const QImage& picture);
    /// Raises it, and returns once it has the focus.
    void activate();
    bool hasFocus() const { return client_.focusWindow() == id_; }
    /// What a toolkit that follows its focus events makes of them, those of grabs included, as GTK does: a grab that
    /// another program takes, or the focus moving away, ends it.
    bool believesItHasFocus();

    /// Takes the keyboard and the pointer, as an open menu does. False when someone else has either.
    bool grabInput();
    void releaseInput();
    /// Takes a hot key; `modifiers` is a mask of `XCB_MOD_MASK_…`. False when someone else has it.
    bool grabKey(xcb_keycode_t keycode, uint16_t modifiers);

    /// Everything so far, repeats included.
    QList<xcb_keycode_t> keysPressed();
    int clickCount();

private:
    void describe(const Options& options);
    void readEvents();
    void noteFocus(const xcb_focus_in_event_t& event);

    XClient client_;
    xcb_window_t id_;
    QList<xcb_keycode_t> keys_;
    int clicks_ = 0;
    bool believesItHasFocus_ = false;
};

} // namespace Testing
