#include "PelkoDesign/Days/PelkoDayBlocks.h"

#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

/// Of the goal: less than this is rounding noise. Also the smallest goal that is divided by or spoken.
constexpr double negligible = 1e-9;

} // namespace

QString PelkoDayValues::spokenDays(const PelkoLocale& locale) const
{
    if (spoken)
        return *spoken;
    const PelkoMeasure measure(PelkoDayBlocks::total(days), {0, std::max(goal, negligible)}, std::nullopt, 1);
    return measure.spokenScale({}, locale);
}

namespace PelkoDayBlocks {

std::vector<Block> blocks(Days days, double goal)
{
    if (!std::isfinite(goal) || goal <= 0)
        return {};

    // The newest days take their room first. Taking the overflow off a huge sum instead would round the rest away.
    std::vector<double> shown(days.size());
    double room = goal;
    for (size_t index = days.size(); index-- > 0;) {
        shown[index] = std::clamp(pelkoFinite(days[index].value).value_or(0), 0.0, room);
        room -= shown[index];
    }

    std::vector<Block> result;
    for (size_t index = 0; index < days.size(); ++index) {
        const double start = result.empty() ? 0 : result.back().end;
        if (shown[index] > negligible * goal)
            result.push_back({days[index].day, start, std::min(1.0, start + shown[index] / goal), index == 0});
    }
    return result;
}

double total(Days days)
{
    double sum = 0;
    for (const PelkoDay& day : days)
        sum += pelkoFinite(day.value).value_or(0);
    return sum;
}

bool meetsGoal(Days days, double goal)
{
    return goal > 0 && total(days) >= goal - negligible * goal;
}

bool showsNow(Days days, double goal)
{
    return !days.empty() && days.back().value > 0.0 && !meetsGoal(days, goal);
}

double motionKey(Days days, double goal)
{
    using namespace std::chrono;
    constexpr sys_days reference = 2001y / January / 1;
    const double firstDay = days.empty() ? 0 : (days.front().day - reference) / 24h;
    return firstDay + total(days) / std::max(negligible, goal);
}

} // namespace PelkoDayBlocks
