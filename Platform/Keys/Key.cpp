/*
 * Finds the `Key` of a Qt key event by asking in turn for the Latin letter typed, a key known by
 * its symbol, the physical position and, without native codes, Qt's own key. The first answer
 * wins, so the order decides what a key is on each layout.
 */
#include "Platform/Keys/Key.h"

#include "Platform/Keys/KeyTable.h"

#include <QKeyEvent>

namespace Platform {
namespace {

template <typename Predicate>
Key firstKeyWhere(Predicate matches)
{
    const auto table = keyTable();
    const auto found = std::ranges::find_if(table, matches);
    return found == table.end() ? Key::none : found->key;
}

bool reports(const KeyNames& names, int qtKey)
{
    return qtKey != Qt::Key_unknown && (names.qtKey == qtKey || names.shiftedQtKey == qtKey);
}

Key typedLetter(const QKeyEvent& event)
{
    // With Ctrl held, Qt's key is borrowed from another layout; the symbol is what this one types.
    const quint32 typed = event.nativeVirtualKey() != 0 ? event.nativeVirtualKey() : quint32(event.key());
    // The bound comes first because many key symbols and Qt keys do not fit into a QChar.
    return typed <= 'z' ? letterKey(QChar(typed)) : Key::none;
}

} // namespace

Key keyOf(const QKeyEvent& event)
{
    if (const Key letter = typedLetter(event); letter != Key::none)
        return letter;

    const int qtKey = event.key();
    // Rows with a symbol hold whatever the position: keypad 7 with Num Lock off reports Key_Home
    // and becomes `home`, not `keypad7`.
    const Key byFunction =
        firstKeyWhere([qtKey](const KeyNames& names) { return names.symbol != 0 && reports(names, qtKey); });
    if (byFunction != Key::none)
        return byFunction;

    // A known position is final, even when no row has it. On a French layout, position 10 types an
    // ampersand and still gives `digit1`.
    if (const quint32 position = event.nativeScanCode(); position != 0)
        return firstKeyWhere([position](const KeyNames& names) { return names.position == position; });

    // Qt::Key_7 stands in the rows of both `digit7` and `keypad7`; only the modifier tells them
    // apart.
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return firstKeyWhere(
        [&](const KeyNames& names) { return isOnKeypad(names.key) == onKeypad && reports(names, qtKey); });
}

Key letterKey(QChar letter)
{
    const char16_t code = letter.unicode();
    // Relies on a to z being consecutive in the enum: 'c' is 2 after 'a', so it gives `Key::a` +
    // 2.
    if (code >= u'a' && code <= u'z')
        return Key(int(Key::a) + code - u'a');
    if (code >= u'A' && code <= u'Z')
        return Key(int(Key::a) + code - u'A');
    return Key::none;
}

std::optional<QChar> letterOf(Key key)
{
    if (key < Key::a || key > Key::z)
        return std::nullopt;
    return QChar(u'A' + int(key) - int(Key::a));
}

std::optional<int> digitOf(Key key)
{
    if (key < Key::digit0 || key > Key::digit9)
        return std::nullopt;
    return int(key) - int(Key::digit0);
}

} // namespace Platform
