#pragma once

#include "Fennimor/Scrolling/ScrollStitcher.h"

#include <variant>

namespace Fennimor {

/// How a frame lies against the one before. The rows above `top` and from `bottom` on did not move.
struct StitchMatch {
    int shift; ///< Reference row = frame row + shift. Never 0.
    int top;
    int bottom;
};

/// The match, or else `unchanged` or `lostTrack`. Both signatures have the same size.
std::variant<StitchMatch, StitchOutcome> verifyShift(const Signature& reference, const Signature& frame);

} // namespace Fennimor
