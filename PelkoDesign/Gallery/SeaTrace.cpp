/*
 * Builds the wave forecast screen from two fixed hourly series. waveChart() fills in what the
 * charts share, and shoreChart() and stormChart() then set the range, the height and what is
 * particular to each. The mini dials and the large reading take their values directly, not from
 * the series, so they have to be kept in step by hand. The date passed in moves the charts'
 * current time and the footer's age, but not the data.
 */
#include "PelkoDesign/Charts/PelkoSeriesChart.h"
#include "PelkoDesign/Dials/PelkoMiniDial.h"
#include "PelkoDesign/Gallery/Pieces.h"
#include "PelkoDesign/Text/PelkoReading.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace PelkoGallery {

namespace {

// The first three points lie in the past, and the fourth falls on sampleNow.
constexpr PelkoDate start = sampleNow - 3h;
constexpr PelkoSeconds staleAfter = 6h;
// Used for drawing the chart and for finding the calm window, so both apply the same limit to
// missing data.
constexpr PelkoSeconds maxGap = 3h;

/// What the two charts have in common. Each ends with its last point.
PelkoSeriesChart::Values waveChart(const QString& label, const std::vector<std::optional<double>>& waves, PelkoDate now)
{
    // There has to be at least one value, as the end is read from the last point. The 28 shore
    // values end at sampleNow + 24 h, the 12 storm values at sampleNow + 8 h.
    const PelkoSeries::Points points = hourlySamplePoints(waves, start);
    return {.label = label,
            .points = points,
            .unit = u"m"_s,
            .fractionDigits = 1,
            .now = now,
            .from = start,
            .to = points.back().date,
            .updated = sampleNow,
            .staleAfter = staleAfter.count(),
            .hue = beachHue,
            .maxGap = maxGap.count()};
}

QString calmText(PelkoDateRange calm)
{
    const auto time = [](PelkoDate date) { return PelkoSeriesModel::shortTimeText(date, PelkoLocale::current(), {}); };
    return u"Calmest "_s + time(calm.from) + u'–' + time(calm.to);
}

QWidget* shoreChart(PelkoDate now)
{
    constexpr PelkoSeconds calmLength = 3h;

    // The missing value leaves its neighbours two hours apart, which is within maxGap.
    const std::vector<std::optional<double>> shoreWaves{0.7, 0.65, 0.6, 0.6,  0.5, 0.45, 0.4,  0.4,  0.45, std::nullopt,
                                                        0.6, 0.7,  0.8, 0.9,  1.0, 1.1,  1.2,  1.25, 1.3,  1.3,
                                                        1.2, 1.1,  1.0, 0.95, 0.9, 0.9,  0.85, 0.8};
    PelkoSeriesChart::Values chart = waveChart(u"Waves at the shore"_s, shoreWaves, now);
    chart.range = {0, 2};
    chart.height = 130;
    // The search covers the 12 hours after sampleNow, whatever now is, so the window stays put
    // when the date changes. The lowest values there, 0.45, 0.4, 0.4 and 0.45, lie two to five
    // hours after sampleNow.
    chart.calm =
        PelkoSeriesChart::calmestWindow(chart.points, sampleNow, sampleNow + 12h, calmLength.count(), maxGap.count());
    // The result may be empty, and then the chart gets no text for it either.
    if (chart.calm)
        chart.calmText = calmText(*chart.calm);
    return new PelkoSeriesChart(std::move(chart));
}

QWidget* stormChart(PelkoDate now)
{
    const std::vector<std::optional<double>> stormWaves{1.8, 2.2, 2.6, 3.1, 3.6, 4.2, 4.6, 4.4, 4.0, 3.5, 3.1, 2.7};
    PelkoSeriesChart::Values chart = waveChart(u"Storm"_s, stormWaves, now);
    // The series leaves this range on purpose of the sample: from sampleNow on it is above 3 for
    // eight hourly points, with a peak of 4.6.
    chart.range = {0, 3};
    chart.height = 56;
    chart.compact = true;
    return new PelkoSeriesChart(std::move(chart));
}

QWidget* waveMiniDial(const QString& text, std::optional<double> value)
{
    // The text in the middle is separate from the value, so the caller has to pass a matching
    // pair. An empty value stands for a missing reading, shown with a dash, and 4.6 lies beyond
    // the end of the range.
    auto* const dial = new PelkoMiniDial({.label = u"Waves"_s,
                                          .value = value,
                                          .range = {0, 3},
                                          .unit = u"m"_s,
                                          .fractionDigits = 1,
                                          .hue = beachHue,
                                          .lineRatio = 0.11});
    dial->setContent(
        new Label({.text = text, .font = PelkoFont{.size = 15, .weight = QFont::Medium, .monospaced = true}}));
    // As high as the compact storm chart that shares the row.
    dial->setFixedSize(56, 56);
    return dial;
}

} // namespace

SeaTrace::SeaTrace(PelkoDate now, QWidget* parent)
    : QWidget(parent)
{
    // Matches the shore series at sampleNow, its fourth value.
    auto* const reading = new PelkoReading(
        {.label = u"At the shore"_s, .value = u"0.6"_s, .unit = u"m"_s, .size = PelkoTokens::Reading::l});
    fillScreen(this, 16,
               {
                   card(column(12, {reading, shoreChart(now)})),
                   card(row(16, {waveMiniDial(u"0.6"_s, 0.6), waveMiniDial(u"4.6"_s, 4.6),
                                 waveMiniDial(u"—"_s, std::nullopt), stormChart(now)})),
                   freshness(u"Copernicus"_s, staleAfter, now),
               });
}

} // namespace PelkoGallery
