/*
 * Checks the round gauges by reading pixels at given angles and radii, and by the text they speak.
 * The expected angles follow from one rule: the scale starts at 135 degrees and sweeps 270 degrees
 * clockwise, which leaves a gap at the bottom. Half the scale is therefore at the top, at 270
 * degrees. Tests that read pixels during or after an animation move an AnimationClock on first.
 * The pace calculation is tested on its own, without a widget.
 */
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Dials/PelkoGoalRing.h"
#include "PelkoDesign/Dials/PelkoMiniDial.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QtMath>

using namespace Testing;
using namespace std::chrono_literals;

namespace {

const QColor hue = Qt::blue;
const QColor track = PelkoTokens::Palette::track.light;
const QColor highlight = PelkoTokens::Palette::highlight.light;

/// A point of a 200-point face, clockwise from 3 o'clock.
QPointF at(double degrees, double radius = 90)
{
    // Since y grows downwards, larger angles turn clockwise: at(180) is (10, 100) and at(270) is
    // (100, 10).
    return QPointF(100, 100) + radius * QPointF(qCos(qDegreesToRadians(degrees)), qSin(qDegreesToRadians(degrees)));
}

TEST(Dial, GrowsClockwiseInEitherDirectionWithItsMarkerReachingBeyondTheSquare)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Stage stage(new PelkoDial({.measure = {5, {0, 10}}, .hue = hue}), {200, 200});
        stage.setLayoutDirection(direction);
        // 5 of 10 fills the arc from 135 to 270 degrees, the same in both directions. 90 degrees
        // lies in the gap at the bottom.
        EXPECT_EQ(stage.colorAt(at(180)), hue);
        EXPECT_EQ(stage.colorAt(at(0)), track);
        EXPECT_EQ(stage.colorAt(at(90)), Qt::white);
        EXPECT_EQ(stage.colorAt(at(270, 68)), highlight);
        // A radius of 102 is outside the 200-point square, so the marker needs room beyond the
        // widget.
        EXPECT_EQ(stage.colorAt(at(270, 102)), highlight);
    }
}

TEST(Dial, IsASquareInTheMiddleWithItsContentInTheCentre)
{
    auto* const dial = new PelkoDial({.measure = {9, {0, 10}}, .hue = hue});
    auto* const reading = new PelkoReading({.value = u"9"_s});
    dial->setContent(reading);
    Stage stage(dial, {400, 200});
    // The square takes the middle 200 of 400 points and so starts at x 100; the plain point
    // checked next falls in the empty part beside it.
    EXPECT_EQ(stage.colorAt(at(180) + QPointF(100, 0)), hue);
    EXPECT_EQ(stage.colorAt(at(180)), Qt::white);

    reading->setValues({.value = u"9.25"_s});
    // The new size of the reading may arrive only with a later layout pass, so the position is
    // checked after the sizes agree. Two points of tolerance allow for centres rounded to whole
    // pixels.
    EXPECT_TRUE(eventually([&] { return reading->size() == reading->sizeHint(); }));
    EXPECT_LE((reading->geometry().center() - dial->rect().center()).manhattanLength(), 2);
}

TEST(Dial, MovesArcAndMarkerTogether)
{
    AnimationClock clock;
    auto* const dial = new PelkoDial({.hue = hue});
    Stage stage(dial, {200, 200});
    dial->setValues({.measure = {1, {0, 1}}, .hue = hue});
    clock.pass(0.1);
    // After 0.1 seconds the animation has covered 0.536 of its way to the full scale, which puts
    // the tip at about 279.7 degrees. Arc and marker must both be there.
    const double tip = 135 + 270 * 0.536;
    EXPECT_EQ(stage.colorAt(at(tip - 10)), hue);
    EXPECT_EQ(stage.colorAt(at(tip, 72)), highlight);
    EXPECT_EQ(stage.colorAt(at(tip + 15)), track);
}

TEST(Dial, DropsThePaceAtTheUpperBound)
{
    PelkoDial dial({.label = u"Waves"_s, .measure = {2, {0, 3}, u"m"_s}, .pace = 1});
    EXPECT_EQ(spokenLabel(dial), u"Waves"_s);
    EXPECT_EQ(spokenValue(dial), u"2 m, scale 0 to 3 m, even pace 1 m"_s);
    // The value has reached the upper bound, so the pace of 1 is no longer spoken.
    dial.setValues({.measure = {3, {0, 3}, u"m"_s}, .pace = 1});
    EXPECT_EQ(spokenValue(dial), u"3 m, scale 0 to 3 m"_s);
}

TEST(MiniDial, HasADotOrWhenTintedASeeThroughNotch)
{
    auto* const dial = new PelkoMiniDial({.value = 0.5, .hue = hue});
    Stage stage(dial, {200, 200});
    EXPECT_EQ(stage.colorAt(at(273)), highlight);
    EXPECT_EQ(stage.colorAt(at(270, 103)), highlight);

    PelkoEnvironment::set(&stage, [](PelkoEnvironment& environment) { environment.pelkoTinted = true; });
    // Makes the background yellow, which contains no blue, so that anything see-through can be
    // told apart. The notch shows pure yellow, and the 0.3 of blue measured beyond it comes from
    // the track alone.
    stage.setPalette(QPalette(Qt::yellow, Qt::yellow));
    EXPECT_EQ(stage.colorAt(at(273)), Qt::yellow);
    EXPECT_EQ(stage.colorAt(at(267)), hue);
    EXPECT_NEAR(stage.colorAt(at(279)).blueF(), 0.3, 0.01);
}

TEST(MiniDial, ShowsOnlyItsTrackWithoutAValue)
{
    auto* const dial = new PelkoMiniDial({.value = 12, .range = {10, 10}, .hue = hue});
    Stage stage(dial, {200, 200});
    // A range without length is widened by one, here to 10 to 11. The value is spoken as it is,
    // even beyond the range.
    EXPECT_EQ(spokenValue(*dial), u"12, scale 10 to 11"_s);

    dial->setValues({.value = notANumber});
    // Just past the start of the scale, where even the shortest arc would show.
    EXPECT_EQ(stage.colorAt(at(136)), track);
    EXPECT_EQ(spokenValue(*dial), u"not known"_s);
}

TEST(GoalRing, TradesDotAndNotchForACheckMarkAtTheGoal)
{
    AnimationClock clock;
    PelkoGoalRing::Values values{.measure = {5, {0, 6}}, .hue = hue, .pace = 3, .isNow = true};
    auto* const ring = new PelkoGoalRing(values);
    Stage stage(ring, {200, 200});
    const QPointF onCheck(93, 120);
    // The pace, 3 of 6, cuts a notch at 270 degrees. The value, 5 of 6, ends at 135 + 225 = 360
    // degrees, so its dot is found at at(0).
    EXPECT_EQ(stage.colorAt(at(270)), Qt::white);
    EXPECT_EQ(stage.colorAt(at(274)), hue);
    EXPECT_EQ(stage.colorAt(at(0)), highlight);
    EXPECT_EQ(stage.colorAt(onCheck), Qt::white);

    values.measure = {6, {0, 6}};
    ring->setValues(values);
    clock.settle();
    // At the goal the notch is closed, the arc runs to its end at 45 degrees without a dot, and
    // the check mark appears in the middle.
    EXPECT_EQ(stage.colorAt(at(270)), hue);
    EXPECT_EQ(stage.colorAt(at(45)), hue);
    EXPECT_EQ(stage.colorAt(onCheck), hue);
}

TEST(Pace, IsTheGoalsShareOfTheTimeGoneBy)
{
    const PelkoDate start;
    const struct {
        PelkoSeconds length;
        PelkoSeconds elapsed;
        double goal;
        // One of four hours is a quarter of the goal of 8, so 2. The elapsed time is held within
        // the span, which gives 0 before it and 8 after it. A span that is empty or negative, or a
        // goal that is zero or infinite, gives no value.
        std::optional<double> expected;
    } cases[] = {{4h, 1h, 8, 2},   {4h, -1h, 8, 0}, {4h, 9h, 8, 8},        {0h, 0h, 8, {}},
                 {-4h, 1h, 8, {}}, {4h, 1h, 0, {}}, {4h, 1h, infinity, {}}};
    for (const auto& [length, elapsed, goal, expected] : cases)
        EXPECT_EQ(PelkoPace::expected(start, start + length, start + elapsed, goal), expected);
}

} // namespace
