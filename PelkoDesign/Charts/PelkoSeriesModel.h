#pragma once

#include "PelkoDesign/Charts/PelkoSeries.h"
#include "PelkoDesign/Charts/SeriesAudioGraph.h"
#include "PelkoDesign/Drawing/PelkoColors.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"

/// What a series chart shows, and what follows from that whatever its size. The operations expect `repaired` values.
struct PelkoSeriesModel {
    struct ReadoutTexts {
        QString time;
        QString value;
    };

    QString label;
    PelkoSeries::Points points;
    /// Of the vertical scale.
    PelkoRange range;
    std::optional<QString> unit;
    int fractionDigits = 0;
    PelkoDate now;
    PelkoDate from;
    PelkoDate to;
    /// When the data were last refreshed. Without it they are never fresh.
    std::optional<PelkoDate> updated;
    /// In seconds after `updated`.
    double staleAfter = 6 * 3600;
    PelkoColor hue = PelkoColors::blue;
    /// A stretch to mark, usually from `calmestWindow`, and its caption.
    std::optional<PelkoDateRange> calm;
    std::optional<QString> calmText;
    /// Of the time axis, in place of every sixth hour.
    std::optional<std::vector<PelkoDate>> ticks;
    /// In seconds.
    double maxGap = 3 * 3600;
    /// Of the plot alone.
    double height = 130;
    /// The line without texts and grid. It never scrubs.
    bool compact = false;
    /// Shows a readout under the pointer, and offers an audio graph.
    bool scrubbing = false;
    /// The date that the readout shows while the pointer is elsewhere.
    std::optional<PelkoDate> pinned;

    PelkoSeriesModel scrubbable(bool isOn) const;
    /// With sorted points, a usable scale, and a window that ends after it starts.
    PelkoSeriesModel repaired() &&;

    PelkoMeasure scale() const { return {range.lower, range, unit, fractionDigits}; }
    PelkoDateRange window() const { return {from, to}; }
    std::span<const PelkoSeries::Point> visiblePoints() const;
    bool isFresh() const;
    bool showsNow() const { return isFresh() && window().contains(now); }
    /// Where the past ends and the forecast begins: for stale data, at their last update.
    PelkoDate splitDate() const;
    std::vector<PelkoDate> tickDates(const PelkoCalendar& calendar) const;

    bool scrubs() const { return scrubbing && !compact; }
    /// The visible point nearest to `finger`, a fraction of the plot's width from the left, or else to `pinned`.
    std::optional<PelkoSeries::Point> scrubPoint(std::optional<double> finger, Qt::LayoutDirection direction) const;

    ReadoutTexts readoutTexts(const PelkoSeries::Point& point, const PelkoLocale& locale,
                              const PelkoCalendar& calendar) const;
    /// With the weekday, when the window is longer than a day can be.
    QString timeText(PelkoDate date, const PelkoLocale& locale, const PelkoCalendar& calendar) const;
    static QString shortTimeText(PelkoDate date, const PelkoLocale& locale, const PelkoCalendar& calendar);

    /// As in "0.6 m, scale 0 to 2 m now; highest 1.3 m at 05:20; lowest 0.4 m at 17:20".
    QString spokenSummary(const PelkoLocale& locale, const PelkoCalendar& calendar) const;
    /// Nothing without `scrubbing`, or without a visible reading.
    std::optional<SeriesAudioGraph> audioGraph(const PelkoLocale& locale, const PelkoCalendar& calendar) const;
};
