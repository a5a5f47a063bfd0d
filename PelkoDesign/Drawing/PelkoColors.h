#pragma once

#include "PelkoDesign/Tokens/PelkoColor.h"

/// The colours that are not design tokens: those of text and of the status levels.
namespace PelkoColors {

inline constexpr PelkoColor primary{QColor(255, 255, 255, 230), QColor(0, 0, 0, 217)};
inline constexpr PelkoColor secondary{QColor(255, 255, 255, 153), QColor(0, 0, 0, 140)};
/// What lies behind the cards of a window.
inline constexpr PelkoColor background = PelkoColor::fromRgb(0x0E0E10, 0xF2F2F7);

inline constexpr PelkoColor green = PelkoColor::fromRgb(0x30D158, 0x28A745);
inline constexpr PelkoColor orange = PelkoColor::fromRgb(0xFF9F0A, 0xF08700);
inline constexpr PelkoColor red = PelkoColor::fromRgb(0xFF453A, 0xE5352B);
inline constexpr PelkoColor blue = PelkoColor::fromRgb(0x0A84FF, 0x0071E3);

} // namespace PelkoColors
