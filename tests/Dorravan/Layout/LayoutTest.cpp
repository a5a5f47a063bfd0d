/*
 * Checks the geometry of the floating parts around a selection, and the steps and ticks of a
 * ruler, against worked numbers. Each placement takes a size, what it belongs to and the screen,
 * and keeps 8 points from the screen's edges where it fits.
 */
#include "Dorravan/Layout/Placement.h"
#include "Dorravan/Layout/RulerScale.h"
#include "tests/support/Testing.h"

#include <cmath>

namespace Dorravan {
namespace {

using Fennimor::Point;
using Fennimor::Rect;

constexpr Rect screen(0, 0, 1440, 900);

TEST(Placement, TheStripGoesBelowElseAboveElseInside)
{
    // Below, the gap is 14: 500 + 14 = 514. The second case just fits, as 852 + 40 = 892 leaves
    // exactly 8. The third has no room below and goes 48 higher than its own height above the
    // selection: 500 - 48 - 40 = 412.
    const std::pair<Rect, Point> cases[] = {{{100, 100, 600, 400}, {200, 514}}, {{100, 100, 600, 738}, {200, 852}},
                                            {{100, 500, 600, 380}, {200, 412}}, {screen, {520, 838}},
                                            {{100, 0, 50, 10}, {8, 56}},        {{1400, 100, 40, 100}, {1032, 214}}};
    for (const auto& [selection, corner] : cases)
        EXPECT_EQ(Placement::strip({400, 40}, selection, screen), Rect(corner, {400, 40}));
    EXPECT_EQ(Placement::strip({2000, 2000}, screen, screen).origin, Point(8, 8));
}

TEST(Placement, TheReadingGoesRightElseLeftElseInside)
{
    // The gap is 10 on the right (700 + 10) but 44 on the left (1000 - 44 - 200 = 756). The last
    // case is pushed up to 900 - 120 - 8 = 772.
    const std::pair<Rect, Point> cases[] = {{{100, 100, 600, 400}, {710, 100}},
                                            {{1000, 100, 400, 300}, {756, 100}},
                                            {screen, {1222, 8}},
                                            {{100, 850, 600, 40}, {710, 772}}};
    for (const auto& [selection, corner] : cases)
        EXPECT_EQ(Placement::reading({200, 120}, selection, screen), Rect(corner, {200, 120}));
}

TEST(Placement, TheLoupeFlipsEachAxisByItself)
{
    EXPECT_EQ(Placement::loupe({176, 198}, {500, 300}, screen), Point(524, 322));
    EXPECT_EQ(Placement::loupe({176, 198}, {1400, 300}, screen), Point(1200, 322));
    EXPECT_EQ(Placement::loupe({176, 198}, {1400, 800}, screen), Point(1200, 580));
    // Neither side has room here, since 150 + 24 + 176 exceeds 300 and 150 - 24 - 176 is negative,
    // so both axes fall back to the margin.
    EXPECT_EQ(Placement::loupe({176, 198}, {150, 150}, {0, 0, 300, 300}), Point(8, 8));
}

TEST(Placement, APanelGoesAboveTheStripElseBelow)
{
    EXPECT_EQ(Placement::panel({260, 36}, {200, 514, 400, 40}, 400, screen), Rect(270, 470, 260, 36));
    // Above would be 10 - 8 - 36 = -34, so the panel goes below, at 10 + 40 + 8 = 58.
    EXPECT_EQ(Placement::panel({260, 36}, {200, 10, 400, 40}, 400, screen).origin, Point(270, 58));
    EXPECT_EQ(Placement::panel({2000, 2000}, {200, 10, 400, 40}, 400, screen).origin, Point(8, 8));
}

TEST(RulerScale, TakesTheSmallestStepThatDoesNotCrowd)
{
    // Steps run 1, 2, 5, 10 and so on, and ticks must be at least 8 apart: at 1.6 a step of 5
    // gives exactly 8, at 1 it would give 5, so 10 is taken. Zooms that no step satisfies get the
    // largest, 5000.
    const std::pair<double, int> cases[] = {{8, 1},       {4, 2},        {1.6, 5},      {1, 10},   {0.25, 50},
                                            {0.01, 1000}, {0.004, 2000}, {0.003, 5000}, {0, 5000}, {-9, 5000}};
    for (const auto& [zoom, step] : cases)
        EXPECT_EQ(RulerScale(zoom).step, step) << zoom;
}

TEST(RulerScale, RanksItsTicksThroughTheLength)
{
    std::string drawn;
    for (const RulerScale::Tick& tick : RulerScale(1).ticks(120.7)) {
        // One character is added per tick, so the length of the string so far is the tick's index.
        EXPECT_EQ(tick.value, 10 * std::ssize(drawn));
        drawn += ".:|"[int(tick.rank)];
    }
    EXPECT_EQ(drawn, "|....:....|..");
    EXPECT_EQ(RulerScale(2).ticks(4.9).size(), 1);
    for (const double length : {0.0, -3.0, std::nan(""), HUGE_VAL})
        EXPECT_TRUE(RulerScale(1).ticks(length).empty());
}

} // namespace
} // namespace Dorravan
