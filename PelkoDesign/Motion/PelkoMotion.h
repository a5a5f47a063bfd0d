#pragma once

#include "PelkoDesign/Tokens/PelkoTokens.h"

#include <optional>

struct PelkoEnvironment;

/// How a number travels to a new value.
struct PelkoAnimation {
    enum class Curve { spring, easeInOut, easeOut };

    /// A point of the journey. The offset is measured from the target.
    struct State {
        double offset = 0;
        double velocity = 0;
    };

    Curve curve = Curve::spring;
    /// A spring's response, or the duration of any other curve.
    double seconds = PelkoTokens::Motion::standard;
    /// Of a spring, above 0 and at most 1, where it settles without overshoot.
    double dampingFraction = 1;

    /// Where a journey from `start` is after `elapsed` seconds; nothing once it has arrived. Only a spring takes over
    /// the velocity.
    std::optional<State> stateAt(double elapsed, State start) const;

    bool operator==(const PelkoAnimation&) const = default;
};

/// The library's animations, and the rule that chooses among them.
namespace PelkoMotion {

inline constexpr PelkoAnimation standard{PelkoAnimation::Curve::spring, PelkoTokens::Motion::standard, 1};
inline constexpr PelkoAnimation quick{PelkoAnimation::Curve::spring, PelkoTokens::Motion::quick, 0.85};
/// What takes the place of movement under reduced motion.
inline constexpr PelkoAnimation fade{PelkoAnimation::Curve::easeInOut, PelkoTokens::Motion::reduced};

enum class Rule {
    still, ///< Dimmed or redacted: a change takes effect at once.
    fading, ///< Reduced motion: nothing slides, grows or rolls.
    moving,
};

Rule rule(const PelkoEnvironment& environment);

/// None, `fade` or `standard`.
std::optional<PelkoAnimation> animation(Rule rule);

} // namespace PelkoMotion
