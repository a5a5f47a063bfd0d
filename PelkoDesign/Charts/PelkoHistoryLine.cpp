/*
 * Paints a share over time as a small filled line, with a tick at a recent last reading.
 * `setValues` stores the data; on a paint, `segments` cuts it to the window and into chains,
 * `place` maps a sample to widget coordinates, and `drawSegment` paints a chain as a dot or as an
 * area under a line. The segments are not kept, so they are built anew for each paint.
 */
#include "PelkoDesign/Charts/PelkoHistoryLine.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Locale/PelkoFormats.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double dotDiameter = 3;
constexpr double tickHalfLength = 6;
constexpr double tickWidth = 2.5;

} // namespace

std::vector<PelkoSeries::Chain> PelkoHistoryLine::Values::segments() const
{
    // Neither call sorts, so `points` must already be in time order: a step back in time is
    // negative and would pass for a short one.
    auto segments = PelkoSeries::chainsInGivenOrder(PelkoSeries::pointsWithin(points, {from, to}), maxGap);
    for (PelkoSeries::Chain& segment : segments) {
        for (PelkoSeries::Sample& sample : segment)
            sample.value = pelkoClampedFraction(sample.value);
    }
    return segments;
}

QString PelkoHistoryLine::Values::accessibilityValue(const PelkoLocale& locale) const
{
    if (valueText)
        return *valueText;
    // Searches all the points from the end, not just those in the window, and passes over missing
    // readings.
    const auto latest = std::find_if(points.rbegin(), points.rend(),
                                     [](const Point& point) { return pelkoFinite(point.value).has_value(); });
    return latest == points.rend() ? pelkoLocalizedString(u"not known"_s, locale)
                                   : pelkoPercentText(pelkoClampedFraction(*latest->value), locale);
}

PelkoHistoryLine::PelkoHistoryLine(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setValues(std::move(values));
}

void PelkoHistoryLine::setValues(Values values)
{
    values_ = std::move(values);
    setAccessibleName(values_.label);
    valuesChanged();
}

QSize PelkoHistoryLine::sizeHint() const
{
    return {120, 32};
}

void PelkoHistoryLine::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    mirrorIfRightToLeft(painter);
    const auto segments = values_.segments();
    for (const PelkoSeries::Chain& segment : segments)
        drawSegment(painter, segment, environment);

    // The negated `<=` also leaves the tick out when the difference is NaN. The emptiness test
    // must come first, because `back` needs a segment.
    if (segments.empty() || !((values_.to - segments.back().back().date).count() <= values_.maxGap))
        return;
    const QPointF latest = place(segments.back().back());
    painter.strokePath(pelkoLinePath(latest + QPointF(1, -tickHalfLength), latest + QPointF(1, tickHalfLength)),
                       pelkoPen(environment.color(PelkoTokens::Palette::highlight), tickWidth, Qt::RoundCap));
}

QMarginsF PelkoHistoryLine::overhang() const
{
    // The round caps add half the tick's width: 6 + 1.25 gives 7.25, so a tick at the very top or
    // bottom still fits.
    const double tickReach = tickHalfLength + tickWidth / 2;
    return {dotDiameter / 2, tickReach, dotDiameter / 2, tickReach};
}

QPointF PelkoHistoryLine::place(const PelkoSeries::Sample& sample) const
{
    // Keeps a margin of 1 above and below: at a height of 32, a value of 1 lies at y = 1 and a
    // value of 0 at y = 31.
    return {PelkoDateRange{values_.from, values_.to}.fractionOf(sample.date) * (width() - 2),
            height() - 1 - (height() - 2) * sample.value};
}

void PelkoHistoryLine::drawSegment(QPainter& painter, const PelkoSeries::Chain& segment,
                                   const PelkoEnvironment& environment) const
{
    constexpr double areaOpacity = 0.14;
    constexpr double lineWidth = 1.5;

    const QColor hue = environment.color(values_.hue);
    // One sample has no length to stroke and no area to fill, so it is shown as a dot.
    if (segment.size() == 1) {
        painter.fillPath(pelkoCirclePath(place(segment.front()), dotDiameter), hue);
        return;
    }
    QPolygonF points;
    for (const PelkoSeries::Sample& sample : segment)
        points << place(sample);
    const QPolygonF line = pelkoThinnedLine(points, painter);
    painter.fillPath(pelkoAreaPath(line, height()), environment.color(values_.hue.withOpacity(areaOpacity)));
    painter.strokePath(pelkoOpenPath(line), pelkoRoundJoined(pelkoPen(hue, lineWidth)));
}
