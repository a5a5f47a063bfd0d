#pragma once

#include "PelkoDesign/Charts/PelkoDateRange.h"

#include <span>
#include <vector>

/// The types and the arithmetic of a series of readings. Points may come in any order. `maxGap` is the longest time,
/// in seconds, between two readings that a line still joins.
struct PelkoSeries {
    struct Point {
        PelkoDate date;
        /// Absent, infinite or NaN where there is no reading.
        std::optional<double> value;

        bool operator==(const Point&) const = default;
    };
    using Points = std::vector<Point>;

    /// A reading with a finite value.
    struct Sample {
        PelkoDate date;
        double value = 0;

        bool operator==(const Sample&) const = default;
    };

    /// Samples that one line joins. Never empty.
    using Chain = std::vector<Sample>;

    enum class Part { past, forecast };

    /// A stretch of the line that is drawn in one style.
    struct Run {
        Part part = Part::past;
        std::vector<Sample> samples;

        bool operator==(const Run&) const = default;
    };

    /// Equal dates keep their order. A point whose date is infinite or NaN has no place in time, and is dropped.
    static void sortPointsByDate(Points& points);
    /// In their given order.
    static Points pointsWithin(std::span<const Point> points, PelkoDateRange window);

    /// Cut at every missing reading and at every step longer than `maxGap`.
    static std::vector<Chain> chains(Points points, double maxGap);
    /// The same, without sorting.
    static std::vector<Chain> chainsInGivenOrder(std::span<const Point> points, double maxGap);
    /// The two runs of a chain that spans `splitAt` meet in a shared sample.
    static std::vector<Run> runs(Points points, PelkoDate splitAt, double maxGap);
    /// Interpolated; nothing where there is no line.
    static std::optional<double> valueAt(PelkoDate date, Points points, double maxGap);

    /// The points in the window, sorted, with one more at each end that a line crosses.
    static Points windowPoints(const Points& points, PelkoDateRange window, double maxGap);
    /// The highest point of each unbroken stretch above `threshold`; the earliest of equals.
    static Points peaksAbove(Points points, double threshold);
    /// The stretch of line between `from` and `to`, at least `window` seconds long, whose highest reading is lowest.
    static std::optional<PelkoDateRange> calmestWindow(const Points& points, PelkoDate from, PelkoDate to,
                                                       double window, double maxGap);

    /// The whole hours from `from` to `to` whose hour of the day is a multiple of `every`. None for a window that is
    /// not finite or is longer than ten years.
    static std::vector<PelkoDate> hourTicks(PelkoDate from, PelkoDate to, int every, const PelkoCalendar& calendar);
};
