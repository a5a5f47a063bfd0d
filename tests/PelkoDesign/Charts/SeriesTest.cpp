/*
 * Works out the results of the PelkoSeries functions by hand on short hourly series: sorting,
 * cutting into chains, splitting at a date, interpolating, and finding peaks, calm windows and
 * hour ticks. No widget is involved and the tests share no state. Dates are written as hours with
 * at(), while lengths of time are in seconds. Many cases sit exactly on a limit or use NaN and
 * infinity, so they fix which side of a limit counts.
 */
#include "tests/PelkoDesign/Support/ChartTesting.h"

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Point = PelkoSeries::Point;
using Points = PelkoSeries::Points;
using Sample = PelkoSeries::Sample;

namespace {

TEST(Series, SortsStablyAndDropsDatesThatAreNone)
{
    // The two readings at hour 1 must keep their order, 4 before 3. Dates that are NaN or infinite
    // are removed, as NaN has no place in any order.
    Points points{{at(2), 1}, {at(notANumber), 2}, {at(1), 4}, {at(infinity), 5}, {at(1), 3}};
    PelkoSeries::sortPointsByDate(points);
    EXPECT_THAT(points, ElementsAre(Point{at(1), 4}, Point{at(1), 3}, Point{at(2), 1}));
}

TEST(Series, CutsChainsAtMissingReadingsAndLongSteps)
{
    const Points points = hourly({1, 2, {}, 3, notANumber, 4, 5, infinity});
    // Missing, NaN and infinite readings all cut, which leaves 1 2, then 3, then 4 5.
    EXPECT_THAT(PelkoSeries::chains(points, 9 * hour), ElementsAre(SizeIs(2), SizeIs(1), SizeIs(2)));
    EXPECT_THAT(PelkoSeries::chains(points, hour), SizeIs(3));
    // A step as long as the limit still joins, but one second less separates all five readings. A
    // limit of NaN joins nothing either.
    EXPECT_THAT(PelkoSeries::chains(points, hour - 1), SizeIs(5));
    EXPECT_THAT(PelkoSeries::chains(points, notANumber), SizeIs(5));
}

TEST(Series, SplitsPastFromForecast)
{
    using enum PelkoSeries::Part;
    const Sample first{at(0), 10};
    const Sample between{at(0.25), 12.5};
    const Sample last{at(1), 20};
    // A split at 0.25 makes a sample of 12.5 that ends the past and starts the forecast, so the
    // two lines meet. A split on the first reading leaves a past of one sample, and one on the
    // last leaves no forecast.
    const std::pair<double, std::vector<PelkoSeries::Run>> cases[] = {
        {-1, {{forecast, {first, last}}}},
        {0, {{past, {first}}, {forecast, {first, last}}}},
        {0.25, {{past, {first, between}}, {forecast, {between, last}}}},
        {1, {{past, {first, last}}}},
        {2, {{past, {first, last}}}},
        {notANumber, {}},
    };
    for (const auto& [split, runs] : cases)
        EXPECT_EQ(PelkoSeries::runs(hourly({10, 20}), at(split), hour), runs) << split;
}

TEST(Series, HasAValueOnlyWhereThereIsALine)
{
    // Halfway between the last two values the result has to be 0, although their difference is too
    // large for a double, so it cannot be formed on the way.
    const Points points = hourly({10, 20, {}, -1e308, 1e308});
    const std::pair<double, std::optional<double>> cases[] = {{-0.1, {}}, {0, 10},  {0.25, 12.5},    {1, 20},
                                                              {1.5, {}},  {3.5, 0}, {notANumber, {}}};
    for (const auto& [hours, value] : cases)
        EXPECT_EQ(PelkoSeries::valueAt(at(hours), points, 3 * hour), value) << hours;
}

TEST(Series, CarriesTheLineToTheEndsOfTheWindow)
{
    EXPECT_THAT(PelkoSeries::windowPoints(hourly({0, 10, 20, 30}), {at(0.5), at(2)}, hour),
                ElementsAre(Point{at(0.5), 5}, Point{at(1), 10}, Point{at(2), 20}));
    // The window lies between two readings, so both of its ends are interpolated and no reading of
    // its own remains.
    EXPECT_THAT(PelkoSeries::windowPoints(hourly({0, 10}), {at(0.25), at(0.5)}, hour),
                ElementsAre(Point{at(0.25), 2.5}, Point{at(0.5), 5}));
}

TEST(Series, FindsOnePeakForEachStretchAboveTheScale)
{
    // A value equal to the scale, the 3, ends a stretch, and so does the infinite reading. Of two
    // equal peaks the first one counts.
    EXPECT_THAT(PelkoSeries::peaksAbove(hourly({4, 6, 6, 3, 5, infinity, 4}), 3),
                ElementsAre(Point{at(1), 6}, Point{at(4), 5}, Point{at(6), 4}));
}

TEST(Series, FindsTheCalmestWindow)
{
    // Windows are judged by their highest reading, and the earlier wins a tie. In the sixth row
    // hours 6 to 7 hold 5 and 0, yet hours 0 to 1 win, and the calm after hour 7 is out of bounds.
    // A difference of 1e-10 counts as a tie, a window may not cross a missing reading, and one
    // longer than the series gives none.
    const struct {
        Points points;
        double window;
        std::optional<PelkoDateRange> calmest;
    } cases[] = {
        {hourly({5, 3, 4, 9, 1}), 2 * hour, {{at(0), at(2)}}},
        {hourly({9, 8, 3, 4, 2, 7}), 2 * hour + 1, {{at(2), at(4)}}},
        {hourly({1, 1, {}, 6, 5, 6}), 2 * hour, {{at(3), at(5)}}},
        {hourly({4 + 1e-10, 0, 4}), hour, {{at(0), at(1)}}},
        {hourly({5, 3, 4}), 0, {{at(1), at(1)}}},
        {hourly({5, 5, 5, 5, 5, 5, 5, 0, 0}), hour, {{at(0), at(1)}}},
        {hourly({5, 3}), 2 * hour, {}},
        {hourly({5, 3}), notANumber, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PelkoSeries::calmestWindow(row.points, at(0), at(7), row.window, 3 * hour), row.calmest)
            << &row - cases;
}

TEST(Series, TicksWholeHoursOfTheCalendar)
{
    EXPECT_THAT(PelkoSeries::hourTicks(at(10.3), at(23.2), 6, {}), ElementsAre(at(12), at(18)));
    // A step of 0 is treated as one hour, and both ends of the window can have a tick.
    EXPECT_THAT(PelkoSeries::hourTicks(at(12), at(14), 0, {}), ElementsAre(at(12), at(13), at(14)));
    // Kolkata is five and a half hours ahead of UTC, so its 06:00 and 12:00 fall on half hours
    // here.
    EXPECT_THAT(PelkoSeries::hourTicks(at(0), at(7), 6, {.timeZone = u"Asia/Kolkata"_s}),
                ElementsAre(at(0.5), at(6.5)));

    const PelkoCalendar berlin{.timeZone = u"Europe/Berlin"_s};
    // The clocks go back that night and 02:30 comes twice; this is the second time. The next tick
    // is 03:00, half an hour later.
    const PelkoDate inRepeatedHour = dateOf("2026-10-25T02:30:00+01:00");
    const PelkoDate three = dateOf("2026-10-25T03:00:00+01:00");
    EXPECT_THAT(PelkoSeries::hourTicks(inRepeatedHour, three, 1, berlin), ElementsAre(three));
}

TEST(Series, HasNoTicksForAnEndlessWindow)
{
    constexpr double year = 365.25 * 24;
    // Ten years are 3652.5 days, which gives 3653 daily ticks with the one at the start. Eleven
    // years already give none.
    EXPECT_THAT(PelkoSeries::hourTicks(at(0), at(10 * year), 24, {}), SizeIs(3653));
    const std::pair<double, double> cases[] = {{0, 11 * year},  {0, infinity},   {-infinity, 0},
                                               {0, notANumber}, {notANumber, 0}, {1e30, 1e30}};
    for (const auto& [from, to] : cases)
        EXPECT_THAT(PelkoSeries::hourTicks(at(from), at(to), 6, {}), IsEmpty()) << from << " to " << to;
}

} // namespace
