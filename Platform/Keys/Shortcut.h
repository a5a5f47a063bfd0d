#pragma once

#include "Platform/Keys/Key.h"

#include <QKeySequence>
#include <QString>

#include <optional>

namespace Platform {

/// A key with the modifiers that are held with it.
struct Shortcut {
    Key key = Key::none;
    /// Any of Ctrl, Alt, Shift and Meta (the Super key).
    Qt::KeyboardModifiers modifiers;

    /// None while only modifiers are down, and for a key without a name.
    static std::optional<Shortcut> fromEvent(const QKeyEvent& event);
    /// None for any text that `storedText` cannot have made.
    static std::optional<Shortcut> fromStoredText(const QString& text);

    /// The same in every language and on every layout.
    QString storedText() const;
    /// Such as "Ctrl+Shift+4".
    QString displayText() const;
    /// For showing on a menu item.
    QKeySequence keySequence() const;

    /// As a hot key it would take a key away from typing or from moving about in other programs.
    bool swallowsTyping() const;

    bool operator==(const Shortcut&) const = default;
};

} // namespace Platform
