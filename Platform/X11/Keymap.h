#pragma once

#include "Platform/Keys/Key.h"
#include "Platform/X11/Connection.h"

#include <QString>

#include <array>
#include <vector>

namespace Platform::X11 {

/// The keyboard layout that is active when it is made.
class Keymap {
public:
    Keymap();

    /// The keys that `keyOf` would call by this name; for a letter, only those that type it, if any does.
    std::vector<xcb_keycode_t> keycodesOf(Key key) const;
    /// What the key types without modifiers. Empty for a dead key.
    QString textAt(xcb_keycode_t keycode) const;

    /// The event says that the active layout is another one now.
    static bool isChange(const xcb_generic_event_t& event);

private:
    static constexpr size_t keycodeCount = 256;
    std::array<uint32_t, keycodeCount> symbols_{};
};

} // namespace Platform::X11
