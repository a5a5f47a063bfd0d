/*
 * Takes a snapshot of what each keycode types without modifiers in the layout active at that
 * moment, and answers lookups from it. The constructor asks the server once and fills the table;
 * the lookups read only the table, so it goes stale when the layout changes. `isChange` picks out
 * the events that say so, and a new object then has to be made.
 */
#include "Platform/X11/Keymap.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/Events.h"

#include <xkbcommon/xkbcommon-x11.h>

#include <cstring>

namespace Platform::X11 {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using Context = std::unique_ptr<xkb_context, Releaser<xkb_context_unref>>;
using Map = std::unique_ptr<xkb_keymap, Releaser<xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Releaser<xkb_state_unref>>;

/// The start of an XKB event. Its own header, xcb/xkb.h, is not valid C++.
struct XkbEvent {
    enum Kind : uint8_t { newKeyboard, mapChange, stateChange };
    static constexpr uint16_t groupChanged = 1 << 4;

    uint8_t type;
    Kind kind;
    std::array<uint8_t, 24> details;
    uint16_t changedState;
};

uint8_t xkbEventType()
{
    // Set up on the first call; later calls give the stored event code. It stays 0 where the
    // extension cannot be set up, which the callers take as no XKB.
    static const uint8_t type = [] {
        uint8_t first = 0;
        xkb_x11_setup_xkb_extension(connection(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &first, nullptr);
        return first;
    }();
    return type;
}

Key letterFor(uint32_t symbol)
{
    // Up to `z`, a keysym has the number of its ASCII character. A larger one, cut to a 16-bit
    // `QChar`, could pass for another letter.
    return symbol <= XKB_KEY_z ? letterKey(QChar(symbol)) : Key::none;
}

} // namespace

Keymap::Keymap()
{
    const Context context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    const int32_t device = xkbEventType() != 0 ? xkb_x11_get_core_keyboard_device_id(connection()) : -1;
    if (!context || device < 0)
        return;
    const Map map(xkb_x11_keymap_new_from_device(context.get(), connection(), device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    const State state(map ? xkb_x11_state_new_from_device(map.get(), connection(), device) : nullptr);
    if (!state)
        return;

    const xkb_layout_index_t layout = xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE);
    // Held and locked modifiers are cleared and only the layout is kept: with Caps Lock on, the A
    // key still gives `a`, not `A`.
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, layout);
    for (uint32_t keycode = 0; keycode < keycodeCount; ++keycode)
        symbols_[keycode] = xkb_state_key_get_one_sym(state.get(), keycode);
}

std::vector<xcb_keycode_t> Keymap::keycodesOf(Key key) const
{
    const KeyNames& names = namesOf(key);
    std::vector<xcb_keycode_t> keycodes;
    for (size_t keycode = 0; keycode < keycodeCount; ++keycode) {
        const uint32_t symbol = symbols_[keycode];
        if (letterOf(key) ? letterFor(symbol) == key : symbol != 0 && symbol == names.symbol)
            keycodes.push_back(xcb_keycode_t(keycode));
    }
    // No key gives the symbol, so the key at the named position stands in, unless it types a
    // letter: the shortcut would then sit on that letter's key.
    if (keycodes.empty() && names.position != 0 && letterFor(symbols_[names.position]) == Key::none)
        keycodes.push_back(xcb_keycode_t(names.position));
    return keycodes;
}

QString Keymap::textAt(xcb_keycode_t keycode) const
{
    const char32_t character = xkb_keysym_to_utf32(symbols_[keycode]);
    return QChar::isPrint(character) ? QString::fromUcs4(&character, 1) : QString();
}

bool Keymap::isChange(const xcb_generic_event_t& event)
{
    if (xkbEventType() == 0 || eventType(event) != xkbEventType())
        return false;
    XkbEvent xkb{};
    std::memcpy(&xkb, &event, sizeof xkb);
    return xkb.kind == XkbEvent::newKeyboard || xkb.kind == XkbEvent::mapChange
           || (xkb.kind == XkbEvent::stateChange && (xkb.changedState & XkbEvent::groupChanged));
}

} // namespace Platform::X11
