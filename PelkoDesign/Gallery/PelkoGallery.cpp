/*
 * Turns a plain list of hourly values into dated points for a chart.
 */
#include "PelkoDesign/Gallery/PelkoGallery.h"

PelkoSeries::Points PelkoGallery::hourlySamplePoints(const std::vector<std::optional<double>>& values, PelkoDate start)
{
    PelkoSeries::Points points;
    points.reserve(values.size());
    // The count so far is the offset in hours: the third value falls at start + 2 h. An empty
    // value keeps its hour.
    for (const std::optional<double>& value : values)
        points.push_back({start + std::chrono::hours(points.size()), value});
    return points;
}
