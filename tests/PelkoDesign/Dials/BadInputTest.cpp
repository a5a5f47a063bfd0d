/*
 * Puts one awkward number at a time into the text views and gauges, shows each component on a
 * Stage and paints it at sizes down to nothing. componentsWith() builds a new set for each number,
 * and the test feeds the same number into the environment as the text scale. What the components
 * draw or say is not compared with anything.
 */
#include "PelkoDesign/Days/PelkoDayDial.h"
#include "PelkoDesign/Days/PelkoDayRuler.h"
#include "PelkoDesign/Days/PelkoWeekHeader.h"
#include "PelkoDesign/Days/PelkoWeekRow.h"
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Dials/PelkoGoalRing.h"
#include "PelkoDesign/Dials/PelkoMiniDial.h"
#include "PelkoDesign/Dials/PelkoRunway.h"
#include "PelkoDesign/Dials/PelkoSegmentBar.h"
#include "PelkoDesign/Text/PelkoDimension.h"
#include "PelkoDesign/Text/PelkoDuration.h"
#include "PelkoDesign/Text/PelkoFreshness.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "PelkoDesign/Text/PelkoStatus.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;

namespace {

/// Every text view and gauge, with `bad` wherever a number goes.
std::vector<PelkoComponent*> componentsWith(double bad)
{
    constexpr int most = std::numeric_limits<int>::max();
    const PelkoColor hue = PelkoColors::blue;
    // The bounds swap places when the number is negative: -1 gives a range from 1 to -1. With
    // 1.7e308 both bounds are finite, but the distance between them overflows to infinity.
    const PelkoMeasure measure(bad / 2, {-bad, bad}, u"m"_s, 3);
    const PelkoDate date{PelkoSeconds(bad)};
    // Two days share one date, and the number is both a day's value and the goal.
    const PelkoDayValues days{.days = {{date, bad}, {date, 1}, {{}, bad}}, .goal = bad};
    const PelkoWeekValues week{{date, {}}, date};
    // Zero stands for the empty text. The format 'f' writes numbers without an exponent, so
    // 1.7e308 becomes a text of more than 300 digits.
    const QString text = bad == 0 ? QString() : QString::number(bad, 'f');
    // The components have no parent yet; the test hands each to its own Stage. The segment bars
    // get the largest int as count and as limit, so code that loops over segments or adds to the
    // count is put under strain. The week row's factory returns no widget for any cell.
    return {
        new PelkoDial({{}, measure, hue, true, bad}),
        new PelkoMiniDial({{}, bad, {bad, -bad}, {}, most, hue, bad, true}),
        new PelkoGoalRing({{}, measure, hue, bad, true, true, bad}),
        new PelkoSegmentBar({.measure = measure, .count = 3, .limit = -most, .pace = bad}),
        new PelkoSegmentBar({.measure = measure, .count = most, .limit = most, .pace = bad}),
        new PelkoRunway({{}, measure, bad, hue, bad}),
        new PelkoDayDial(days),
        new PelkoDayRuler(days),
        new PelkoWeekHeader(week),
        new PelkoWeekHeader({}),
        new PelkoWeekRow(week, [](int, PelkoDate) { return nullptr; }),
        new PelkoReading({.label = text, .value = text, .unit = text, .approx = true, .number = bad}),
        new PelkoDimension({.value = text, .number = bad, .drawn = bad}),
        new PelkoDuration({.seconds = bad, .step = bad}),
        new PelkoFreshness({.updated = date, .source = text, .staleAfter = -bad}),
        new PelkoStatus({text}),
    };
}

// The test fails by a crash, a hang or a warning.
TEST(BadInput, IsSurvivedAtAnySize)
{
    // 1e-320 is above zero, but dividing 1 by it gives infinity, so a check against zero alone
    // does not catch it.
    for (const double bad : {notANumber, infinity, -infinity, 1.7e308, 1e-320, 0.0, -1.0}) {
        for (PelkoComponent* const component : componentsWith(bad)) {
            SCOPED_TRACE(testing::Message() << component->metaObject()->className() << " with " << bad);
            PelkoEnvironment::set(component, [bad](PelkoEnvironment& environment) {
                environment.textScale = bad;
                // False for a number below zero, for zero and for not a number, so both ways of
                // drawing get their share of the cases.
                environment.pelkoTinted = bad > 0;
            });
            Stage stage(component, {120, 120});
            EXPECT_TRUE(component->sizeHint().isValid());
            // The text is thrown away; it only has to be made.
            spokenValue(*component);
            for (const QSize size : {QSize(120, 120), QSize(3, 40), QSize(1, 1), QSize(0, 0)}) {
                component->resize(size);
                stage.picture();
            }
        }
    }
}

} // namespace
