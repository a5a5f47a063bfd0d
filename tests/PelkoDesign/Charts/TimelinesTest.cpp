/*
 * Checks a step trace and a history line by the geometry they compute, by single pixels on a Stage
 * and by the text they speak. heat() gives the trace tests a fresh set of values, which they
 * change before building a geometry or a widget. Pixel checks are repeated after the layout is
 * mirrored.
 */
#include "PelkoDesign/Charts/PelkoHistoryLine.h"
#include "PelkoDesign/Charts/PelkoTrace.h"
#include "tests/PelkoDesign/Support/ChartTesting.h"

using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

const QColor highlight = PelkoTokens::Palette::highlight.light;

// Two steps that meet at at(1), over three lanes of 10 points each. The lane numbers -4 and 7 lie
// outside 0 to 2 and land in the nearest lane: y 25 is the middle of the bottom one, y 5 that of
// the top one.
PelkoTrace::Values heat()
{
    return {.lanes = {u"Cool"_s, u"Warm"_s, u"Hot"_s},
            .steps = {{at(0), at(1), -4}, {at(1), at(2), 7}},
            .changeText = u"Hot since one o'clock"_s,
            .from = at(0),
            .to = at(2),
            .spanText = u"Two hours"_s,
            .nowText = u"now"_s,
            .height = 30};
}

TEST(Trace, JoinsStepsThatFollowWithinASecond)
{
    PelkoTrace::Values values = heat();
    EXPECT_THAT(PelkoTraceGeometry(values, 203, 11).stepRuns(),
                ElementsAre(QPolygonF({{0, 25}, {100, 25}, {100, 25}, {100, 5}, {200, 5}})));
    // A gap of exactly one second still joins; the half second added next splits the run.
    values.steps[1].start += PelkoSeconds(1);
    EXPECT_THAT(PelkoTraceGeometry(values, 203, 11).stepRuns(), SizeIs(1));
    values.steps[1].start += PelkoSeconds(0.5);
    EXPECT_THAT(PelkoTraceGeometry(values, 203, 11).stepRuns(), SizeIs(2));

    // Without lanes the line runs at half the height, y 15. A step that ends before the window
    // begins is still drawn, one point long, at the left edge.
    values.lanes.clear();
    values.steps = {{at(-2), at(-1), 2}};
    EXPECT_THAT(PelkoTraceGeometry(values, 203, 11).stepRuns(),
                ElementsAre(QPolygonF(QList<QPointF>{{0, 15}, {1, 15}})));
}

TEST(Trace, MakesRoomForTheTextsThatFit)
{
    PelkoTrace::Values values = heat();
    values.height = 36;
    EXPECT_DOUBLE_EQ(PelkoTraceGeometry(values, 200, 10).x(at(0)), 38);
    EXPECT_DOUBLE_EQ(PelkoTraceGeometry(values, 100, 10).x(at(0)), 30);

    const PelkoTrace trace(values);
    EXPECT_GT(trace.heightForWidth(150), trace.heightForWidth(400));
    EXPECT_GT(trace.heightForWidth(80), trace.heightForWidth(150));
}

TEST(Trace, MarksTheCurrentLaneWhileItIsFresh)
{
    // The age is the time in seconds from the end of the last step to `to`; a negative one ends
    // beyond it. Both limits, -1 and 120, count as fresh.
    const std::pair<double, bool> cases[] = {{-1.5, false}, {-1, true}, {120, true}, {121, false}, {notANumber, false}};
    for (const auto& [age, isMarked] : cases) {
        PelkoTrace::Values values = heat();
        values.steps.back().end -= PelkoSeconds(age);
        auto* const trace = new PelkoTrace(values);
        Stage stage(trace, {200, 60});
        EXPECT_EQ(stage.colorAt({198, 5}) == highlight, isMarked) << age;
        stage.setLayoutDirection(Qt::RightToLeft);
        EXPECT_EQ(stage.colorAt({1, 5}) == highlight, isMarked) << age;
        EXPECT_EQ(spokenValue(*trace), u"Hot, Hot since one o'clock"_s);
    }
}

TEST(HistoryLine, DrawsTheWindowButSpeaksTheLatestOfAll)
{
    using Sample = PelkoSeries::Sample;
    // Values are clamped, so -1 becomes 0 and 2 becomes 1. The missing number at hour 2 parts the
    // line, and hour 4 lies past the window.
    PelkoHistoryLine::Values values{
        .points = hourly({-1, 2, notANumber, 0.2, 0.5, {}}), .from = at(0), .to = at(3), .maxGap = hour};
    EXPECT_THAT(values.segments(),
                ElementsAre(ElementsAre(Sample{at(0), 0}, Sample{at(1), 1}), ElementsAre(Sample{at(3), 0.2})));

    const PelkoLocale english{u"en_US"_s};
    // The latest known value, 0.5 at hour 4, is spoken although it is not drawn.
    EXPECT_EQ(values.accessibilityValue(english), u"50%"_s);
    values.points.clear();
    EXPECT_EQ(values.accessibilityValue(english), u"not known"_s);
    values.valueText = u"idle"_s;
    EXPECT_EQ(values.accessibilityValue(english), u"idle"_s);
}

TEST(HistoryLine, TicksARecentSampleEvenBeyondItsTop)
{
    const std::pair<double, bool> cases[] = {{hour, true}, {hour - 1, false}, {notANumber, false}};
    for (const auto& [maxGap, isTicked] : cases) {
        Stage stage(
            new PelkoHistoryLine({.points = hourly({0, 0, 0, 1}), .from = at(0), .to = at(4), .maxGap = maxGap}),
            {202, 40});
        // The last sample stands at hour 3 of 4, so near x 150, and is one hour older than `to`. A
        // y of -3 is above the widget's top edge.
        EXPECT_EQ(stage.colorAt({151, -3}) == highlight, isTicked) << maxGap;
        stage.setLayoutDirection(Qt::RightToLeft);
        EXPECT_EQ(stage.colorAt({51, -3}) == highlight, isTicked) << maxGap;
    }
}

} // namespace
