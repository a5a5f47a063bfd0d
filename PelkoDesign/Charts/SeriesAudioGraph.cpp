/*
 * Turns the chains of a chart into a descriptor of points and axes that does not refer back to the
 * graph.
 */
#include "PelkoDesign/Charts/SeriesAudioGraph.h"

#include <algorithm>

PelkoChartDescriptor SeriesAudioGraph::makeChartDescriptor() const
{
    std::vector<PelkoChartDescriptor::Series> series;
    PelkoRange values = range;
    for (const PelkoSeries::Chain& chain : chains) {
        series.push_back({.name = title});
        for (const PelkoSeries::Sample& sample : chain) {
            series.back().points.emplace_back(sample.date.time_since_epoch().count(), sample.value);
            values = {std::min(values.lower, sample.value), std::max(values.upper, sample.value)};
        }
    }

    PelkoRange times{0, 0};
    // Needs at least one sample in the first and last chain, and chains in time order.
    if (!series.empty())
        times = {series.front().points.front().x(), series.back().points.back().x()};
    // A lone reading still gets an axis one second long.
    times.upper = std::max(times.upper, times.lower + 1);
    // Copies the function instead of capturing `this`, so the descriptor may outlive the graph.
    const auto describeTime = [time = time](double seconds) { return time(PelkoDate(PelkoSeconds(seconds))); };

    return {title, summary, {timeTitle, times, describeTime}, {title, values, value}, std::move(series)};
}
