#pragma once

#include "Platform/Keys/Key.h"

#include <QLatin1StringView>

#include <span>

namespace Platform {

/// What Qt, the window system and the settings file call a key.
struct KeyNames {
    Key key = Key::none;
    QLatin1StringView stored;
    Qt::Key qtKey = Qt::Key_unknown;
    /// The key code of a key that is known by its position, else 0.
    quint32 position = 0;
    /// The key symbol of a key that is known by its function, and so moves when the user swaps keys; else 0.
    quint32 symbol = 0;
    /// What Qt reports with Shift on a US keyboard, where that differs.
    Qt::Key shiftedQtKey = Qt::Key_unknown;
};

std::span<const KeyNames> keyTable();
const KeyNames& namesOf(Key key);

bool isOnKeypad(Key key);
bool isPunctuation(Key key);

} // namespace Platform
