/*
 * Checks a series chart on two levels. Its Values are tested as plain data, for their repair,
 * freshness, spoken summary, audio graph, scrubbing and readout texts; the painted chart is put on
 * a Stage and judged by its pixels. Many tests start from waves() and change only what they are
 * about, hover() moves the pointer, and inkPlace() measures where something dark was painted. The
 * tests at the end cover two drawing helpers, the choice of axis labels and the thinning of dense
 * lines.
 */
#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Charts/PelkoSeriesChart.h"
#include "PelkoDesign/Charts/PelkoSeriesReadout.h"
#include "tests/PelkoDesign/Support/ChartTesting.h"

#include <QSignalSpy>

using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;
using Values = PelkoSeriesChart::Values;

namespace {

// Fixed, so that the expected texts do not depend on the machine's own locale.
const PelkoLocale british{u"en_GB"_s};

// Nine hourly readings from hour 0 to 8, with none at hour 3. Many expected results below are
// worked out from them: at 0.5 the line stands at 1.5, and both the highest value 2 and the lowest
// 0.5 occur twice, so that the first of each has to win.
Values waves()
{
    return {.label = u"Waves"_s,
            .points = hourly({1, 2, 0.5, {}, 2, 0.5, 1, 1, 1}),
            .range = {0, 3},
            .unit = u"m"_s,
            .fractionDigits = 1,
            .now = at(0.5),
            .from = at(0),
            .to = at(8),
            .updated = at(0),
            .staleAfter = 4 * hour,
            .calmText = u"Calm later"_s,
            .scrubbing = true};
}

// The fraction is counted from the left of the plot in either layout direction, but y from the top
// of the chart.
void hover(Stage& stage, PelkoSeriesChart& chart, double fraction, int y = 50)
{
    const QRectF plot = chart.plotRect();
    QTest::mouseMove(stage.windowHandle(), chart.pos() + QPoint(qRound(plot.left() + fraction * plot.width()), y));
}

/// The middle of all that is dark in a row of the chart, as a fraction of the plot's width from the left.
double inkPlace(Stage& stage, const PelkoSeriesChart& chart, int y)
{
    const QImage picture = stage.picture();
    const QRect plot = chart.plotRect().toRect().translated(chart.pos());
    std::vector<int> inked;
    for (int x = plot.left(); x <= plot.right(); ++x) {
        // Here y is counted from the top of the plot, so a negative one lies above it. Gray below
        // 150 counts as dark.
        if (qGray(picture.pixel(x, plot.top() + y)) < 150)
            inked.push_back(x - plot.left());
    }
    // Takes the middle between the first and the last dark pixel, not their average: ink from 90
    // to 110 in a plot 400 wide gives 0.25. Without ink the result is NaN, which fails any
    // EXPECT_NEAR.
    return inked.empty() ? notANumber : (inked.front() + inked.back()) / 2.0 / plot.width();
}

TEST(SeriesChart, RepairsItsValues)
{
    const PelkoSeriesChart chart(
        {.points = {{at(2), 1}, {at(1), 2}}, .range = {4, 1}, .fractionDigits = 7, .from = at(5), .to = at(5)});
    EXPECT_EQ(chart.values().points.front().date, at(1));
    // The reversed range 4 to 1 becomes 4 to 5, and seven fraction digits are cut to three.
    EXPECT_EQ(chart.values().scale(), PelkoMeasure(4, {4, 5}, {}, 3));
    // A window of no length is made one hour long.
    EXPECT_EQ(chart.values().to, at(6));
}

TEST(SeriesChart, JudgesFreshnessByItsOwnDates)
{
    // Ages are in seconds, and a negative one is an update dated after now. Both limits are
    // inclusive: up to 60 ahead and up to staleAfter behind. Only too great an age moves the split
    // to the last update; with a date too far ahead or NaN it stays at now.
    const std::pair<double, bool> cases[] = {{-61, false}, {-60, true}, {600, true}, {601, false}, {notANumber, false}};
    for (const auto& [age, isFresh] : cases) {
        const Values values{.now = at(0), .updated = at(0) - PelkoSeconds(age), .staleAfter = 600};
        EXPECT_EQ(values.isFresh(), isFresh) << age;
        EXPECT_EQ(values.splitDate(), age > 600 ? values.updated : values.now) << age;
    }
}

TEST(SeriesChart, SpeaksItsSummary)
{
    const QString extremes = u"highest 2 m at 01:00; lowest 0.5 m at 02:00"_s;
    Values values = waves();
    EXPECT_EQ(values.spokenSummary(british, {}), u"1.5 m, scale 0 to 3 m now; "_s + extremes + u"; Calm later"_s);
    EXPECT_TRUE(values.spokenSummary({u"he_IL"_s}, {}).contains(u"מרבי 2 m בשעה 1:00"_s));
    // There is no reading at hour 3, so the current value drops out of the summary, though the
    // data are still fresh after three of four hours.
    values.now = at(3);
    EXPECT_EQ(values.spokenSummary(british, {}), extremes + u"; Calm later"_s);
    values.updated.reset();
    EXPECT_EQ(values.spokenSummary(british, {}), u"out of date; "_s + extremes);

    PelkoSeriesChart empty({.label = u"Waves"_s});
    EXPECT_EQ(spokenLabel(empty), u"Waves"_s);
    EXPECT_EQ(spokenValue(empty), u"out of date; not known"_s);
}

TEST(SeriesChart, DescribesItsAudioGraph)
{
    Values values = waves();
    // Narrower than the readings, so the axis has to widen to 0.5 to 2 to hold them all.
    values.range = {1, 1.5};
    const PelkoChartDescriptor graph = values.audioGraph(british, {})->makeChartDescriptor();
    EXPECT_EQ(graph.summary, values.spokenSummary(british, {}));
    ASSERT_THAT(graph.series, SizeIs(2));
    // The missing reading at hour 3 cuts the line in two, and the second series starts at hour 4.
    EXPECT_EQ(graph.series[1].points.front(), QPointF(at(4).time_since_epoch().count(), 2));
    EXPECT_EQ(graph.xAxis.title, u"Time"_s);
    EXPECT_EQ(graph.xAxis.describe(graph.xAxis.range.upper), u"08:00"_s);
    EXPECT_EQ(graph.yAxis.range, (PelkoRange{0.5, 2}));
    EXPECT_EQ(graph.yAxis.describe(1.25), u"1.2 m"_s);

    EXPECT_FALSE(values.scrubbable(false).audioGraph(british, {}));
    // Leaves only the reading at hour 0 in the window. An axis of a single date would have no
    // length, so it is given a length of 1.
    values.to = at(0.5);
    const PelkoRange times = values.audioGraph(british, {})->makeChartDescriptor().xAxis.range;
    EXPECT_EQ(times.upper - times.lower, 1);
    // Now no reading is left between 0.25 and 0.5, and without one there is no graph.
    values.from = at(0.25);
    EXPECT_FALSE(values.audioGraph(british, {}));
}

TEST(SeriesChart, ScrubsToTheNearestVisiblePoint)
{
    Values values = waves();
    // A second reading at hour 2, placed after the first, which has to win the tie.
    values.points.insert(values.points.begin() + 3, {at(2), 9});
    // Lies just past the end of the window and must never be chosen, not even by the pin at hour
    // 20.
    values.points.push_back({at(8.1), 1});
    values.pinned = at(20);
    // The finger is a fraction of the width. 2.5 / 8 is halfway between hours 2 and 3 and goes to
    // the earlier; 2.6 / 8 goes to hour 3 although it has no value; -3 is held at the left edge;
    // 0.25 from right to left means hour 6. Without a finger the pin counts, held at hour 8.
    const struct {
        std::optional<double> finger;
        Qt::LayoutDirection direction;
        PelkoSeries::Point point;
    } cases[] = {
        {2.5 / 8, Qt::LeftToRight, {at(2), 0.5}}, {2.6 / 8, Qt::LeftToRight, {at(3), {}}},
        {-3, Qt::LeftToRight, {at(0), 1}},        {0.25, Qt::RightToLeft, {at(6), 1}},
        {{}, Qt::RightToLeft, {at(8), 1}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(values.scrubPoint(row.finger, row.direction), row.point) << &row - cases;
    EXPECT_FALSE(values.scrubbable(false).scrubPoint(0.5, Qt::LeftToRight));
    values.compact = true;
    EXPECT_FALSE(values.scrubPoint(0.5, Qt::LeftToRight));
}

TEST(SeriesChart, ReadsOutTheWeekdayOnlyForALongWindow)
{
    Values values = waves();
    values.to = at(25);
    EXPECT_EQ(values.readoutTexts({at(1), 2}, british, {}).time, u"01:00"_s);
    // Exactly 25 hours still do without the weekday; one second more brings it.
    values.to += PelkoSeconds(1);
    const auto texts = values.readoutTexts({at(1), notANumber}, british, {});
    EXPECT_EQ(texts.time, u"Thu 01:00"_s);
    EXPECT_EQ(texts.value, u"not known"_s);
}

TEST(SeriesChart, KeepsTheReadoutAboveThePlot)
{
    const QRectF plot(30, 0, 200, 100);
    // Centred on 130, a readout 80 wide starts at 90, and its height of 20 and a gap of 3 put its
    // top at -23. Near the edges it is pushed back into the plot, and one wider than the plot is
    // cut to its width.
    EXPECT_EQ(ReadoutPlace{130}.placed({80, 20}, plot), QRectF(90, -23, 80, 20));
    EXPECT_EQ(ReadoutPlace{30}.placed({80, 20}, plot).left(), 30);
    EXPECT_EQ(ReadoutPlace{230}.placed({80, 20}, plot).right(), 230);
    EXPECT_EQ(ReadoutPlace{230}.placed({300, 20}, plot), QRectF(30, -23, 200, 20));
}

TEST(SeriesChart, FollowsThePointerAndFeelsOnlyTheTicksThatItPasses)
{
    auto* const chart = new PelkoSeriesChart(waves());
    Stage stage(chart, {400, 170});
    const QSignalSpy haptics(chart, &PelkoSeriesChart::selectionFeedback);
    const QImage atRest = stage.picture();

    hover(stage, *chart, 0.25);
    EXPECT_EQ(chart->scrubPoint()->date, at(2));
    EXPECT_NEAR(inkPlace(stage, *chart, -14), 0.25, 0.02);
    // From 0.25 to 0.6 the scrub point goes from hour 2 to hour 5 without feedback. The next move,
    // to hour 7, gives the only one.
    hover(stage, *chart, 0.6);
    EXPECT_EQ(haptics.size(), 0);
    hover(stage, *chart, 0.9);
    EXPECT_EQ(haptics.size(), 1);

    // The chart is 170 high, so 140 is still inside it but below the plot, and 190 is outside.
    // Each time the pointer first returns to the plot, so that there is a readout to remove;
    // neither leaving nor returning adds feedback.
    for (const int beyondThePlot : {140, 190}) {
        hover(stage, *chart, 0.9);
        hover(stage, *chart, 0.5, beyondThePlot);
        EXPECT_EQ(stage.picture(), atRest);
    }
    EXPECT_EQ(haptics.size(), 1);
}

TEST(SeriesChart, MirrorsItsTextsWithTheCurve)
{
    Values values = waves();
    // The only peak stands at hour 2 and far above the scale of 0 to 3, so its badge, marker,
    // readout and tick label share one place: 2 / 8 from the left, or 0.75 when mirrored.
    values.points = hourly({0, 0, 9, 0, 0, 0, 0, 0, 0});
    // Yellow has a gray value well above 150, so inkPlace() does not see it as ink.
    values.hue = QColor(Qt::yellow);
    values.updated.reset();
    values.ticks = {at(2)};
    auto* const chart = new PelkoSeriesChart(values);
    Stage stage(chart, {400, 170});

    for (const auto& [direction, place] : {std::pair(Qt::LeftToRight, 0.25), {Qt::RightToLeft, 0.75}}) {
        stage.setLayoutDirection(direction);
        hover(stage, *chart, place);
        const std::pair<const char*, int> rows[] = {{"readout", -14}, {"badge", 16}, {"marker", 60}, {"time", 139}};
        for (const auto& [name, y] : rows)
            EXPECT_NEAR(inkPlace(stage, *chart, y), place, 0.02) << name;
    }
}

TEST(SeriesChart, PaintsAnewWhenItsValuesSizeOrEnvironmentChange)
{
    auto* const chart = new PelkoSeriesChart({});
    Stage stage(chart, {300, 170});
    const std::function<void()> changes[] = {
        [&] { chart->setValues(waves()); },
        [&] { chart->resize(200, 170); },
        [&] { PelkoEnvironment::set(&stage, [](PelkoEnvironment& environment) { environment.pelkoTinted = true; }); },
    };
    // Paints once before the first change, so that a drawing kept from earlier would show up. The
    // changes add up, and the comparison at the end of each round paints for the next.
    stage.picture();
    for (const auto& change : changes) {
        change();
        // The reference: a new chart with the same values, size and environment, which cannot have
        // kept anything.
        auto* const fresh = new PelkoSeriesChart(chart->values());
        Stage other(fresh, chart->size());
        other.resize(stage.size());
        PelkoEnvironment::set(&other, [&](PelkoEnvironment& environment) { environment = chart->environment(); });
        EXPECT_EQ(stage.picture(), other.picture()) << &change - changes;
    }
}

TEST(TimeAxis, ThinsItsLabels)
{
    // The entries are out of order on purpose of the check: results are indexes into this list, so
    // 2, 4 and 5 mean the places 40, 80 and 160. The entries at 0 and 200, the two ends, are never
    // chosen.
    const std::vector<PelkoTimeAxis::Entry> entries{{200, 15}, {0, 15}, {40, 15}, {70, 15}, {80, 15}, {160, 15}};
    EXPECT_THAT(PelkoTimeAxis::placeAxisLabels(entries, {}, 200, 10), ElementsAre(2, 4, 5));
    EXPECT_THAT(PelkoTimeAxis::placeAxisLabels(entries, {{5, 10}}, 200, 10), ElementsAre(3, 5));
    EXPECT_THAT(PelkoTimeAxis::placeAxisLabels(entries, {{115, 10}}, 200, 10), ElementsAre(2, 4, 5));
    // One unit nearer than in the line above, and the label at 80 has to go.
    EXPECT_THAT(PelkoTimeAxis::placeAxisLabels(entries, {{114, 10}}, 200, 10), ElementsAre(2, 5));
}

TEST(ChartDrawing, ThinsADenseLineWithoutLosingItsSpikes)
{
    QImage image(1, 1, QImage::Format_RGB32);
    const QPainter painter(&image);
    // The first seven points share one pixel column. Of these the first, the highest, the lowest
    // and the last stay, so the spikes to 9 and 1 survive while three points between them go.
    const QPolygonF dense{{0, 5}, {0.1, 6}, {0.2, 9}, {0.3, 4}, {0.4, 1}, {0.5, 4}, {0.6, 5}, {1, 7}};
    EXPECT_EQ(pelkoThinnedLine(dense, painter), QPolygonF({{0, 5}, {0.2, 9}, {0.4, 1}, {0.6, 5}, {1, 7}}));
}

} // namespace
