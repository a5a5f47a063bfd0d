/*
 * Gives four of the hot keys a default of Control, Shift and a digit from 2 to 5, and the others
 * none.
 */
#include "Glimra/Common/ShortcutName.h"

namespace Glimra {

std::optional<Platform::Shortcut> defaultShortcut(ShortcutName name)
{
    using Platform::Key;
    const auto withCtrlShift = [](Key key) { return Platform::Shortcut{key, Qt::ControlModifier | Qt::ShiftModifier}; };

    switch (name) {
    case ShortcutName::text:
        return withCtrlShift(Key::digit2);
    case ShortcutName::screen:
        return withCtrlShift(Key::digit3);
    case ShortcutName::area:
        return withCtrlShift(Key::digit4);
    case ShortcutName::last:
        return withCtrlShift(Key::digit5);
    // Named instead of caught by a `default`, so that compilers can warn when a new name has no
    // case.
    case ShortcutName::window:
    case ShortcutName::scroll:
    case ShortcutName::history:
        break;
    }
    return std::nullopt;
}

} // namespace Glimra
