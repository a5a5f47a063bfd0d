/*
 * Works out what a series chart shows and says, without painting. `repaired` comes first: it sorts
 * the points and gives the window a length, and the binary searches behind `visiblePoints` and
 * `nearest` depend on that order. Scrubbing, the spoken extremes and the audio graph all read the
 * visible points. `isFresh` decides where the line splits and whether the spoken summary speaks of
 * the present.
 */
#include "PelkoDesign/Charts/PelkoSeriesModel.h"

#include "PelkoDesign/Locale/PelkoFormats.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Point = PelkoSeries::Point;

namespace {

QStringView timeFields(PelkoDateRange window)
{
    // A day on which the clocks go back lasts 25 hours, and its times still appear without a
    // weekday.
    constexpr double longestDay = 25 * 3600;
    return window.seconds() > longestDay ? PelkoDateFields::weekdayAndTime : PelkoDateFields::time;
}

/// Of equally near points, the first.
Point nearest(std::span<const Point> points, PelkoDate target)
{
    // `points` must be sorted and not empty; `scrubPoint` checks for the latter.
    const auto next = std::ranges::lower_bound(points, target, {}, &Point::date);
    if (next == points.begin() || (next != points.end() && next->date - target < target - next[-1].date))
        return *next;
    // Goes back to the first point with the predecessor's date. For dates 10, 10, 20 and a target
    // of 15, the distances tie and the first 10 is returned.
    return *std::ranges::lower_bound(points, next[-1].date, {}, &Point::date);
}

QStringList spokenExtremes(const PelkoSeriesModel& model, const PelkoLocale& locale, const PelkoCalendar& calendar)
{
    const Point* highest = nullptr;
    const Point* lowest = nullptr;
    // The pointers refer to the model's own points, so they outlive the loop. Strict comparisons
    // keep the earliest of equal extremes.
    for (const Point& point : model.visiblePoints()) {
        if (!pelkoFinite(point.value))
            continue;
        if (!highest || point.value > highest->value)
            highest = &point;
        if (!lowest || point.value < lowest->value)
            lowest = &point;
    }
    if (!highest)
        return {pelkoLocalizedString(u"not known"_s, locale)};

    const auto spoken = [&](const QString& key, const Point& point) {
        return pelkoLocalizedString(
            key, locale,
            {model.scale().valueText(*point.value, locale),
             PelkoSeriesModel::shortTimeText(point.date, pelkoFormattingLocale(locale), calendar)});
    };
    return {spoken(u"highest %@ at %@"_s, *highest), spoken(u"lowest %@ at %@"_s, *lowest)};
}

} // namespace

PelkoSeriesModel PelkoSeriesModel::scrubbable(bool isOn) const
{
    PelkoSeriesModel copy = *this;
    copy.scrubbing = isOn;
    return copy;
}

PelkoSeriesModel PelkoSeriesModel::repaired() &&
{
    PelkoSeries::sortPointsByDate(points);
    range = range.repaired();
    fractionDigits = scale().fractionDigits();
    // Catches an end that is equal, earlier or NaN: from 10:00 to 09:00 becomes 10:00 to 11:00.
    if (!(to > from))
        to = from + std::chrono::hours(1);
    return std::move(*this);
}

std::span<const Point> PelkoSeriesModel::visiblePoints() const
{
    // In a reversed window the lower bound could lie past the upper one, which would make no valid
    // span. The result is a view into `points` and lasts only as long as they stay unchanged.
    if (!pelkoIsAtOrBefore(from, to))
        return {};
    return {std::ranges::lower_bound(points, from, {}, &Point::date),
            std::ranges::upper_bound(points, to, {}, &Point::date)};
}

bool PelkoSeriesModel::isFresh() const
{
    // The clock that stamped the data may be a little ahead.
    constexpr double youngest = -60;

    if (!updated)
        return false;
    const double age = (now - *updated).count();
    // Both limits count as fresh, and a NaN age does not.
    return youngest <= age && age <= staleAfter;
}

PelkoDate PelkoSeriesModel::splitDate() const
{
    // Stale data splits at its last update: if it came at 09:00 and it is now 12:00, the split is
    // at 09:00. An update stamped in the future cannot push the split past `now`.
    return isFresh() ? now : std::min(now, updated.value_or(now));
}

std::vector<PelkoDate> PelkoSeriesModel::tickDates(const PelkoCalendar& calendar) const
{
    constexpr int hoursBetweenTicks = 6;
    // A given list replaces the computed ticks even if it is empty.
    return ticks ? *ticks : PelkoSeries::hourTicks(from, to, hoursBetweenTicks, calendar);
}

std::optional<Point> PelkoSeriesModel::scrubPoint(std::optional<double> finger, Qt::LayoutDirection direction) const
{
    const std::span<const Point> candidates = visiblePoints();
    if (!scrubs() || candidates.empty() || !(finger || pinned))
        return std::nullopt;
    // The pointer outranks the pinned date, which counts only while there is no finger.
    if (!finger)
        return nearest(candidates, *pinned);
    const double fraction = pelkoClampedFraction(*finger);
    // The finger is measured from the left, but time runs from the right in a right-to-left
    // layout: 0.25 of a ten-hour window is 2.5 hours in, or 7.5 when mirrored.
    return nearest(candidates, from + (to - from) * (direction == Qt::RightToLeft ? 1 - fraction : fraction));
}

PelkoSeriesModel::ReadoutTexts PelkoSeriesModel::readoutTexts(const Point& point, const PelkoLocale& locale,
                                                              const PelkoCalendar& calendar) const
{
    return {timeText(point.date, locale, calendar), pelkoFinite(point.value)
                                                        ? scale().valueText(*point.value, locale)
                                                        : pelkoLocalizedString(u"not known"_s, locale)};
}

QString PelkoSeriesModel::timeText(PelkoDate date, const PelkoLocale& locale, const PelkoCalendar& calendar) const
{
    return pelkoDateText(date, timeFields(window()), pelkoFormattingLocale(locale), calendar);
}

QString PelkoSeriesModel::shortTimeText(PelkoDate date, const PelkoLocale& locale, const PelkoCalendar& calendar)
{
    return pelkoDateText(date, PelkoDateFields::time, locale, calendar);
}

QString PelkoSeriesModel::spokenSummary(const PelkoLocale& locale, const PelkoCalendar& calendar) const
{
    QStringList parts;
    // Stale data is announced as such and gets no current value. Fresh data without a line at
    // `now` gets neither part, and the summary starts with the extremes.
    if (!isFresh()) {
        parts << pelkoLocalizedString(u"out of date"_s, locale);
    } else if (const auto value = PelkoSeries::valueAt(now, points, maxGap)) {
        const PelkoMeasure current(*value, range, unit, fractionDigits);
        parts << pelkoLocalizedString(u"%@ now"_s, locale, {current.spokenScale(std::nullopt, locale)});
    }
    parts << spokenExtremes(*this, locale, calendar);
    if (isFresh() && calmText)
        parts << *calmText;
    return parts.join(u"; "_s);
}

std::optional<SeriesAudioGraph> PelkoSeriesModel::audioGraph(const PelkoLocale& locale,
                                                             const PelkoCalendar& calendar) const
{
    if (!scrubbing)
        return std::nullopt;
    // The visible points are already sorted, so the chains can be cut without another copy and
    // sort.
    auto chains = PelkoSeries::chainsInGivenOrder(visiblePoints(), maxGap);
    if (chains.empty())
        return std::nullopt;
    // The two functions capture by value and not through `this`, so they can be called after the
    // model has changed or gone.
    return SeriesAudioGraph{
        .title = label,
        .timeTitle = pelkoLocalizedString(u"Time"_s, locale),
        .summary = spokenSummary(locale, calendar),
        .chains = std::move(chains),
        .range = range,
        .time = [fields = timeFields(window()), locale = pelkoFormattingLocale(locale),
                 calendar](PelkoDate date) { return pelkoDateText(date, fields, locale, calendar); },
        .value = [scale = scale(), locale](double value) { return scale.valueText(value, locale); },
    };
}
