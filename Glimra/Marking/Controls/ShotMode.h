#pragma once

#include <array>
#include <optional>

namespace Glimra {

/// The ways a capture on the overlay can go. `last` asks for the same area again; the overlay never stays in it.
enum class ShotMode { area, window, scroll, text, last };

inline constexpr std::array allShotModes{ShotMode::area, ShotMode::window, ShotMode::scroll, ShotMode::text,
                                         ShotMode::last};

/// The digit key that chooses the mode.
constexpr int digit(ShotMode mode)
{
    return int(mode) + 1;
}

constexpr std::optional<ShotMode> shotModeFromDigit(int digit)
{
    return digit >= 1 && digit <= std::ssize(allShotModes) ? std::optional(ShotMode(digit - 1)) : std::nullopt;
}

} // namespace Glimra
