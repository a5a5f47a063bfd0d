#pragma once

#include <functional>

namespace Bench {

/// The seconds from the action until the condition holds. Unlike `eventually`, it looks several times a millisecond,
/// and a program that never answers ends the benchmark.
double secondsUntil(const std::function<void()>& action, const std::function<bool()>& condition);

/// The median of the seconds that the work takes, over so many repetitions. `after` runs after each, off the clock.
double medianSeconds(int repetitions, const std::function<void()>& work, const std::function<void()>& after = {});

} // namespace Bench
