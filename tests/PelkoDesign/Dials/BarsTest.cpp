/*
 * Checks the segment bar and the runway, first their static calculations on plain numbers and then
 * the widgets by pixels. Segment kinds are written as one letter each, so that a whole bar can be
 * compared as a short string. Widget tests mirror the layout and expect the same picture from the
 * other side. Where a runway's value changes, the clock must settle before pixels are read.
 */
#include "PelkoDesign/Dials/PelkoRunway.h"
#include "PelkoDesign/Dials/PelkoSegmentBar.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;
using namespace std::chrono_literals;

namespace {

const QColor hue = Qt::blue;
const QColor track = PelkoTokens::Palette::track.light;
const QColor highlight = PelkoTokens::Palette::highlight.light;

TEST(SegmentBar, FillsWholeSegments)
{
    // c: cycle, o: overrun, n: now, dot: track.
    const struct {
        // A count of -3 still gives two segments.
        int count;
        // The limit is held between 1 and one less than the count: with four segments, 0 acts as 1
        // and 9 as 3.
        std::optional<int> limit;
        // The mark takes the place of the last filled segment, so an empty bar has none.
        bool marksNow;
        // Without a limit the fraction is rounded to whole segments: 0.625 of 4 is 2.5 and fills
        // three, 0.1 of 4 fills none. With a limit a segment counts once it has begun, and at
        // least one is filled: 0.51 of 4 is 2.04 and fills three. 0.1 * 3 is slightly more than
        // 0.3 as a double, yet must not begin a fourth segment of ten.
        double fraction;
        std::string kinds;
    } cases[] = {
        {-3, {}, false, 1, "cc"},
        {4, {}, true, 0.1, "...."},
        {4, {}, false, 0.625, "ccc."},
        {4, {}, false, notANumber, "...."},
        {4, 2, false, 0, "c..."},
        {4, 2, false, 0.51, "cco."},
        {10, 5, false, 0.1 * 3, "ccc......."},
        {4, 0, false, 7, "cooo"},
        {4, 9, false, 1, "ccco"},
        {4, 2, true, 1, "ccon"},
    };
    for (const auto& [count, limit, marksNow, fraction, kinds] : cases) {
        const auto segments = PelkoSegmentBar::segments(count, limit, marksNow, fraction);
        std::string letters;
        // Uses the enumerator as an index, so the letters must stay in the order of
        // PelkoSegmentBar::Segment.
        for (const PelkoSegmentBar::Segment kind : segments)
            letters += std::string_view("con.")[size_t(kind)];
        EXPECT_EQ(letters, kinds);
        // Everything but track counts as filled: "cco." gives 0.75.
        EXPECT_DOUBLE_EQ(PelkoSegmentBar::filledShare(segments),
                         1 - double(std::ranges::count(kinds, '.')) / kinds.size());
    }
}

TEST(SegmentBar, SetsTheOverrunApartAndMirrorsWithItsPaceLine)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Four segments of 25 points: 0-25, 27-52, 58-83 and 85-110.
        Stage stage(new PelkoSegmentBar({{}, {3, {0, 4}}, 4, hue, 2, QColor(Qt::red), 2}), {110, 10});
        stage.setLayoutDirection(direction);
        // Takes x from the leading edge, so the same numbers serve both directions; pixel 0 pairs
        // with pixel 109.
        const auto colorAt = [&](int x, int y) {
            return stage.colorAt(QPoint(direction == Qt::LeftToRight ? x : 109 - x, y));
        };
        EXPECT_EQ(colorAt(51, 5), hue);
        EXPECT_EQ(colorAt(54, 5), Qt::white);
        EXPECT_EQ(colorAt(58, 5), Qt::red);
        EXPECT_EQ(colorAt(85, 5), track);
        EXPECT_LT(colorAt(57, -3).lightness(), 160) << "a pace at the limit stands after the gap, and above the bar";
    }
}

TEST(Runway, FillsFromTheLeadingEdgeAndKeepsItsPointerInside)
{
    AnimationClock clock;
    auto* const runway = new PelkoRunway({.left = PelkoMeasure(1, {0, 4}), .hue = hue});
    Stage stage(runway, {200, 20});
    // 1 on a scale from 0 to 4 fills a quarter of 200 points, so the fill ends at x 50 with the
    // pointer below it.
    EXPECT_EQ(stage.colorAt({45, 12}), hue);
    EXPECT_EQ(stage.colorAt({55, 12}), track);
    EXPECT_EQ(stage.colorAt({50, 18}), highlight);

    stage.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(stage.colorAt({155, 12}), hue);
    // 9 is beyond the scale and is held at its end, which is the left edge now. The pointer stays
    // wholly inside the widget there.
    runway->setValues({.left = PelkoMeasure(9, {0, 4})});
    clock.settle();
    EXPECT_EQ(stage.colorAt({4, 18}), highlight);
}

TEST(Runway, ReadsThePaceInPercentWhenNothingIsKnown)
{
    auto* const runway = new PelkoRunway({.pace = 25});
    Stage stage(runway, {200, 20});
    // With no measure to give a scale, 25 is taken as a percentage and the pace stands at x 50.
    // There is no pointer.
    EXPECT_NE(stage.colorAt({50, 0}), Qt::white);
    EXPECT_EQ(stage.colorAt({4, 18}), Qt::white);
    EXPECT_EQ(spokenValue(*runway), u"not known"_s);
}

TEST(Runway, GivesThePercentageOfTimeAhead)
{
    const PelkoDate start;
    EXPECT_EQ(PelkoRunway::timePercent(start, start + 4h, start), 100);
    // One of four hours is left, which is 25 percent. Both ends of the span count as inside; times
    // beyond them, and a span without length, give no value.
    EXPECT_EQ(PelkoRunway::timePercent(start, start + 4h, start + 3h), 25);
    EXPECT_EQ(PelkoRunway::timePercent(start, start + 4h, start + 4h), 0);
    EXPECT_FALSE(PelkoRunway::timePercent(start, start + 4h, start + 5h));
    EXPECT_FALSE(PelkoRunway::timePercent(start, start + 4h, start - 1s));
    EXPECT_FALSE(PelkoRunway::timePercent(start, start, start));
}

} // namespace
