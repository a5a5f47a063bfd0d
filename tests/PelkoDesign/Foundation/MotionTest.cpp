/*
 * Drives the animated canvas, the success feedback, the springs and the reveal. Most tests set a
 * target or an environment, let a hand-moved clock pass some time, and then read what was drawn,
 * either as recorded fractions and opacities or as pixel colours. The small functions at the top
 * are changes handed to PelkoEnvironment::set. The clock has to exist before the animated widgets
 * start, so it is declared ahead of them.
 */
#include "PelkoDesign/Motion/PelkoAnimatedCanvas.h"
#include "PelkoDesign/Motion/PelkoDoneFeedback.h"
#include "PelkoDesign/Motion/PelkoReveal.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QSignalSpy>

using namespace Testing;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

namespace {

void reduceMotion(PelkoEnvironment& environment)
{
    environment.reduceMotion = true;
}

// Sets reduced motion as well, so the tests that use it show that dimming wins: the picture jumps
// instead of cross-fading.
void dim(PelkoEnvironment& environment)
{
    environment.reduceMotion = environment.luminanceReduced = true;
}

void redact(PelkoEnvironment& environment)
{
    environment.redacted = true;
}

// Filled with black so that every uncovered point stands out against the white stage. It has no
// parent, so the caller must hand it to an owner.
QWidget* blackWidget()
{
    auto* const widget = new QWidget;
    widget->setPalette(QPalette(Qt::black, Qt::black));
    widget->setAutoFillBackground(true);
    return widget;
}

class ValueMotion : public testing::Test {
protected:
    /// The fraction and the opacity of each picture that the canvas draws now.
    std::vector<std::pair<double, double>> pictures()
    {
        // Emptied first, so that the result holds one picture only. A cross-fade calls the painter
        // twice in that picture and gives two pairs.
        drawn.clear();
        stage.picture();
        return drawn;
    }

    AnimationClock clock;
    // Declared before the canvas and the stage, because the canvas writes here whenever it is
    // painted.
    std::vector<std::pair<double, double>> drawn;
    PelkoAnimatedCanvas* canvas = new PelkoAnimatedCanvas(
        0, [this](QPainter& painter, QSizeF, double fraction) { drawn.emplace_back(fraction, painter.opacity()); });
    Stage stage{canvas, {10, 10}};
};

TEST_F(ValueMotion, SpringsToItsTargetAndThenCostsNothing)
{
    EXPECT_FALSE(clock.isTicking());
    canvas->setFraction(1);
    clock.pass(0.1);
    EXPECT_THAT(pictures(), ElementsAre(Pair(DoubleNear(0.536, 0.001), 1)));
    EXPECT_TRUE(clock.isTicking());

    clock.pass(1);
    // The match is exact: the spring must end on its target and not merely near it, and the clock
    // must stop ticking once it has.
    EXPECT_THAT(pictures(), ElementsAre(Pair(1, 1)));
    EXPECT_FALSE(clock.isTicking());
}

TEST_F(ValueMotion, KeepsItsPlaceAndSpeedWhenItGetsANewTarget)
{
    canvas->setFraction(1);
    clock.pass(0.05);
    const double before = pictures().at(0).first;

    // A new target in mid-flight must not move the picture by itself. The speed is kept too, so 16
    // ms later the fraction is still rising although the target is now 0.
    canvas->setFraction(0);
    EXPECT_DOUBLE_EQ(pictures().at(0).first, before);
    clock.pass(0.016);
    EXPECT_GT(pictures().at(0).first, before);
    clock.settle();
    EXPECT_THAT(pictures(), ElementsAre(Pair(0, 1)));
}

TEST_F(ValueMotion, CrossFadesStillPicturesUnderReducedMotion)
{
    // No fraction between 0 and 0.8 is drawn. The old and the new picture share the opacity, half
    // each after 0.1 s, and after 0.2 s only the new one is left.
    PelkoEnvironment::set(&stage, reduceMotion);
    canvas->setFraction(0.8);
    clock.pass(0.1);
    EXPECT_THAT(pictures(), ElementsAre(Pair(0, DoubleNear(0.5, 0.01)), Pair(0.8, DoubleNear(0.5, 0.01))));
    clock.pass(0.1);
    EXPECT_THAT(pictures(), ElementsAre(Pair(0.8, 1)));
}

TEST_F(ValueMotion, JumpsWhenDimmedOrRedactedAndOnlyDrawsFractions)
{
    for (const auto change : {dim, redact}) {
        PelkoEnvironment::set(&stage, change);
        // Fractions outside 0 to 1 are clamped, and those that are not finite are drawn as 0.
        for (const auto& [given, shown] : {std::pair(0.5, 0.5), {1.2, 1}, {-0.3, 0}, {infinity, 0}, {notANumber, 0}}) {
            canvas->setFraction(given);
            EXPECT_THAT(pictures(), ElementsAre(Pair(shown, 1)));
            EXPECT_FALSE(clock.isTicking());
        }
    }
}

TEST_F(ValueMotion, RecoversFromAFractionThatIsNoNumber)
{
    // NaN survives all arithmetic, so if it were kept as a start or a speed, every later target
    // would be spoiled. Each new target arrives before any time has passed.
    for (const double fraction : {notANumber, 0.2, infinity, 0.7})
        canvas->setFraction(fraction);
    clock.settle();
    EXPECT_THAT(pictures(), ElementsAre(Pair(0.7, 1)));
}

TEST(Spring, OvershootsOnlyWhenItIsUnderdamped)
{
    // Starts one unit below the target at rest and samples every millisecond until the spring
    // reports no more state, which ends the loop. A result above 0 is the overshoot, so 0.0063
    // means that the quick spring passes its target by about 0.6 percent.
    const auto farthest = [](const PelkoAnimation& spring) {
        double offset = -1;
        for (double time = 0; const auto state = spring.stateAt(time, {-1, 0}); time += 0.001)
            offset = std::max(offset, state->offset);
        return offset;
    };
    EXPECT_LE(farthest(PelkoMotion::standard), 0);
    EXPECT_NEAR(farthest(PelkoMotion::quick), 0.0063, 0.0002);
}

TEST(Haptics, CelebrateOnlyAFreshSuccessThatTheUserSees)
{
    const struct {
        PelkoEnvironment::Change change;
        bool alreadyFelt;
        int haptics;
    } cases[] = {
        {{}, false, 1},     {reduceMotion, false, 1},
        {{}, true, 0},      {dim, false, 0},
        {redact, false, 0}, {[](PelkoEnvironment& environment) { environment.sceneActive = false; }, false, 0},
    };
    for (const auto& [change, alreadyFelt, haptics] : cases) {
        PelkoDoneFeedback feedback({}, [](QPainter&, const QRectF&, bool) {});
        PelkoEnvironment::set(&feedback, change);
        const QSignalSpy spy(&feedback, &PelkoComponent::successFeedback);
        // Only the change to done counts: the second true and the final false add nothing. The
        // environment is set first, because the feedback is decided when the values arrive.
        for (const bool done : {true, true, false})
            feedback.setValues({done, alreadyFelt});
        EXPECT_EQ(spy.size(), haptics);
    }
}

TEST(Reveal, WipesFromTheLeadingEdgeOnce)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        AnimationClock clock;
        auto* const reveal = new PelkoReveal({.seconds = 1}, blackWidget());
        reveal->setLayoutDirection(direction);
        Stage stage(reveal, {100, 10});
        // Both points are mirrored with the direction: near lies 5 points from the leading edge
        // and far 95 points, so after 0.4 of the wipe only near is uncovered.
        const QPointF near(direction == Qt::LeftToRight ? 5 : 95, 5);
        const QPointF far(100 - near.x(), 5);
        EXPECT_EQ(stage.colorAt(near), Qt::white);

        clock.pass(0.4);
        EXPECT_EQ(stage.colorAt(near), Qt::black);
        EXPECT_EQ(stage.colorAt(far), Qt::white);

        clock.pass(0.6);
        // Hiding and showing again must not restart a finished wipe, or far would be white.
        reveal->hide();
        reveal->show();
        EXPECT_EQ(stage.colorAt(far), Qt::black);
    }
}

TEST(Reveal, FadesUnderReducedMotionAndIsPlainWhenItMustNotMove)
{
    AnimationClock clock;
    // Reads a point near the trailing edge, which a wipe of 9 seconds cannot reach in 0.1 s.
    // Lightness 127 there is a fade halfway from white to black, whose pace does not depend on the
    // given seconds, and 0 means that the content is shown in full at once.
    const auto lightnessAfterATenth = [&](PelkoReveal::Values values, const PelkoEnvironment::Change& change) {
        auto* const reveal = new PelkoReveal(values, blackWidget());
        PelkoEnvironment::set(reveal, change);
        Stage stage(reveal, {100, 10});
        clock.pass(0.1);
        return stage.colorAt({95, 5}).lightness();
    };
    EXPECT_NEAR(lightnessAfterATenth({.seconds = 9}, reduceMotion), 127, 3);
    EXPECT_EQ(lightnessAfterATenth({.seconds = 9}, dim), 0);
    EXPECT_EQ(lightnessAfterATenth({.enabled = false}, {}), 0);
    EXPECT_EQ(lightnessAfterATenth({.seconds = 0}, {}), 0);
}

} // namespace
