#pragma once

#include "PelkoDesign/Charts/PelkoSeries.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

namespace Testing {

inline constexpr double hour = 3600;

/// Hours after the start of Thursday, 1 January 2026, in UTC.
inline PelkoDate at(double hours)
{
    return PelkoDate(PelkoSeconds(1'767'225'600 + hours * hour));
}

/// One point an hour, from `at(0)` on.
inline PelkoSeries::Points hourly(std::initializer_list<std::optional<double>> values)
{
    PelkoSeries::Points points;
    for (const auto& value : values)
        points.push_back({at(double(points.size())), value});
    return points;
}

} // namespace Testing
