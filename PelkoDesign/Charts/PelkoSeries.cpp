/*
 * Sorts timed readings, cuts them into chains of finite samples and answers questions about the
 * line through them. `chains` sorts and then hands over to `chainsInGivenOrder`, which alone
 * decides where a line breaks; `runs`, `valueAt` and `calmestWindow` build on it and so agree
 * about gaps. `windowPoints` in turn asks `valueAt` for the ends of its window. There is no shared
 * state: a function that takes its points by value sorts its own copy.
 */
#include "PelkoDesign/Charts/PelkoSeries.h"

#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

using Chain = PelkoSeries::Chain;
using Points = PelkoSeries::Points;
using Run = PelkoSeries::Run;
using Sample = PelkoSeries::Sample;

namespace {

/// For a date strictly between the two samples.
double interpolated(const Sample& before, const Sample& after, PelkoDate date)
{
    return std::lerp(before.value, after.value,
                     pelkoClampedFraction((date - before.date) / (after.date - before.date)));
}

std::optional<double> valueIn(const std::vector<Chain>& chains, PelkoDate date)
{
    for (const Chain& chain : chains) {
        if (!PelkoDateRange{chain.front().date, chain.back().date}.contains(date))
            continue;
        // The chain's range contains `date`, so `next` is never the end. It is the first sample
        // only when the dates are equal, and then `next[-1]` is not read.
        const auto next = std::ranges::lower_bound(chain, date, {}, &Sample::date);
        return next->date == date ? next->value : interpolated(next[-1], *next, date);
    }
    return std::nullopt;
}

void addRuns(std::vector<Run>& runs, const Chain& chain, PelkoDate split)
{
    // Samples dated exactly `split` fall into both halves, which is how the two runs come to meet.
    const auto [forecastStart, pastEnd] = std::ranges::equal_range(chain, split, {}, &Sample::date);
    Chain past(chain.begin(), pastEnd);
    Chain forecast(forecastStart, chain.end());
    // With no sample at the split, one is interpolated and given to both halves: dates 10 and 30
    // split at 20 become 10, 20 and 20, 30. It is computed before either half grows, while `back`
    // and `front` are still the neighbours.
    if (!past.empty() && !forecast.empty() && forecastStart == pastEnd) {
        const Sample shared{split, interpolated(past.back(), forecast.front(), split)};
        past.push_back(shared);
        forecast.insert(forecast.begin(), shared);
    }

    // A chain whose last sample lies at the split would otherwise yield a forecast of that one
    // sample, which the past already holds.
    const bool endsAtSplit = forecast.size() == 1 && forecast.front().date == split;
    if (!past.empty())
        runs.push_back({PelkoSeries::Part::past, std::move(past)});
    if (!forecast.empty() && !endsAtSplit)
        runs.push_back({PelkoSeries::Part::forecast, std::move(forecast)});
}

/// Calls `visit` with the shortest stretch of at least `seconds` from each sample on, and with its highest value.
template <typename Visit>
void forEachWindow(const Chain& chain, double seconds, Visit visit)
{
    // The samples of the window that no later one in it overtops, so the highest is first.
    std::deque<size_t> summits;
    // Both ends only move forward and a sample enters `summits` once, so the work grows linearly
    // with the chain. For values 3, 1, 2 in one window, `summits` holds the 3 and the 2: the 1 can
    // never be the highest while the 2 is there.
    size_t end = 0;
    for (size_t start = 0; start < chain.size(); ++start) {
        while (end <= start || !((chain[end - 1].date - chain[start].date).count() >= seconds)) {
            // If the samples run out before the stretch is long enough, later starts would be
            // shorter still, so the search ends.
            if (end == chain.size())
                return;
            while (!summits.empty() && chain[summits.back()].value <= chain[end].value)
                summits.pop_back();
            summits.push_back(end++);
        }
        // `start` grows by one each time, so at most one summit has dropped out of the window.
        if (summits.front() < start)
            summits.pop_front();
        visit(PelkoDateRange{chain[start].date, chain[end - 1].date}, chain[summits.front()].value);
    }
}

} // namespace

void PelkoSeries::sortPointsByDate(Points& points)
{
    // NaN compares false with everything and would break the ordering that the sort and the binary
    // searches rely on, so such dates must go first.
    std::erase_if(points, [](const Point& point) { return !std::isfinite(point.date.time_since_epoch().count()); });
    if (!std::ranges::is_sorted(points, {}, &Point::date))
        std::ranges::stable_sort(points, {}, &Point::date);
}

Points PelkoSeries::pointsWithin(std::span<const Point> points, PelkoDateRange window)
{
    Points kept;
    kept.reserve(points.size());
    std::ranges::copy_if(points, std::back_inserter(kept),
                         [&](const Point& point) { return window.contains(point.date); });
    return kept;
}

std::vector<Chain> PelkoSeries::chains(Points points, double maxGap)
{
    sortPointsByDate(points);
    return chainsInGivenOrder(points, maxGap);
}

std::vector<Chain> PelkoSeries::chainsInGivenOrder(std::span<const Point> points, double maxGap)
{
    std::vector<Chain> chains;
    bool isOpen = false;
    for (const Point& point : points) {
        const auto value = pelkoFinite(point.value);
        if (value) {
            // A new chain starts after a missing reading, after a long step and, through the
            // negation, after a NaN step. `isOpen` also guards `back` while there are no chains
            // yet.
            if (!(isOpen && (point.date - chains.back().back().date).count() <= maxGap))
                chains.emplace_back();
            chains.back().push_back({point.date, *value});
        }
        isOpen = value.has_value();
    }
    return chains;
}

std::vector<Run> PelkoSeries::runs(Points points, PelkoDate splitAt, double maxGap)
{
    // No sample lies on either side of NaN.
    if (std::isnan(splitAt.time_since_epoch().count()))
        return {};
    std::vector<Run> runs;
    for (const Chain& chain : chains(std::move(points), maxGap))
        addRuns(runs, chain, splitAt);
    return runs;
}

std::optional<double> PelkoSeries::valueAt(PelkoDate date, Points points, double maxGap)
{
    return valueIn(chains(std::move(points), maxGap), date);
}

Points PelkoSeries::windowPoints(const Points& points, PelkoDateRange window, double maxGap)
{
    Points kept = pointsWithin(points, window);
    for (const PelkoDate end : {window.from, window.to}) {
        if (std::ranges::find(kept, end, &Point::date) != kept.end())
            continue;
        // Asks the full `points`, because the neighbour that carries the line across an end lies
        // outside the window. Readings 2 at 0 and 4 at 20 give a window from 10 a first point of
        // 3.
        if (const auto value = valueAt(end, points, maxGap))
            kept.insert(end == window.from ? kept.begin() : kept.end(), {end, value});
    }
    sortPointsByDate(kept);
    return kept;
}

Points PelkoSeries::peaksAbove(Points points, double threshold)
{
    sortPointsByDate(points);
    Points peaks;
    bool wasAbove = false;
    for (const Point& point : points) {
        const bool isAbove = pelkoFinite(point.value) && *point.value > threshold;
        // With a threshold of 5, the values 6, 8, 8, 4, 7 give the first 8 and the 7. A missing
        // reading ends a stretch just as a low one does.
        if (isAbove && !wasAbove)
            peaks.push_back(point);
        else if (isAbove && *point.value > *peaks.back().value)
            peaks.back() = point;
        wasAbove = isAbove;
    }
    return peaks;
}

std::optional<PelkoDateRange> PelkoSeries::calmestWindow(const Points& points, PelkoDate from, PelkoDate to,
                                                         double window, double maxGap)
{
    constexpr double slackSeconds = 1;
    constexpr double tolerance = 1e-9;

    std::optional<PelkoDateRange> calmest;
    double lowestPeak = 0;
    for (const Chain& chain : chains(pointsWithin(points, {from, to}), maxGap)) {
        // A stretch up to one second short still counts: for a window of 3600 seconds, 3599 will
        // do.
        forEachWindow(chain, window - slackSeconds, [&](PelkoDateRange range, double peak) {
            // A later stretch must be lower by more than the tolerance, so of practically equal
            // ones the earliest stays.
            if (!calmest || peak < lowestPeak - tolerance) {
                calmest = range;
                lowestPeak = peak;
            }
        });
    }
    return calmest;
}

std::vector<PelkoDate> PelkoSeries::hourTicks(PelkoDate from, PelkoDate to, int every, const PelkoCalendar& calendar)
{
    constexpr PelkoSeconds tenYears = std::chrono::days(3653);

    // The negated comparison rejects a NaN length as well as one that is too long.
    if (!((to - from).count() <= tenYears.count()))
        return {};
    return calendar.wholeHours(from, to, std::max(every, 1));
}
