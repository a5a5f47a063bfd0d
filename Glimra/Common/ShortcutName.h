#pragma once

#include "Fennimor/Enumeration.h"
#include "Platform/Keys/Shortcut.h"

namespace Glimra {

/// The seven global hot keys, in the order in which they are registered. `Prefs` keeps their keys.
enum class ShortcutName { area, window, scroll, text, screen, last, history };

std::optional<Platform::Shortcut> defaultShortcut(ShortcutName name);

} // namespace Glimra

template <>
inline constexpr auto Fennimor::rawValues<Glimra::ShortcutName> =
    std::array{"area", "window", "scroll", "text", "screen", "last", "history"};
