#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Fennimor {

/// The nearest integer (halves away from zero) that the type can hold; 0 for what is not a number.
/// Numbers from a stored file can be anything, and a plain cast of them is undefined.
template <std::integral Integer = int>
Integer saturatingRound(double value)
{
    using Limits = std::numeric_limits<Integer>;
    const double rounded = std::round(value);
    if (std::isnan(rounded))
        return 0;
    if (rounded >= double(Limits::max()))
        return Limits::max();
    return rounded <= double(Limits::min()) ? Limits::min() : Integer(rounded);
}

} // namespace Fennimor
