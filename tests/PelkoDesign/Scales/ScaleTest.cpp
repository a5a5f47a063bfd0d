/*
 * Tests the scale and the tape on two levels. Ticks, marks and dragged values are calculated
 * directly from numbers, while whole controls on a stage get mouse events and accessibility
 * actions and are judged by their reports, signals and pixel colours. Owned closes the loop for
 * the interactive tests by putting each reported value back into the control, as a real owner
 * would. On a stage 200 points wide, a range of 0 to 100 gives 2 points for each unit, which
 * explains most of the coordinates.
 */
#include "PelkoDesign/Scales/PelkoScale.h"
#include "PelkoDesign/Scales/PelkoTape.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QSignalSpy>

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

const QColor highlight = PelkoTokens::Palette::highlight.light;
const PelkoMeasure forty(40, {0, 100});

/// A control 200 points wide, whose owner passes every reported value back in.
template <typename Control>
struct Owned {
    // The control is first built without the callback and gets it through setValues, once the
    // members that the callback uses exist. The callback holds this, so an Owned must stay where
    // it was built.
    explicit Owned(typename Control::Values values)
        : control(new Control(values))
        , stage(control, {200, 60})
    {
        values.onDrag = [this](double value, bool ended) {
            reports.emplace_back(value, ended);
            auto next = control->values();
            // Only the range is carried over, so a unit or a number of digits in the first measure
            // is lost after the first report.
            next.measure = {value, next.measure.range()};
            control->setValues(next);
        };
        control->setValues(values);
    }

    // Presses in the middle of the width. The distances of the later moves count from this point
    // and not from the move before.
    void press(int y = 20) { QTest::mousePress(control, Qt::LeftButton, {}, {100, y}); }
    void moveBy(int distance) { QTest::mouseMove(control, {100 + distance, 20}); }
    void releaseAt(int distance) { QTest::mouseRelease(control, Qt::LeftButton, {}, {100 + distance, 20}); }

    // Outlives the control, which may still report a drag as it closes.
    std::vector<std::pair<double, bool>> reports;
    // Declared before the stage, which is built from it.
    Control* control;
    Stage stage;
};

// Only for widgets whose accessible interface offers actions.
QAccessibleActionInterface& actionsOf(QWidget& widget)
{
    return *QAccessible::queryAccessibleInterface(&widget)->actionInterface();
}

TEST(Scale, ChoosesItsTicks)
{
    // The width of 100 falls into majors of 10 with five parts each unless a usable step is given.
    // 0.4 would be too dense, 101 is wider than the range, and 0, negative and non-finite steps
    // are no steps, so all of them fall back. A step of 30 gives majors at 0, 30, 60 and 90 and
    // one more at the end, which is always marked. With a step of 1 there is no room for minors.
    const struct {
        std::optional<double> major;
        std::optional<double> minor;
        int majors;
        int minors;
        double second;
    } cases[] = {
        {{}, {}, 11, 40, 0.02},
        {10, {}, 11, 40, 0.02},
        {0.4, {}, 11, 40, 0.02},
        {0.4, 5, 11, 10, 0.05},
        {100, {}, 2, 4, 0.2},
        {25, 25, 5, 0, 0.25},
        {30, {}, 5, 13, 0.06},
        {1, {}, 101, 0, 0.01},
        {0, -1, 11, 40, 0.02},
        {101, {}, 11, 40, 0.02},
        {notANumber, infinity, 11, 40, 0.02},
    };
    for (const auto& row : cases) {
        // The distance from the start of the table is the row's index, which names the failing
        // row.
        SCOPED_TRACE(&row - cases);
        const auto ticks = PelkoScaleModel::ticks(row.major, row.minor, 50, 150);
        EXPECT_EQ(std::ranges::count(ticks, true, &PelkoScale::Tick::isMajor), row.majors);
        EXPECT_EQ(std::ranges::count(ticks, false, &PelkoScale::Tick::isMajor), row.minors);
        EXPECT_DOUBLE_EQ(ticks[1].fraction(), row.second);
        EXPECT_EQ(ticks.back().fraction(), 1);
    }
}

TEST(Scale, ClampsThenSnapsThenLimits)
{
    // The drag starts at 40, and 50 points of 200 are 25 units, hence 65. 44.8 points give 62.4,
    // which snaps to 60, and 45 give 62.5, which snaps up to 65. The limits come last, so -900
    // ends on 3 although that is no multiple of 5. A snap that is negative, not finite or too tiny
    // to divide by is ignored, and so are limits of NaN.
    const struct {
        double translation;
        std::optional<double> snap;
        std::optional<PelkoRange> limits;
        double value;
    } cases[] = {
        {50, {}, {}, 65},
        {900, {}, {}, 100},
        {44.8, 5, {}, 60},
        {45, 5, {}, 65},
        {-900, 5, PelkoRange{3, 97}, 3},
        {900, 30, {}, 90},
        {50, -5, {}, 65},
        {50, infinity, {}, 65},
        {50, notANumber, {}, 65},
        {50, 1e-320, {}, 65},
        {50, {}, PelkoRange{notANumber, notANumber}, 65},
    };
    for (const auto& row : cases) {
        const PelkoScaleModel scale{.measure = forty, .limits = row.limits, .snap = row.snap};
        EXPECT_DOUBLE_EQ(scale.draggedValue({40, row.translation, 200}), row.value) << &row - cases;
    }
    // Without a width there is nothing to divide by, so the start value stays. In the next line
    // the width of the range overflows to infinity, and 0 times infinity would give NaN.
    EXPECT_EQ(PelkoScaleModel{.measure = forty}.draggedValue({40, 50, 0}), 40);
    EXPECT_EQ((PelkoScaleModel{.measure = {0, {-1e308, 1e308}}}.draggedValue({0, 0, 200})), 0);
}

TEST(Scale, ShadesOnlyARealOverrun)
{
    // The point read below lies at 25 on the scale. Shading from 10 covers it and shading from 50
    // does not reach it. Negative infinity shades from the start, while positive infinity and NaN
    // shade nothing.
    const std::pair<double, bool> cases[] = {{10, true},   {-infinity, true}, {50, false},
                                             {100, false}, {infinity, false}, {notANumber, false}};
    for (const auto& [from, isShaded] : cases) {
        Stage stage(new PelkoScale({.measure = forty, .overrunFrom = from}), {200, 40});
        EXPECT_EQ(stage.colorAt({50, 17}) != Qt::white, isShaded) << from;
    }
}

TEST(Scale, MarksAValueBeyondItsEnd)
{
    EXPECT_EQ((PelkoScaleModel{.measure = {101, {0, 100}}, .endLabel = u"full"_s}.endText()), u"≫ full"_s);
    EXPECT_EQ((PelkoScaleModel{.measure = {100, {0, 100}}, .endLabel = u"full"_s}.endText()), u"full"_s);

    Stage stage(new PelkoScale({.measure = {101, {0, 100}}}), {200, 40});
    // The mark sits at the trailing end, so it moves to the left edge when the layout is mirrored.
    EXPECT_EQ(stage.colorAt({195, 21}), highlight);
    stage.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(stage.colorAt({5, 21}), highlight);
}

TEST(Scale, MeasuresADragFromItsStartAndFollowsItAtOnce)
{
    // Never moved on, so the highlight at x = 130, the place of 65, can only be there if a drag is
    // followed without gliding.
    const AnimationClock clock;
    Owned<PelkoScale> scale({.measure = forty, .majorStep = 10});
    const QSignalSpy haptics(scale.control, &PelkoScale::selectionFeedback);

    scale.press();
    // One point is too short to count as a drag. Once it does count, the whole way from the press
    // is used: 10 points are 5 units and give 45, not less. The release repeats the last value,
    // marked as ended.
    for (const int distance : {1, 10, 14, 50})
        scale.moveBy(distance);
    EXPECT_EQ(scale.stage.colorAt({130, 42}), highlight);
    scale.releaseAt(50);
    EXPECT_THAT(scale.reports, ElementsAre(Pair(45, false), Pair(47, false), Pair(65, false), Pair(65, true)));
    EXPECT_EQ(haptics.size(), 2);

    scale.stage.setLayoutDirection(Qt::RightToLeft);
    scale.press();
    // Mirrored, a move to the right lowers the value: 65 - 25 = 40.
    scale.moveBy(50);
    EXPECT_THAT(scale.reports.back(), Pair(40, false));
}

TEST(Scale, GlidesWithItsBandButShowsANewBandAtOnce)
{
    AnimationClock clock;
    auto* const scale = new PelkoScale({.measure = forty});
    Stage stage(scale, {200, 40});

    // The scale had no band before, so this one appears at once. The next one only changes the
    // band, so it grows together with the value: x = 150 is 75 on the scale, inside the new band
    // but not yet reached after 0.02 s.
    scale->setValues({.measure = {50, {0, 100}}, .band = PelkoRange{0, 30}});
    EXPECT_NE(stage.colorAt({50, 17}), Qt::white);
    scale->setValues({.measure = {90, {0, 100}}, .band = PelkoRange{0, 80}});
    clock.pass(0.02);
    EXPECT_EQ(stage.colorAt({150, 17}), Qt::white);
    EXPECT_NE(stage.colorAt({180, 21}), highlight);
    clock.settle();
    EXPECT_NE(stage.colorAt({150, 17}), Qt::white);
    EXPECT_EQ(stage.colorAt({180, 21}), highlight);
}

TEST(Scale, IsNotDraggedByItsTexts)
{
    Owned<PelkoScale> scale({.measure = forty});
    // This height is among the texts below the bar, where a press must not start a drag.
    scale.press(52);
    scale.moveBy(50);
    scale.releaseAt(50);
    EXPECT_THAT(scale.reports, IsEmpty());
}

TEST(Scale, IsSteppedByAssistiveTechnologies)
{
    Owned<PelkoScale> scale({.label = u"Heat"_s, .measure = forty, .limits = PelkoRange{38, 97}, .snap = 5});
    // Each action moves by the snap and reports a finished change. From 40 the steps lead to 45,
    // back to 40, and then to 35, which the lower limit raises to 38.
    for (const QString& action : {u"Increase"_s, u"Decrease"_s, u"Decrease"_s})
        actionsOf(*scale.control).doAction(action);
    EXPECT_THAT(scale.reports, ElementsAre(Pair(45, true), Pair(40, true), Pair(38, true)));
    EXPECT_EQ(spokenLabel(*scale.control), u"Heat"_s);
    EXPECT_EQ(spokenValue(*scale.control), u"38, scale 0 to 100"_s);
    // A snap that cannot be used gives way to a step of 2 on this range.
    EXPECT_EQ((PelkoScaleModel{.measure = forty, .snap = infinity}.adjustStep()), 2);

    PelkoScale display({.measure = forty});
    // Without a drag callback the scale only displays, so it offers no actions.
    EXPECT_TRUE(actionsOf(display).actionNames().isEmpty());
}

template <typename Control>
class Draggable : public testing::Test {};
using Controls = testing::Types<PelkoScale, PelkoTape>;
// The empty last argument fills the macro's optional part, as strict compilers warn when it is
// left out.
TYPED_TEST_SUITE(Draggable, Controls, );

TYPED_TEST(Draggable, EndsAnInterruptedDragExactlyOnce)
{
    // Three ways to lose a drag: the mouse grab goes, the control is hidden, or new values arrive
    // without a callback. In the last case the end must still reach the callback that saw the drag
    // begin.
    const std::function<void(TypeParam&)> interruptions[] = {
        [](TypeParam& control) {
            QEvent lost(QEvent::UngrabMouse);
            QCoreApplication::sendEvent(&control, &lost);
        },
        [](TypeParam& control) { control.hide(); },
        [](TypeParam& control) { control.setValues({.measure = forty}); },
    };
    for (const auto& interrupt : interruptions) {
        Owned<TypeParam> owned({.measure = forty});
        owned.press();
        owned.moveBy(50);
        interrupt(*owned.control);
        // The drag is over by now, so neither this move nor the release may add a report.
        owned.moveBy(60);
        owned.releaseAt(60);
        EXPECT_THAT(owned.reports, ElementsAre(Pair(65, false), Pair(65, true))) << &interrupt - interruptions;
    }
}

TEST(Tape, ThinsItsMarks)
{
    // One hundred marks are too dense, so every third one stays, from 3 to 99. Marks on the very
    // ends of the range and NaN are left out.
    std::vector<double> marks{0, 101, notANumber};
    for (int mark = 1; mark <= 100; ++mark)
        marks.push_back(mark);
    const auto visible = PelkoTape::visibleMarks(marks, {0, 101});
    ASSERT_EQ(visible.size(), 33U);
    EXPECT_EQ(visible.front(), 3);
    EXPECT_EQ(visible.back(), 99);
    // Counts the marks up to and including the value, here -5, 0 and 3. Negative infinity is not
    // counted although it is smaller.
    EXPECT_EQ(PelkoTape::crossedMarks({-5, 0, 3, 4, -infinity, notANumber}, 3), 3);
}

TEST(Tape, ReportsDragsMarksAndSteps)
{
    std::vector<int> steps;
    // Ten units on 200 points make 20 points a unit, so the moves give 6 and 7 and the release
    // gives 8 without a move before it. The moves pass the marks at 5.5 and 6.5 with one haptic
    // each, and the release adds none for 7.5.
    Owned<PelkoTape> tape(
        {.spoken = u"half"_s, .measure = {5, {0, 10}}, .marks = {5.5, 6.5, 7.5}, .onStep = [&](int step) {
             steps.push_back(step);
         }});
    const QSignalSpy haptics(tape.control, &PelkoTape::selectionFeedback);

    tape.press();
    for (const int distance : {5, 20, 40})
        tape.moveBy(distance);
    tape.releaseAt(60);
    EXPECT_THAT(tape.reports, ElementsAre(Pair(6, false), Pair(7, false), Pair(8, true)));
    EXPECT_EQ(haptics.size(), 2);

    // With a step callback the action reports a direction, and the owner decides what a step
    // means.
    actionsOf(*tape.control).doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_THAT(steps, ElementsAre(-1));
    EXPECT_EQ(spokenValue(*tape.control), u"half"_s);
}

TEST(Tape, AnimatesOnlyWithItsStep)
{
    AnimationClock clock;
    const auto at = [](double value, double step) {
        return PelkoTape::Values{.measure = {value, {0, 100}}, .hue = QColor(Qt::red), .step = step};
    };
    auto* const tape = new PelkoTape(at(10, 1));
    Stage stage(tape, {200, 22});

    // The step is the same as before, so the fill jumps. When the step changes with the value, as
    // in the next call, the fill glides. The points read lie just inside the new fill: x = 90 is
    // 45 and x = 170 is 85.
    tape->setValues(at(50, 1));
    EXPECT_EQ(stage.colorAt({90, 11}), Qt::red);
    tape->setValues(at(90, 2));
    clock.pass(0.02);
    EXPECT_NE(stage.colorAt({170, 11}), Qt::red);
    clock.settle();
    EXPECT_EQ(stage.colorAt({170, 11}), Qt::red);

    PelkoTape::Values unstepped = at(10, 0);
    // The helper always gives a step, so it is taken away here. Losing the step jumps, while
    // getting one again glides.
    unstepped.step.reset();
    tape->setValues(unstepped);
    EXPECT_NE(stage.colorAt({30, 11}), Qt::red);
    tape->setValues(at(50, 3));
    clock.pass(0.02);
    EXPECT_NE(stage.colorAt({90, 11}), Qt::red);
    clock.settle();
    EXPECT_EQ(stage.colorAt({90, 11}), Qt::red);
}

} // namespace
