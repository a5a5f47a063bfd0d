#pragma once

#include <QChar>

#include <optional>

class QKeyEvent;

namespace Platform {

/// A key, whatever the modifiers. A key that types a Latin letter is that letter. The other keys of the main block
/// are named after their position on the US keyboard, so digits work on a French layout and letters on a Russian one.
enum class Key {
    // clang-format off
    none,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    grave, minus, equal, leftBracket, rightBracket, backslash, semicolon, apostrophe, comma, period, slash,
    keypad0, keypad1, keypad2, keypad3, keypad4, keypad5, keypad6, keypad7, keypad8, keypad9,
    keypadPlus, keypadMinus, keypadMultiply, keypadDivide, keypadPeriod,
    space, tab, escape, returnKey, keypadEnter, backspace, forwardDelete, insert,
    left, right, up, down, home, end, pageUp, pageDown,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20,
    print, scrollLock, pause, menu,
    // clang-format on
};

/// `none` for a modifier or a key that has no name here. An event without native codes counts as from a US keyboard.
Key keyOf(const QKeyEvent& event);

/// The key of a Latin letter of either case, else `none`.
Key letterKey(QChar letter);
/// The upper-case letter of a letter key.
std::optional<QChar> letterOf(Key key);
/// 0 to 9 for the digit keys of the main block, not for the keypad's.
std::optional<int> digitOf(Key key);

} // namespace Platform
