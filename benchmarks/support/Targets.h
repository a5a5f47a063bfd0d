#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

/// A promise about the results of one run. Define one at namespace scope, beside the benchmarks that it names:
///
///     const Bench::Target clipped("400x400 clip / whole", "drawClipped", "drawWhole", Bench::atMost(0.2));
///
/// A result is named by its benchmark, for the time, or by "benchmark:counter". Of repetitions the median counts.
class Target {
public:
    struct Limit {
        double value;
        bool isUpper;
        bool isReportOnly = false;
    };

    /// The ratio of two results.
    Target(std::string title, std::string result, std::string baseline, Limit limit);
    /// A result that is no time, such as a share of errors.
    Target(std::string title, std::string result, Limit limit);
};

constexpr Target::Limit atMost(double value)
{
    return {value, true};
}

constexpr Target::Limit atLeast(double value)
{
    return {value, false};
}

/// A figure that is shown beside the others, such as a time in seconds, which would say nothing as a target.
constexpr Target::Limit reportOnly()
{
    return {0, true, true};
}

/// Runs the benchmarks with their progress on standard error, then prints the targets. Returns the exit status.
int run(int argc, char** argv);

} // namespace Bench
