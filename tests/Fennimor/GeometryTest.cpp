/*
 * Checks the geometry shared by marks and captures with numbers that can be followed by hand:
 * rectangles and their handles, distances and drags, the cutting of paths, flipped coordinates,
 * and the choice of display for a window. Many cases sit right on an edge or a tie, where a
 * changed comparison or rounding shows first.
 */
#include "Fennimor/Geometry/Geometry.h"

#include "Fennimor/Geometry/PathCutting.h"
#include "Fennimor/Geometry/ScreenCoordinates.h"
#include "Fennimor/Geometry/WindowCapture.h"
#include "Printing.h"

namespace Fennimor {
namespace {

TEST(Rect, LeavesOutItsFarEdgesAndTellsNullFromEmpty)
{
    // A negative size is turned round: from 110 back by 100 gives 10 to 110. The far edge 110 is
    // outside, yet a rectangle that touches it there has an empty intersection of width 0; one
    // that starts at 111 has a null one.
    const Rect rect(110, 60, -100, -50);
    EXPECT_EQ(rect, Rect(10, 10, 100, 50));
    EXPECT_TRUE(rect.contains(Point(10, 10)));
    EXPECT_FALSE(rect.contains(Point(110, 20)));
    EXPECT_TRUE(rect.contains(rect));
    EXPECT_EQ(rect.intersection({110, 0, 5, 20}), Rect(110, 10, 0, 10));
    EXPECT_TRUE(rect.intersection({111, 0, 5, 20}).isNull());
    EXPECT_TRUE(rect.insetBy(0, 26).isNull());
    EXPECT_TRUE(Rect::null().grownBy(5).isNull());
    EXPECT_EQ(Rect::null().united(rect), rect);
}

TEST(Rect, SnapsToPixelsAndMovesIntoBounds)
{
    // Scale 2 makes a grid of halves to which each corner is rounded: 10.3 goes to 10.5, 20.25 to
    // 20.5 and -0.25 to -0.5. A scale of 0 leaves the rectangle alone.
    EXPECT_EQ(Rect::fromCorners({10.3, 10.2}, {20.25, -0.25}).snapped(2), Rect(10.5, -0.5, 10, 10.5));
    EXPECT_EQ(Rect(10.3, 0, 1, 1).snapped(0), Rect(10.3, 0, 1, 1));
    EXPECT_EQ(Rect(-50, 95, 300, 10).constrained({10, 0, 100, 100}), Rect(10, 90, 100, 10));
}

TEST(RectHandle, ResizesFlipsAndKeepsAnAspect)
{
    using enum RectHandle;
    // The side or corner opposite the handle stays put, even when the drag crosses it. An aspect
    // of 0 counts as none. At a corner the larger demand wins: from (110, 60) to (100, 20) is 10
    // by 40, and aspect 2 widens it to 80 by 40.
    const std::vector<std::tuple<RectHandle, Point, std::optional<double>, Rect>> cases{
        {topLeft, {130, 20}, {}, {110, 20, 20, 40}},  {bottom, {999, 30}, 0, {10, 10, 100, 20}},
        {right, {60, 999}, 2, {10, 22.5, 50, 25}},    {top, {999, 80}, 2, {40, 60, 40, 20}},
        {bottomRight, {50, 10}, 2, {10, 10, 40, 20}}, {topLeft, {100, 20}, 2, {30, 20, 80, 40}},
    };
    for (const auto& [handle, to, aspect, expected] : cases)
        EXPECT_EQ(resize({10, 10, 100, 50}, handle, to, aspect), expected);
}

TEST(Geometry, MeasuresAndShapesDrags)
{
    using namespace Geometry;
    EXPECT_EQ(distanceToSegment({3, 4}, {}, {}), 5);
    EXPECT_EQ(distanceToPolyline({13, 14}, std::vector<Point>{{0, 0}, {10, 0}, {10, 10}}), 5);
    EXPECT_TRUE(std::isinf(distanceToPolyline({}, {})));
    // The control point is chosen so that the curve passes through (4, 7) halfway. A step count of
    // -3 still gives one step, hence the two end points.
    EXPECT_EQ(quadPolyline({}, quadControl({}, {10, 0}, {4, 7}), {10, 0}, 0.5, 1, -3),
              (std::vector<Point>{{4, 7}, {10, 0}}));
    EXPECT_EQ(snapAngle({}, {10, 1}), Point(std::hypot(10, 1), 0));
    // The drag is -10 by 20 and the longer side sets the square. Drawn from the centre it reaches
    // 20 each way, which makes 40 by 40.
    EXPECT_EQ(dragRect({50, 50}, {40, 70}, true, true), Rect(30, 30, 40, 40));
    EXPECT_EQ(dragRect({50, 50}, {40, 70}, true, false), Rect(30, 50, 20, 20));
}

TEST(Geometry, ACutPathFillsTheWindowAsBefore)
{
    QPainterPath path;
    path.addEllipse(QRectF(-2000, 20, 4000, 3000));
    path.addPolygon(QPolygonF({{-900, -900}, {900, -900}, {900, 950}}));
    // Edges of both shapes cross the window, and where the shapes overlap the fill rule leaves a
    // hole. The cut must drop the far parts without changing inside and outside at the points of
    // the grid.
    const QPainterPath cut = cutToWindow(path, {0, 0, 100, 100});
    EXPECT_LE(cut.boundingRect().width(), 150);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const QPointF point(1 + column * 10, 3.5 + row * 10);
            EXPECT_EQ(cut.contains(point), path.contains(point)) << point.x() << ", " << point.y();
        }
    }
}

TEST(ScreenCoordinates, ConvertBothWays)
{
    const Rect rect(10, 20, 30, 40);
    const Rect screen(1000, -200, 800, 600);
    // The y axis turns over, so the far edge becomes the near one: 900 - 20 - 40 = 840.
    EXPECT_EQ(ScreenCoordinates{900}.flip(rect), Rect(10, 840, 30, 40));
    EXPECT_EQ(ScreenCoordinates::upwardRect(rect, screen), Rect(1010, 340, 30, 40));
    EXPECT_EQ(ScreenCoordinates::localTopLeft(Rect(1010, 340, 30, 40), screen), rect);
}

TEST(WindowCapture, FindsTheDisplayAndThePartOfIt)
{
    using namespace WindowCapture;
    const std::vector<Rect> displays{{0, 0, 100, 100}, {100, 0, 100, 100}};
    // The larger share decides and a tie goes to the earlier display: width 20 splits 10 to 10,
    // width 21 splits 10 to 11.
    EXPECT_EQ(display({90, 0, 20, 10}, displays), 0);
    EXPECT_EQ(display({90, 0, 21, 10}, displays), 1);
    EXPECT_EQ(display({200, 0, 20, 10}, displays), std::nullopt);
    // With a margin of 5 the window spans 97 to 117; the display starts at 100, so 17 are left,
    // counted from the display's own corner.
    EXPECT_EQ(sourceRect({102, 20, 10, 10}, 5, displays[1]), Rect(0, 15, 17, 20));
    EXPECT_EQ(sourceRect({0, 0, 10, 10}, 5, displays[1]), std::nullopt);
    EXPECT_FALSE(needsIsolation(displays[0], {101, 100}, displays));
    EXPECT_TRUE(needsIsolation(displays[0], {102, 100}, {}));
    EXPECT_TRUE(needsIsolation({0, 0, 50, 100}, {50, 100}, displays));
}

} // namespace
} // namespace Fennimor
