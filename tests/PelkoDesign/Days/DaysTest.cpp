/*
 * Checks how a list of days becomes blocks on a scale from 0 to 1, and how a dial, a ruler, an
 * animation and a week row show days. day() and daysOf() build the input for most tests. The block
 * rules are tested on plain values first; the views are then judged by pixels, size hints and
 * spoken text. The motion tests also need an AnimationClock, which they move on by hand between a
 * change and its checks.
 */
#include "PelkoDesign/Days/PelkoDayDial.h"
#include "PelkoDesign/Days/PelkoDayRuler.h"
#include "PelkoDesign/Days/PelkoWeekHeader.h"
#include "PelkoDesign/Days/PelkoWeekRow.h"
#include "PelkoDesign/Dials/PelkoMiniDial.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

const QColor hue = Qt::blue;
const QColor track = PelkoTokens::Palette::track.light;
const QColor highlight = PelkoTokens::Palette::highlight.light;

PelkoDate day(int index)
{
    return dateOf("2026-06-01T00:00:00Z") + index * 24h;
}

// Gives each value its own day, in order from day(first). An empty value still uses up its day, so
// the values after it keep their dates.
std::vector<PelkoDay> daysOf(const std::vector<std::optional<double>>& values, int first = 0)
{
    std::vector<PelkoDay> days;
    days.reserve(values.size());
    for (const auto value : values)
        days.push_back({day(first++), value});
    return days;
}

TEST(DayBlocks, DropTheOverflowFromTheOldestDays)
{
    // Blocks are shares of the goal. In the first row the total is 12, two over the goal of 10, so
    // day 0 shrinks from 4 to 2 and covers 0 to 0.2; days 2 and 3 follow up to 1. The flag marks
    // the first day of the list and does not pass to another day when that one drops out, as with
    // {1, 12}.
    const struct {
        std::vector<std::optional<double>> values;
        // A negative value gets no block but does lower the total: {-5, 10} fills the scale and
        // still misses a goal of 10. A total short by only 1e-9 meets it. Where the goal is 0,
        // infinite or not a number there are no blocks.
        double goal;
        std::vector<PelkoDayBlocks::Block> blocks;
        bool meetsGoal;
        bool showsNow;
    } cases[] = {
        {{4, {}, 3, 5}, 10, {{day(0), 0, 0.2, true}, {day(2), 0.2, 0.5}, {day(3), 0.5, 1}}, true, false},
        {{2, 3}, 10, {{day(0), 0, 0.2, true}, {day(1), 0.2, 0.5}}, false, true},
        {{1e30, 1}, 10, {{day(0), 0, 0.9, true}, {day(1), 0.9, 1}}, true, false},
        {{1, 12}, 10, {{day(1), 0, 1}}, true, false},
        {{-5, 10}, 10, {{day(1), 0, 1}}, false, true},
        {{5, infinity, 0}, 10, {{day(0), 0, 0.5, true}}, false, false},
        {{10 - 1e-9}, 10, {{day(0), 0, (10 - 1e-9) / 10, true}}, true, false},
        {{}, 10, {}, false, false},
        {{2}, 0, {}, false, true},
        {{2}, infinity, {}, false, true},
        {{2}, notANumber, {}, false, true},
    };
    for (int row = 0; const auto& [values, goal, blocks, meetsGoal, showsNow] : cases) {
        // Puts the row's number, counted from 0, into the message of a failure.
        SCOPED_TRACE(row++);
        EXPECT_EQ(PelkoDayBlocks::blocks(daysOf(values), goal), blocks);
        EXPECT_EQ(PelkoDayBlocks::meetsGoal(daysOf(values), goal), meetsGoal);
        EXPECT_EQ(PelkoDayBlocks::showsNow(daysOf(values), goal), showsNow);
    }
}

TEST(DayViews, SpeakTheirTotalOrTheCallersText)
{
    // The total is rounded for speech: -5 + 10.26 is 5.26 and is spoken as 5.3. A sum that
    // overflows is spoken as 0, and a goal that is not finite gives a scale from 0 to 1. The
    // caller's own text replaces all of it.
    const std::pair<PelkoDayValues, QString> cases[] = {
        {{.days = daysOf({-5, 10.26}), .goal = 10}, u"5.3, scale 0 to 10"_s},
        {{.goal = 1e-12}, u"0, scale 0 to 0"_s},
        {{.days = daysOf({1e308, 1e308}), .goal = infinity}, u"0, scale 0 to 1"_s},
        {{.goal = notANumber}, u"0, scale 0 to 1"_s},
        {{.spoken = u"Halfway"_s}, u"Halfway"_s},
    };
    for (const auto& [values, spoken] : cases) {
        PelkoDayDial dial(values);
        PelkoDayRuler ruler(values);
        EXPECT_EQ(spokenValue(dial), spoken);
        EXPECT_EQ(spokenValue(ruler), spoken);
    }
}

TEST(DayDial, PartsItsArcsAndMarksTheEnd)
{
    Stage stage(new PelkoDayDial({.days = daysOf({1, 2}), .goal = 6, .hue = hue}), {200, 200});
    // Day 0 is 1/6 of the goal and ends at 9 o'clock; the total, 3/6, ends at the top. The hue has
    // no red, so the red left here is the track showing through the oldest day's 42 percent
    // opacity. The track shows again in the gap just before day 1 starts.
    EXPECT_NEAR(stage.colorAt({12, 120}).redF(), 0.58 * track.redF(), 0.01);
    EXPECT_EQ(stage.colorAt({10, 101}), track);
    EXPECT_EQ(stage.colorAt({10, 99}), hue);
    EXPECT_EQ(stage.colorAt({100, -2}), highlight);
}

TEST(DayRuler, DrawsBarsAndACaretAndShrinksAtTheGoal)
{
    auto* const ruler = new PelkoDayRuler({.days = daysOf({2, 3}), .goal = 10, .hue = hue});
    Stage stage(ruler, {200, 18});
    // The goal of 10 spans 200 points, so day 0 ends at x 40, after a small gap, and the total of
    // 5 ends at x 100, where the caret stands below the bar.
    EXPECT_NEAR(stage.colorAt({37, 4}).redF(), 0.58 * track.redF(), 0.01);
    EXPECT_EQ(stage.colorAt({38, 4}), track);
    EXPECT_EQ(stage.colorAt({41, 4}), hue);
    EXPECT_EQ(stage.colorAt({100, 4}), track);
    EXPECT_EQ(stage.colorAt({100, 15}), highlight);
    EXPECT_EQ(ruler->sizeHint().height(), 18);

    ruler->setValues({.days = daysOf({2, 8}), .goal = 10});
    // At the goal there is no caret, and the ruler gives up the 8 points it needed.
    EXPECT_EQ(ruler->sizeHint().height(), 10);
}

TEST(DayMotion, MovesTheDaysThatStayAndFadesTheOthers)
{
    AnimationClock clock;
    auto* const owner = new PelkoDayRuler({});
    Stage stage(owner, {200, 18});
    PelkoDayMotion motion(owner);
    motion.moveTo(daysOf({2, 3}), 10);
    clock.settle();

    // The share of the way that the animation has covered after 0.1 seconds.
    const double arrived = 0.536;
    // Asking twice for the same target must leave a single motion from the old days to the new
    // ones.
    for (int repeat = 0; repeat < 2; ++repeat)
        motion.moveTo(daysOf({3, 4}, 1), 10);
    clock.pass(0.1);
    ASSERT_EQ(motion.blocks().size(), 3);
    // Day 0 fades out from 0.42, the opacity of an oldest day. Day 1 is in both lists and slides
    // from 0.2 to 0. Day 2 is new and fades in at its final place, 0.3.
    EXPECT_NEAR(motion.blocks()[0].opacity, 0.42 * (1 - arrived), 0.001);
    EXPECT_NEAR(motion.blocks()[1].start, 0.2 * (1 - arrived), 0.001);
    EXPECT_NEAR(motion.blocks()[2].opacity, arrived, 0.001);
    EXPECT_EQ(motion.blocks()[2].start, 0.3);
    clock.settle();
    EXPECT_EQ(motion.blocks().size(), 2);

    // With reduced motion nothing slides: the old mark at 0.7 and the new one at 0.9 exist side by
    // side while the change runs.
    PelkoEnvironment::set(owner, [](PelkoEnvironment& environment) { environment.reduceMotion = true; });
    motion.moveTo(daysOf({3, 6}, 1), 10);
    clock.pass(0.1);
    ASSERT_EQ(motion.nowMarks().size(), 2);
    EXPECT_DOUBLE_EQ(motion.nowMarks()[0].end, 0.7);
    EXPECT_DOUBLE_EQ(motion.nowMarks()[1].end, 0.9);
}

TEST(Week, CountsDaysAndNotHoursAcrossDaylightSaving)
{
    const PelkoCalendar berlin{.timeZone = u"Europe/Berlin"_s};
    const PelkoDate today = dateOf("2026-03-30T15:00:00+02:00");
    // The clocks go forward on 29 March, which has only 23 hours. Going back 24 hours from
    // midnight on the 30th would give 23:00 on the 28th, not the start of the 29th.
    EXPECT_THAT(PelkoWeek::days(today, 3, berlin),
                ElementsAre(dateOf("2026-03-28T00:00:00+01:00"), dateOf("2026-03-29T00:00:00+01:00"),
                            dateOf("2026-03-30T00:00:00+02:00")));
    // A count below one still gives one day.
    EXPECT_EQ(PelkoWeek::days(today, -4, berlin).size(), 1);
    EXPECT_EQ(PelkoWeek::spokenDay(today, {u"de_DE"_s}), u"Montag, 30. März"_s);

    // The second of these days starts at 01:00; those before it still start at midnight.
    const PelkoCalendar santiago{.timeZone = u"America/Santiago"_s};
    EXPECT_EQ(PelkoWeek::days(dateOf("2019-09-08T12:00:00-03:00"), 2, santiago).at(0),
              dateOf("2019-09-07T00:00:00-04:00"));
}

TEST(WeekRow, HasEqualCellsThatSpeakAsOneAndSelectsToday)
{
    const PelkoWeekValues week{{day(0), day(1), day(2)}, day(1) + 23h};
    auto* const row = new PelkoWeekRow(week, [](int position, PelkoDate) {
        auto* const dial = new PelkoMiniDial({.label = u"Day %1"_s.arg(position)});
        dial->setFixedSize(20 + 10 * position, 20);
        return dial;
    });
    Stage stage(row, {300, 28});
    // Looks the cell up anew on each call, because setValues() can replace or remove cells.
    const auto cell = [row](int index) { return QAccessible::queryAccessibleInterface(row)->child(index); };
    const auto selection = [&] {
        return std::array{+cell(0)->state().selected, +cell(1)->state().selected, +cell(2)->state().selected};
    };

    // Each cell is 100 points wide, whatever its dial needs. The third dial is 40 wide and centred
    // in 200 to 300, so its middle is at x 250; 28 - 20 leaves 4 points above it.
    EXPECT_EQ(row->cellAt(2)->mapTo(row, QPoint(20, 0)), QPoint(250, 4));
    EXPECT_EQ(cell(1)->text(QAccessible::Name), u"Day 1, not known"_s);
    EXPECT_EQ(cell(1)->childCount(), 0);
    EXPECT_THAT(selection(), ElementsAre(0, 1, 0));
    // This point lies in the second cell but left of its dial, so it shows just the background of
    // the selection.
    EXPECT_NE(stage.colorAt({105, 14}), Qt::white);

    // Today is 23:00 UTC on day 1, which is 08:00 on the next day in Tokyo, so the selection moves
    // on by one cell.
    PelkoEnvironment::set(&stage,
                          [](PelkoEnvironment& environment) { environment.calendar.timeZone = u"Asia/Tokyo"_s; });
    EXPECT_THAT(selection(), ElementsAre(0, 0, 1));
    EXPECT_EQ(stage.colorAt({105, 14}), Qt::white);

    // A QPointer turns null when its widget is deleted. The cell whose day stays the same must
    // keep its widget; the one whose day changes must get a new one.
    const QPointer<QWidget> kept = row->cellAt(1);
    const QPointer<QWidget> replaced = row->cellAt(0);
    row->setValues({{day(7), day(1)}, day(1)});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(cell(0)->text(QAccessible::Name), u"Day 0, not known"_s);
    EXPECT_EQ(cell(2), nullptr);
}

TEST(WeekHeader, IsHiddenFromAssistiveTechnologies)
{
    auto* const header = new PelkoWeekHeader({{day(0)}, day(0)});
    const Stage stage(header, {100, 30});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(header)->state().invisible);
}

} // namespace
