#pragma once

#include "PelkoDesign/Tokens/PelkoColor.h"

#include <QStringView>

#include <array>
#include <optional>

/// The design constants. Lengths are in points, angles in degrees, times in seconds.
namespace PelkoTokens {

namespace Palette {
/// Backgrounds of cards and controls.
inline constexpr PelkoColor surface = PelkoColor::fromRgb(0x1C1C1E, 0xFFFFFF);
/// Unfilled tracks, plot backgrounds and rounded rows.
inline constexpr PelkoColor track = PelkoColor::fromRgb(0x2C2C2E, 0xE5E5EA);
/// Tick marks and grid lines.
inline constexpr PelkoColor tick = PelkoColor::fromRgb(0x6E6E73, 0x8E8E93);
/// The amber of value markers and now marks.
inline constexpr PelkoColor highlight = PelkoColor::fromRgb(0xFFB020, 0xC07400);
} // namespace Palette

/// The accent row of a product that uses the library.
struct App {
    QStringView rawValue;
    PelkoColor accent;
    /// The ink that is drawn on the accent.
    PelkoColor onAccent = PelkoColor::fromRgb(0x000000, 0xFFFFFF);

    static const App glimra;
    static const std::array<App, 1> allCases;

    static std::optional<App> fromRawValue(QStringView rawValue);

    bool operator==(const App&) const = default;
};
inline constexpr App App::glimra{u"glimra", PelkoColor::fromRgb(0x8FB3D9, 0x46698C)};
inline constexpr std::array<App, 1> App::allCases{glimra};

/// The roles of text. Each has a size and a weight, and grows at its own rate with the user's text scale.
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};

/// The sizes of a large reading number.
enum class Reading { xl, l, m, s };

constexpr double points(Reading size)
{
    return std::array{64.0, 44.0, 30.0, 20.0}[size_t(size)];
}

/// The style with which a reading of this size scales.
constexpr TextStyle textStyle(Reading size)
{
    return std::array{TextStyle::largeTitle, TextStyle::largeTitle, TextStyle::title, TextStyle::title3}[size_t(size)];
}

namespace Space {
inline constexpr double xxs = 4;
inline constexpr double xs = 8;
inline constexpr double s = 12;
inline constexpr double m = 16;
inline constexpr double l = 24;
inline constexpr double xl = 32;
inline constexpr double xxl = 48;
} // namespace Space

namespace Radius {
inline constexpr double l = 18; ///< Cards.
inline constexpr double s = 10; ///< Small cells.
} // namespace Radius

namespace Dial {
inline constexpr double sweep = 270;
inline constexpr int majorTicks = 10; ///< Intervals between long ticks.
inline constexpr int minorTicks = 50; ///< Intervals between all ticks.
inline constexpr double lineRatio = 0.1; ///< The ring's width, of the dial's side.
} // namespace Dial

namespace Segments {
inline constexpr int count = 20;
inline constexpr int limit = 10; ///< The segment from which a bar shows overrun.
} // namespace Segments

namespace Motion {
inline constexpr double standard = 0.35; ///< The response of the standard spring.
inline constexpr double reduced = 0.2; ///< The fade that replaces movement.
inline constexpr double quick = 0.18;
inline constexpr double slow = 0.7;
} // namespace Motion

} // namespace PelkoTokens
