/*
 * Takes the smallest step of a fixed series that leaves enough room between ticks at the given
 * zoom, then lists the multiples of that step and ranks each by its index.
 */
#include "Dorravan/Layout/RulerScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Dorravan {
namespace {

constexpr int stepsPerMiddle = 5;
constexpr int stepsPerMajor = 10;

int stepFor(double zoom)
{
    constexpr std::array series{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
    constexpr int fallback = 5000;
    // This also keeps major ticks 80 points apart, where their numbers need 48.
    constexpr double leastSpacing = 8;

    // At zoom 0.5 a step of 10 gives 5 points and 20 gives 10, so 20 is taken.
    const auto found = std::ranges::find_if(series, [zoom](int step) { return step * zoom >= leastSpacing; });
    return found == series.end() ? fallback : *found;
}

RulerScale::Tick::Rank rankOf(int index)
{
    using enum RulerScale::Tick::Rank;
    if (index % stepsPerMajor == 0)
        return major;
    return index % stepsPerMiddle == 0 ? middle : minor;
}

} // namespace

RulerScale::RulerScale(double zoom)
    : step(stepFor(zoom))
{}

std::vector<RulerScale::Tick> RulerScale::ticks(double length) const
{
    // The upper limit keeps the conversion to int defined; NaN needs its own test, since both
    // comparisons are false for it.
    if (std::isnan(length) || length <= 0 || length >= std::numeric_limits<int>::max())
        return {};
    const int last = int(length) / step;
    std::vector<Tick> result;
    result.reserve(last + 1);
    for (int index = 0; index <= last; ++index)
        result.push_back({index * step, rankOf(index)});
    return result;
}

} // namespace Dorravan
