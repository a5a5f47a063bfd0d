#pragma once

#include "PelkoDesign/Charts/PelkoSeries.h"

#include <QWidget>

/// Sample screens that combine the components as products do. They never read the clock. Their fixed texts are looked
/// up once, in the host's own translations, under the context "PelkoGallery".
namespace PelkoGallery {

/// All sample data are dated from here: 9 December 2026, 14:20 UTC.
inline constexpr PelkoDate sampleNow{PelkoSeconds(1'796'826'000)};

PelkoSeries::Points hourlySamplePoints(const std::vector<std::optional<double>>& values, PelkoDate start);

/// Conditions at a beach: a dial and three scales, each of which steps down to a stacked form when narrow.
class MarloBeach : public QWidget {
public:
    explicit MarloBeach(PelkoDate now = sampleNow, QWidget* parent = nullptr);
};

/// The days since a service, against an interval of 30: as a segment bar and as a scale, both with an overrun.
class ServiceClock : public QWidget {
public:
    explicit ServiceClock(double elapsed, QWidget* parent = nullptr);
};

/// The resources of a machine that runs build jobs.
class VennetPopover : public QWidget {
public:
    explicit VennetPopover(QWidget* parent = nullptr);
};

/// A job queue with a label that is far too long, a zero and a number of seven digits.
class StressData : public QWidget {
public:
    explicit StressData(QWidget* parent = nullptr);
};

/// The day's water, at the size of a watch face.
class OskelWatch : public QWidget {
public:
    explicit OskelWatch(QWidget* parent = nullptr);
};

/// A wave forecast with its calmest hours, three mini dials and a compact chart.
class SeaTrace : public QWidget {
public:
    explicit SeaTrace(PelkoDate now = sampleNow, QWidget* parent = nullptr);
};

} // namespace PelkoGallery
