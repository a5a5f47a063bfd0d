#pragma once

#include "tests/desktop/XClient.h"

#include <QHash>

namespace Testing {

/// The real keyboard, through XTest. Each call returns once the server has the events.
///
/// Keys are X11 symbol names ("Return", "Escape", "space", "Left", "Num_Lock", "a") or "ctrl", "shift", "alt" and
/// "super", joined by "+". They name the place on a US keyboard, whatever layout the test has switched to.
class Keyboard {
public:
    explicit Keyboard(const XClient& client);

    /// Presses and releases, such as "ctrl+shift+4".
    void press(const QByteArray& keys);
    /// Held keys repeat, as on a real keyboard.
    void hold(const QByteArray& keys);
    void release(const QByteArray& keys);
    /// Printable ASCII only.
    void type(const QByteArray& text);

    xcb_keycode_t keycodeOf(const QByteArray& name) const;

private:
    struct Place {
        xcb_keycode_t keycode = 0;
        bool needsShift = false;
    };

    void queue(const QByteArray& keys, uint8_t eventType);

    const XClient& client_;
    QHash<xcb_keysym_t, Place> places_;
};

/// The real pointer, through XTest, in the screen's pixels.
class Mouse {
public:
    enum class Button : uint8_t { left = 1, middle, right };

    explicit Mouse(const XClient& client);

    QPoint position() const;
    void moveTo(QPoint point);
    void hold(Button button = Button::left);
    void release(Button button = Button::left);
    void click(QPoint point, Button button = Button::left);
    void doubleClick(QPoint point);
    /// Holds the left button, moves in a few steps and releases it.
    void drag(QPoint from, QPoint to);
    /// Turns the wheel; positive is down.
    void scroll(int notches);

private:
    const XClient& client_;
};

} // namespace Testing
