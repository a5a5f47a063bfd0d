/*
 * Checks the marks themselves: the bounds they need, where they are hit, which grips they offer,
 * how drags reshape them and when two are equal. Most marks start at the origin through the helper
 * mark, so the end point also gives their extent. The last test covers the numbering of counters,
 * which DocumentState derives from its list of marks.
 */
#include "../Printing.h"
#include "Fennimor/Marks/DocumentState.h"
#include "Fennimor/Rendering/TextLayout.h"

namespace Fennimor {
namespace {

using enum AnnotationKind;

Annotation mark(AnnotationKind kind, Point end, const std::optional<AnnotationStyle>& style = {})
{
    return {kind, Point(), end, style};
}

TEST(Annotation, BoundsHoldWhatIsDrawn)
{
    Annotation bent = mark(arrow, {100, 0});
    EXPECT_THAT(bent.bounds(), IsAbout(Rect(-8.8, -8.8, 117.6, 17.6)));
    // The box grows by the full 40 of the bend, from 17.6 to 57.6.
    bent.bend = Point(50, 40);
    EXPECT_THAT(bent.bounds(), IsAbout(Rect(-8.8, -8.8, 117.6, 57.6)));
    // The badge reaches 10 around the start and the pointer 2 beyond its tip at 50, so the width
    // is 10 + 50 + 2.
    EXPECT_EQ(mark(counter, {50, 0}, {{.fontSize = 10}}).bounds(), Rect(-10, -10, 62, 20));
    EXPECT_EQ(mark(ellipse, {-10, -20}).bounds(), Rect(-12, -22, 14, 24));
    EXPECT_TRUE(mark(pen, {}).bounds().isNull());
}

TEST(Annotation, ATextsBoxFollowsItsLinesAndItsSize)
{
    const AnnotationStyle pill;
    const MarkFont font = TextLayout::font(20, MarkFont::semibold);
    // A blank at the end of a line counts towards its width, and so the last line is the widest
    // below. The empty line in the middle counts for the height; the padding adds 18 across and 8
    // down in all.
    const double wide = TextLayout::lineSize(u"Wider "_s, font).width;
    EXPECT_GT(wide, TextLayout::lineSize(u"Wider"_s, font).width);
    EXPECT_EQ(TextLayout::measureBox(u"a\n\nWider "_s, pill),
              Size(std::ceil(wide + 18), std::ceil(3 * TextLayout::lineHeight(font) + 8)));
    EXPECT_EQ(TextLayout::measureBox({}, pill), TextLayout::measureBox(u" "_s, pill));
    // Widths grow in exact proportion to the size, 20.4 / 20 = 1.02, without rounding to whole
    // pixels.
    EXPECT_DOUBLE_EQ(TextLayout::lineSize(u"Wider "_s, TextLayout::font(20.4, MarkFont::semibold)).width, wide * 1.02);
    EXPECT_EQ(TextLayout::padding({.textStyle = TextStyle::outline}), Size(3, 2));
}

TEST(Annotation, IsHitWhereItShows)
{
    const AnnotationStyle filled{.fill = FillMode::translucent};
    // Each row has one point that hits and one that misses, mostly just either side of the limit.
    // A plain line is hit up to 7 away, the tolerance of 5 plus 2 for its half width. A small
    // rectangle is hit in its middle because its edges are that near.
    const std::vector<std::tuple<Annotation, Point, Point>> hitAndMiss{
        {mark(arrow, {100, 0}), {50, 11}, {50, 11.5}},
        {mark(line, {100, 0}), {50, 7}, {50, 7.5}},
        {mark(rectangle, {100, 100}), {6.5, 50}, {7.5, 50}},
        {mark(rectangle, {100, 100}, filled), {50, 50}, {-7.5, 50}},
        {mark(rectangle, {10, 10}), {5, 5}, {17, 5}},
        {mark(ellipse, {100, 100}), {6.5, 50}, {7.5, 50}},
        {mark(ellipse, {100, 100}, filled), {50, 50}, {-5.5, 50}},
        {mark(magnifier, {100, 100}), {-4.5, 50}, {5, 5}},
        {mark(counter, {100, 0}), {50, 8.9}, {50, 9.1}},
        {mark(erase, {100, 100}), {-5, 50}, {105, 50}},
    };
    for (const auto& [each, hit, miss] : hitAndMiss) {
        EXPECT_TRUE(each.hitTest(hit, 5)) << rawValue(each.kind).toStdString();
        EXPECT_FALSE(each.hitTest(miss, 5)) << rawValue(each.kind).toStdString();
    }
    // An ellipse without width is missed even on its own axis.
    EXPECT_FALSE(mark(ellipse, {0, 100}).hitTest({0, 50}, 5));
}

TEST(Annotation, OffersItsNearestGrip)
{
    EXPECT_TRUE(mark(counter, {}).handles().empty());
    EXPECT_EQ(mark(counter, {9, 9}).handles(), (std::vector<PlacedHandle>{{PointHandle::end, {9, 9}}}));
    // The start is 9 away and the bend, halfway along at (10, 0), only 1, so the nearest wins.
    EXPECT_EQ(mark(arrow, {20, 0}).handle({9, 0}, 9), AnnotationHandle(PointHandle::bend));
    // The corner and the middle of the top edge are both 5 away; the corner wins the tie.
    EXPECT_EQ(mark(blur, {20, 40}).handle({5, 0}, 9), AnnotationHandle(RectHandle::topLeft));
    EXPECT_EQ(mark(blur, {40, 40}).handle({20, 20}, 9), std::nullopt);
}

TEST(Annotation, MovesAndReshapes)
{
    Annotation box = mark(rectangle, {40, 20});
    // The corner crosses its anchor at (40, 20). Keeping the aspect of 2 to 1, the width of 80
    // calls for a height of 40, not the 10 that were dragged.
    box.move(RectHandle::topLeft, {120, 30}, true);
    EXPECT_EQ(std::pair(box.start, box.end), std::pair(Point(40, 20), Point(120, 60)));

    Annotation lens = mark(magnifier, {40, 20});
    // A magnifier stays square even though no aspect is asked for.
    lens.move(RectHandle::bottomRight, {60, 10}, false);
    EXPECT_EQ(lens.end, Point(60, 60));

    Annotation bent = mark(arrow, {5, 5});
    // The end snaps to the horizontal at its own distance, 12.5, while the bend goes where it is
    // put. The drag of the body then shifts both by (1, 2).
    bent.move(PointHandle::end, {12, 3.5}, true);
    bent.move(PointHandle::bend, {5, 5}, true);
    bent.dragBody({1, 2});
    EXPECT_EQ(bent.end, Point(13.5, 2));
    EXPECT_EQ(bent.bend, Point(6, 7));

    Annotation pointer = mark(counter, {50, 0});
    // Only the badge moves; the tip keeps pointing at the same spot.
    pointer.dragBody({1, 2});
    EXPECT_EQ(std::pair(pointer.start, pointer.end), std::pair(Point(1, 2), Point(50, 0)));
    EXPECT_GT(Annotation::counterBadgeCenter({5, 5}, 10, {0, 0, 100, 100}).y, 20);
}

TEST(Annotation, KnowsWhenItIsTooSmallOrTheSame)
{
    EXPECT_TRUE(mark(line, {3.9, 0}).isDegenerate());
    EXPECT_FALSE(mark(line, {4, 0}).isDegenerate());
    EXPECT_TRUE(mark(erase, {50, 2.9}).isDegenerate());
    EXPECT_FALSE(mark(counter, {}).isDegenerate());
    Annotation note = mark(text, {});
    note.text = u" \n"_s;
    EXPECT_TRUE(note.isDegenerate());

    Annotation other = note;
    other.text = u"\u00E9"_s;
    // The single letter and the "e" with a combining accent are the same text to Unicode, so marks
    // that differ only in this are equal.
    EXPECT_NE(note, other);
    note.text = u"e\u0301"_s;
    EXPECT_EQ(note, other);
}

TEST(DocumentState, CountsOnFromTheLargestCounter)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    DocumentState state;
    // Marks pile up in one state from call to call, so the 2 added after the 5 does not lower the
    // next number. Marks of other kinds are ignored, and at the largest value the number stays
    // there instead of overflowing.
    const auto nextAfter = [&](AnnotationKind kind, qint64 number) {
        state.annotations.emplace_back(kind, Point()).number = number;
        return state.nextCounterNumber();
    };
    EXPECT_EQ(nextAfter(text, 9), 1);
    EXPECT_EQ(nextAfter(counter, -4), -3);
    EXPECT_EQ(nextAfter(counter, 5), 6);
    EXPECT_EQ(nextAfter(counter, 2), 6);
    EXPECT_EQ(nextAfter(counter, largest), largest);
}

} // namespace
} // namespace Fennimor
