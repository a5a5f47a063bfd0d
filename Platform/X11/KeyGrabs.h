#pragma once

#include "Platform/Keys/Shortcut.h"
#include "Platform/X11/Events.h"
#include "Platform/X11/Keymap.h"

#include <QObject>
#include <QTimer>

#include <map>

namespace Platform::X11 {

/// Holds shortcuts as passive grabs on the root window.
///
/// They are on Qt's own connection: a pressed hot key grabs the keyboard until it is released, and only the same
/// client can take that grab over for the overlay. The grab also stops the keyboard and the pointer, so that the keys
/// and clicks right after a hot key wait in the server, in order, until it is clear who should have them.
class KeyGrabs : public QObject {
    Q_OBJECT

public:
    KeyGrabs();
    ~KeyGrabs() override;

    /// Makes these the only grabs; those that stay are not interrupted. One that is taken is left out whole.
    void hold(const std::vector<Shortcut>& shortcuts);
    bool holds(const Shortcut& shortcut) const;
    bool isOnKeyboard(const Shortcut& shortcut) const;
    bool isFree(const Shortcut& shortcut) const;

    /// Called while `pressed` is handled: the keys and clicks after the hot key go on waiting until one of our windows
    /// grabs the keyboard, `releaseKeys()` is called or `longestHold` has passed. Otherwise they go on at once.
    void holdKeys();
    void releaseKeys();

signals:
    void pressed(const Platform::Shortcut& shortcut);
    /// The shortcuts may be on other keys now: hold them again.
    void layoutChanged();

private:
    /// A key code and a modifier mask without the locks.
    using Chord = std::pair<xcb_keycode_t, uint16_t>;

    /// The last hot key, which may still be down.
    struct Stroke {
        xcb_keycode_t keycode = 0;
        xcb_timestamp_t pressedAt = 0;
        std::optional<xcb_timestamp_t> releasedAt;

        bool isRepeatedBy(const xcb_key_press_event_t& press) const;
    };

    std::vector<Chord> chordsOf(const Shortcut& shortcut) const;
    bool grab(const std::vector<Chord>& chords) const;
    void releaseUnlessHeld(const Chord& chord) const;

    bool filter(const xcb_generic_event_t& event);
    bool keyPressed(const xcb_key_press_event_t& event);
    bool keyReleased(const xcb_key_release_event_t& event);
    void reloadKeymapSoon();

    Keymap keymap_;
    bool isKeymapStale_ = false;
    std::map<Chord, Shortcut> held_;
    std::optional<Stroke> stroke_;
    bool isDispatching_ = false;
    bool isHoldWanted_ = false;
    QTimer holdLimit_;
    EventFilter filter_;
};

} // namespace Platform::X11
