/*
 * Times how the cost of a series chart grows with its number of points, and sets limits on that
 * growth. Both benchmarks take their data from one generator: one sets the values and renders into
 * an image, the other sends pointer moves to a chart in a shown window. The limits refer to runs
 * by name and argument, so they depend on what is registered just above them.
 */
#include "PelkoDesign/Charts/PelkoSeriesChart.h"
#include "benchmarks/support/Targets.h"

#include <QApplication>
#include <QMouseEvent>

#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize chartSize(600, 170);

/// Two days of a swell with noise on it, half of them forecast.
PelkoSeriesChart::Values waves(int count)
{
    const PelkoDate from(PelkoSeconds(1.8e9));
    const PelkoSeconds span = std::chrono::hours(48);

    std::mt19937 random(1);
    std::uniform_real_distribution noise(-0.3, 0.3);
    PelkoSeries::Points points;
    for (int index = 0; index < count; ++index) {
        // The first point falls on `from` and the last on `to`. This needs a count of at least 2,
        // as a single point would divide zero by zero.
        const double share = double(index) / (count - 1);
        // Stays between 0.1 and 1.9, and so inside the range of 0 to 2 below.
        points.push_back({from + span * share, 1 + 0.6 * std::sin(12 * share) + noise(random)});
    }
    return {.points = points,
            .range = {0, 2},
            .unit = u"m"_s,
            .fractionDigits = 2,
            .now = from + span / 2,
            .from = from,
            .to = from + span,
            .updated = from + span / 2,
            .scrubbing = true};
}

void layOutAndPaint(benchmark::State& state)
{
    const PelkoSeriesChart::Values values = waves(int(state.range()));
    PelkoSeriesChart chart(values);
    chart.resize(chartSize);
    QImage picture(chartSize, QImage::Format_ARGB32_Premultiplied);
    for ([[maybe_unused]] auto step : state) {
        chart.setValues(values);
        chart.render(&picture);
    }
}

/// From the pointer's move to the repainted window, the readout above the chart included.
void scrubStep(benchmark::State& state)
{
    QWidget window;
    auto* const chart = new PelkoSeriesChart(waves(int(state.range())), &window);
    chart->setGeometry({{40, 40}, chartSize});
    window.resize(chartSize + QSize(80, 80));
    window.show();
    QCoreApplication::processEvents();

    // Far enough to reach another point every time, also among the fewest.
    constexpr int stride = 13;
    int offset = 0;
    for ([[maybe_unused]] auto step : state) {
        // Wraps before the pointer leaves the chart: 494 + 13 gives 7, and x stays between 60 and
        // 559 of 600.
        offset = (offset + stride) % 500;
        const QPointF position(60 + offset, 50);
        QMouseEvent move(QEvent::MouseMove, position, position, Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(chart, &move);
        // A repaint that the move has only scheduled runs here, within the timed step.
        QCoreApplication::processEvents();
    }
}

void briefly(benchmark::internal::Benchmark* benchmark)
{
    benchmark->MinTime(0.1)->Repetitions(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(layOutAndPaint)->RangeMultiplier(10)->Range(100, 100'000)->Apply(briefly);
BENCHMARK(scrubStep)->Arg(100)->Arg(10'000)->Apply(briefly);

// Ten times the points in linear time would give about 10, and quadratic growth about 100.
const Bench::Target few("chart of 1,000 / 100 points", "layOutAndPaint/1000", "layOutAndPaint/100", Bench::atMost(12));
const Bench::Target more("chart of 10,000 / 1,000 points", "layOutAndPaint/10000", "layOutAndPaint/1000",
                         Bench::atMost(12));
const Bench::Target many("chart of 100,000 / 10,000 points", "layOutAndPaint/100000", "layOutAndPaint/10000",
                         Bench::atMost(12));
const Bench::Target scrub("scrub step on 10,000 / 100 points", "scrubStep/10000", "scrubStep/100", Bench::atMost(3));

} // namespace
