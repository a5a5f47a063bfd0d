/*
 * Builds five kinds of scales and charts from random values, many of them not finite, huge, tiny
 * or negative, and paints each one on a Stage before and after a pointer move. Mischief supplies
 * the values, misfed() spreads them over the components, and the test varies width and layout
 * direction from round to round. The random numbers start from a fixed seed, so a failing round
 * comes back with the same values.
 */
#include "PelkoDesign/Charts/PelkoHistoryLine.h"
#include "PelkoDesign/Charts/PelkoSeriesChart.h"
#include "PelkoDesign/Charts/PelkoTrace.h"
#include "PelkoDesign/Scales/PelkoScale.h"
#include "PelkoDesign/Scales/PelkoTape.h"
#include "tests/PelkoDesign/Support/ChartTesting.h"

#include <random>

using namespace Testing;

namespace {

/// Numbers of which about every third is one that no caller should pass.
class Mischief {
public:
    // The first draw decides, and a second one picks from the table or gives a whole number from 0
    // to 29.
    double number()
    {
        constexpr std::array bad{notANumber, infinity, -infinity, 1e308, -1e308, 1e-320, 0.0, -1.0};
        return random_() % 3 == 0 ? bad[random_() % bad.size()] : double(random_() % 30);
    }
    // The two bounds are drawn independently, so a range may be reversed, such as 20 to 4, or
    // empty.
    PelkoRange range() { return {number(), number()}; }
    PelkoDate date() { return at(number()); }
    // Gives 0 to 11 points in no order of date, so empty series and repeated dates occur too.
    PelkoSeries::Points points()
    {
        PelkoSeries::Points points(random_() % 12);
        std::ranges::generate(points, [this] { return PelkoSeries::Point{date(), number()}; });
        return points;
    }

private:
    // The standard fixes the sequence of mt19937 for a seed. Each call moves it on, so adding or
    // removing a draw changes all the values after it.
    std::mt19937 random_{1};
};

// The values are drawn in the order in which they are written, since braces evaluate from left to
// right.
std::vector<PelkoComponent*> misfed(Mischief& any)
{
    const QString text = u"text"_s;
    return {
        new PelkoScale({text,
                        {any.number(), any.range()},
                        any.range(),
                        PelkoColors::blue,
                        true,
                        text,
                        text,
                        {{any.number(), text}},
                        any.number(),
                        any.number(),
                        any.number(),
                        any.number(),
                        any.range(),
                        any.number(),
                        [](double, bool) {}}),
        new PelkoTape({.measure = {any.number(), any.range()},
                       .marks = {any.number(), any.number()},
                       .ribbon = true,
                       .ghost = any.number()}),
        new PelkoSeriesChart({.points = any.points(),
                              .range = any.range(),
                              .now = any.date(),
                              .from = any.date(),
                              .to = any.date(),
                              .updated = any.date(),
                              .staleAfter = any.number() * hour,
                              .calm = {{any.date(), any.date()}},
                              .calmText = text,
                              .maxGap = any.number() * hour,
                              .height = any.number(),
                              .scrubbing = true,
                              .pinned = any.date()}),
        new PelkoTrace({.lanes = {text, text},
                        .steps = {{any.date(), any.date(), -1}, {any.date(), any.date(), 9}},
                        .events = {any.date()},
                        .change = any.date(),
                        .changeText = text,
                        .from = any.date(),
                        .to = any.date(),
                        .height = any.number()}),
        new PelkoHistoryLine(
            {.points = any.points(), .from = any.date(), .to = any.date(), .maxGap = any.number() * hour}),
    };
}

// What fails it is a painter's warning, or a finding of the sanitizers.
TEST(ScalesAndCharts, SurviveBadInputAtAnyWidth)
{
    // One source for all rounds: the values of a round depend on every round before it, so it
    // cannot be repeated alone.
    Mischief any;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        for (PelkoComponent* const component : misfed(any)) {
            // Widths repeat every four rounds and directions every three, so twelve rounds bring
            // every pairing. Width 3, for example, is left to right in round 1 and right to left
            // in round 9.
            const int width = std::array{1, 3, 45, 200}[round % 4];
            Stage stage(component, {width, std::min(60, component->sizeHint().height())});
            stage.setLayoutDirection(round % 3 == 0 ? Qt::RightToLeft : Qt::LeftToRight);
            stage.picture();
            // Points at the last column of the component, in its first or second row by turns.
            QTest::mouseMove(stage.windowHandle(), component->geometry().topRight() + QPoint(0, round % 2));
            stage.picture();
            EXPECT_FALSE(spokenValue(*component).contains(u"NaN"_s));
        }
    }
}

} // namespace
