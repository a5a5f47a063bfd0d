#pragma once

#include <vector>

namespace Dorravan {

/// How densely a ruler is divided, so that its ticks never crowd.
struct RulerScale {
    struct Tick {
        enum class Rank { minor, middle, major };

        int value = 0; ///< Units from the ruler's start.
        Rank rank = Rank::minor;

        bool operator==(const Tick&) const = default;
    };

    int step; ///< Units between neighbouring ticks.

    /// `zoom` is the points on the screen for one unit.
    explicit RulerScale(double zoom);

    /// The ticks from 0 through `length` units.
    std::vector<Tick> ticks(double length) const;

    bool operator==(const RulerScale&) const = default;
};

} // namespace Dorravan
