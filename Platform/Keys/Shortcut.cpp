/*
 * Converts between a key press, the text kept in settings, the text shown to the user and Qt's key
 * sequence. Both text forms share one prefix writer, but only the stored one uses the key's fixed
 * name. The other outputs ask the current X11 keymap about punctuation keys, so they can change
 * with the layout.
 */
#include "Platform/Keys/Shortcut.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/Keymap.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

struct ModifierName {
    Qt::KeyboardModifier modifier;
    QLatin1StringView prefix;
};

// Writing and parsing both walk this table in order, so reordering it would make saved
// combinations unreadable: "Ctrl+Shift+" is recognised, "Shift+Ctrl+" is not.
constexpr ModifierName modifierNames[] = {
    {Qt::MetaModifier, "Super+"_L1},
    {Qt::ControlModifier, "Ctrl+"_L1},
    {Qt::AltModifier, "Alt+"_L1},
    {Qt::ShiftModifier, "Shift+"_L1},
};

constexpr Qt::KeyboardModifiers commandModifiers = Qt::MetaModifier | Qt::ControlModifier | Qt::AltModifier;

QString prefixOf(Qt::KeyboardModifiers modifiers)
{
    QString prefix;
    for (const ModifierName& name : modifierNames) {
        if (modifiers.testFlag(name.modifier))
            prefix += name.prefix;
    }
    return prefix;
}

/// What the user reads on the key: the punctuation keys differ from layout to layout.
Qt::Key capOf(Key key)
{
    const KeyNames& names = namesOf(key);
    if (!isPunctuation(key) || !X11::connection())
        return names.qtKey;
    const QString text = X11::Keymap().textAt(xcb_keycode_t(names.position));
    // Qt's codes for Latin-1 letters are their upper-case Unicode values: "ö" gives 0xD6,
    // Qt::Key_Odiaeresis. Empty or longer text falls back to the table.
    return text.size() == 1 ? Qt::Key(text.front().toUpper().unicode()) : names.qtKey;
}

QKeyCombination combinationOf(Key key, Qt::KeyboardModifiers modifiers = {})
{
    return QKeyCombination(modifiers.setFlag(Qt::KeypadModifier, isOnKeypad(key)), capOf(key));
}

} // namespace

std::optional<Shortcut> Shortcut::fromEvent(const QKeyEvent& event)
{
    const Key key = keyOf(event);
    if (key == Key::none)
        return std::nullopt;
    // Dropping the keypad flag lets the result equal the same shortcut read from stored text;
    // `combinationOf` derives that flag from the key.
    return Shortcut{key, event.modifiers() & (commandModifiers | Qt::ShiftModifier)};
}

std::optional<Shortcut> Shortcut::fromStoredText(const QString& text)
{
    QStringView rest = text;
    Qt::KeyboardModifiers modifiers;
    for (const ModifierName& name : modifierNames) {
        if (rest.startsWith(name.prefix)) {
            modifiers |= name.modifier;
            rest = rest.sliced(name.prefix.size());
        }
    }
    for (const KeyNames& names : keyTable()) {
        if (rest == names.stored)
            return Shortcut{names.key, modifiers};
    }
    return std::nullopt;
}

QString Shortcut::storedText() const
{
    return prefixOf(modifiers) + namesOf(key).stored;
}

QString Shortcut::displayText() const
{
    // The modifiers stay out of the sequence, or Qt would add its own names for them.
    return prefixOf(modifiers) + QKeySequence(combinationOf(key)).toString(QKeySequence::NativeText);
}

QKeySequence Shortcut::keySequence() const
{
    return combinationOf(key, modifiers);
}

bool Shortcut::swallowsTyping() const
{
    // Relies on the order of the `Key` enumeration.
    const bool standsAlone = key >= Key::f1 && key <= Key::pause;
    return !standsAlone && !(modifiers & commandModifiers);
}

} // namespace Platform
