/*
 * Feeds pointer paths in image points to a canvas and checks what becomes of the model: its marks,
 * draft, selection, crop and undo steps. A press decides what a gesture is, such as drawing,
 * moving, pulling a handle or leaving it to the host, and the release ends it. The undo stack is
 * checked as closely as the result, because a whole drag should count as one step, and as none if
 * it changes nothing. The pictures measure 400 by 300 points at two pixels per point.
 */
#include "CanvasFixture.h"

#include <QSignalSpy>

namespace Glimra {

using testing::ElementsAre;
using enum AnnotationKind;

using GestureTest = CanvasFixture;

TEST_F(GestureTest, EachToolDrawsItsMarkInOneStep)
{
    // The drag spans 40 to the left and 9 down. With Shift the line keeps its length, the root of
    // 40² + 9² = 41, but turns level and ends at x = 59; the oval becomes a square of 40. With Alt
    // the marker grows from its middle, 40 and 9 to either side. Frames store their upper left
    // corner first, whichever way they are drawn.
    const struct {
        Tool tool;
        Qt::KeyboardModifiers modifiers;
        AnnotationKind kind;
        Point start;
        Point end;
    } cases[] = {
        {Tool::arrow, {}, arrow, {100, 100}, {60, 109}},
        {Tool::line, Qt::ShiftModifier, line, {100, 100}, {59, 100}},
        {Tool::measure, {}, measure, {100, 100}, {60, 109}},
        {Tool::frame, {}, rectangle, {60, 100}, {100, 109}},
        {Tool::oval, Qt::ShiftModifier, ellipse, {60, 100}, {100, 140}},
        {Tool::marker, Qt::AltModifier, highlighter, {60, 91}, {140, 109}},
        {Tool::hide, {}, erase, {60, 100}, {100, 109}},
        {Tool::number, {}, counter, {100, 100}, {60, 109}},
    };
    canvas.setZoom(2);
    for (const auto& each : cases) {
        SCOPED_TRACE(title(each.tool).toStdString());
        model.setTool(each.tool);
        // The detour over (150, 150) must leave no trace, as the last point alone decides.
        drag({{100, 100}, {150, 150}, {60, 109}}, each.modifiers);
        ASSERT_THAT(kindsOf(model), ElementsAre(each.kind));
        EXPECT_LT(marks()[0].start.distance(each.start), 1e-9);
        EXPECT_LT(marks()[0].end.distance(each.end), 1e-9);
        EXPECT_FALSE(model.draft());
        model.undo();
    }
    // One undo was made for each tool, so nothing may be left over here.
    EXPECT_FALSE(model.canUndo());
}

TEST_F(GestureTest, ThePenDropsPointsThatAreCloseOnTheScreen)
{
    model.setTool(Tool::pen);
    canvas.setZoom(2);
    drag({{10, 10}, {10.25, 10}, {10.5, 10}, {20, 10}});
    // At zoom 2 the second point is half a pixel from the first and is dropped. The third is half
    // a pixel from the dropped one but a whole pixel from the last one kept, and that distance
    // counts.
    EXPECT_THAT(marks().at(0).points, ElementsAre(Point(10, 10), Point(10.5, 10), Point(20, 10)));
}

TEST_F(GestureTest, AClickPlacesACounterOrKeepsAGapAndOtherwiseOnlyDeselects)
{
    model.setTool(Tool::number);
    click({30, 250});
    // The path wanders off but ends 19 points from its start, too near for a pointer, so this is a
    // plain second counter.
    drag({{80, 250}, {130, 250}, {99, 250}});
    EXPECT_EQ(marks().at(1).number, 2);
    EXPECT_FALSE(marks().at(1).hasCounterPointer());

    model.setTool(Tool::measure);
    click({150, 70});
    click({200, 110}, Qt::ShiftModifier);
    // The click at (150, 70) keeps the level gap from x = 100 to 220. With Shift the gap runs
    // upright, here from y = 50 to 130.
    EXPECT_EQ(marks().at(2).rect(), Rect(100, 70, 120, 0));
    EXPECT_EQ(marks().at(3).rect(), Rect(200, 50, 0, 80));

    model.setTool(Tool::arrow);
    model.setSelectedID(marks()[0].id);
    click({300, 200});
    EXPECT_EQ(marks().size(), 4);
    EXPECT_FALSE(model.selectedID());

    model.setTool(Tool::color);
    // A counter lies at this point, yet with the colour tool the click copies a colour and selects
    // nothing.
    click({30, 250});
    EXPECT_EQ(model.copiedHex(), u"#FFFFFF"_s);
    EXPECT_FALSE(model.selectedID());
}

TEST_F(GestureTest, MovesTheTopmostMarkInOneStep)
{
    model.add({highlighter, {10, 10}, Point(90, 90)});
    model.add({highlighter, {30.1, 30.1}, Point(100, 100)});
    canvas.setZoom(0.7);
    // Both marks cover the start, and the later one wins. The path returns to where it began, so
    // the two steps from adding the marks stay the only ones.
    drag({{60, 60}, {61.3, 70.7}, {77.7, 1.1}, {60, 60}});
    EXPECT_EQ(model.selectedID(), marks()[1].id);
    EXPECT_EQ(model.undoStack().size(), 2);

    drag({{60, 60}, {65, 65}, {70, 80}});
    // The move is (10, 20) in all, from (100, 100) to (110, 120), free of errors summed up from
    // the single moves.
    EXPECT_LT(marks()[1].end.distance({110, 120}), 1e-9);
    EXPECT_EQ(model.undoStack().size(), 3);
}

TEST_F(GestureTest, AHandleWinsOverMarksAboveItAndKeepsTheFarEdge)
{
    const Annotation frame = addSelected(model, {rectangle, {50, 50}, Point(100, 100)});
    model.add({highlighter, {20, 20}, Point(70, 90)});
    drag({{50, 75}, {120, 75}, {150, 75}, {160, 75}});
    // The left edge is pulled past the right one, which stays at 100, so the mark now reaches from
    // 100 to 160.
    EXPECT_EQ(model.state().annotation(frame.id)->rect(), Rect(100, 50, 60, 50));
    model.undo();
    EXPECT_EQ(model.state().annotation(frame.id), frame);
}

TEST_F(GestureTest, AnEditInTheMiddleOfADragComesAfterIt)
{
    const Annotation original = addSelected(model, {counter, {50, 50}});
    press({50, 50});
    moveTo({80, 50});
    // The deletion ends the drag with its own step at (80, 50). The later moves have nothing to
    // act on, and two undos bring back first the moved and then the original counter.
    model.deleteSelected();
    moveTo({120, 50});
    release({120, 50});

    model.undo();
    EXPECT_EQ(marks().at(0).start, Point(80, 50));
    model.undo();
    EXPECT_THAT(marks(), ElementsAre(original));
}

TEST_F(GestureTest, ADragThatLosesItsReleaseIsTakenBack)
{
    const Annotation original = addSelected(model, {counter, {50, 50}});
    for (const Point start : {Point(50, 50), Point(200, 200)}) {
        press(start);
        moveTo({80, 90});
        // A move without a held button means that the release never arrived. The first start moves
        // the counter, the second draws a new mark, and both are taken back without an undo step.
        hover({90, 90});
        EXPECT_THAT(marks(), ElementsAre(original));
        EXPECT_FALSE(model.draft());
    }
    EXPECT_EQ(model.undoStack().size(), 1);
}

TEST_F(GestureTest, LeavesToTheHostWhatIsBesideTheShotOrOnItsHandles)
{
    canvas.setLeavesHandlesFree(true);
    for (const Point start : {Point(-5, 100), Point(8, 0), Point(395, 150)})
        drag({start, {200, 200}});
    // Three drags, each with a press, a move and a release. Beside the corner, 8 points still
    // belong to its handle, and 8.5 below already draw.
    EXPECT_EQ(host.mouseEvents, 9);
    EXPECT_TRUE(marks().empty());

    drag({{8.5, 0}, {-20, 100}});
    EXPECT_EQ(host.mouseEvents, 9);
    EXPECT_EQ(marks().size(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(host.keyPresses, 1);
}

TEST_F(GestureTest, ThePointerAndTheCursorBelongToTheShot)
{
    std::optional<Point> reported;
    QObject::connect(&canvas, &MarkCanvas::pointerMoved, [&](std::optional<Point> point) { reported = point; });
    hover({10, 20});
    EXPECT_EQ(canvas.cursor().shape(), Qt::CrossCursor);
    press({10, 20});
    moveTo({30, 40});
    EXPECT_EQ(reported, Point(30, 40));
    // While a button is held the model keeps the point of the press, though the signal goes on
    // reporting the real position. The release brings the two together.
    EXPECT_EQ(model.pointer(), Point(10, 20));
    release({30, 40});
    EXPECT_EQ(model.pointer(), Point(30, 40));

    model.setTool(Tool::text);
    EXPECT_EQ(canvas.cursor().shape(), Qt::IBeamCursor);
    hover({-10, 20});
    EXPECT_FALSE(reported || model.pointer());
    EXPECT_EQ(canvas.cursor().shape(), host.cursor().shape());
}

TEST_F(GestureTest, Crops)
{
    const Rect crop(100, 100, 100, 50);
    const struct {
        const char* name;
        std::optional<Rect> before;
        std::vector<Point> path;
        std::optional<Rect> after;
    } cases[] = {
        {"new, on pixels", {}, {{20.2, 30.3}, {120, 90}}, Rect(20, 30.5, 100, 59.5)},
        {"new, past the edge", crop, {{300, 200}, {450, 350}}, Rect(300, 200, 100, 100)},
        {"too small", crop, {{20, 20}, {23, 80}}, crop},
        {"moved against the edge", crop, {{130, 120}, {140, 120}, {500, 130}}, Rect(300, 110, 100, 50)},
        {"grip past the far edge", crop, {{92, 125}, {220, 125}, {250, 125}}, Rect(200, 100, 50, 50)},
        {"grip beside the picture", {}, {{-4, -4}, {50, 60}}, Rect(50, 60, 350, 240)},
        {"back to the whole picture", Rect(0, 0, 50, 50), {{50, 50}, {420, 320}}, {}},
    };
    // Edges snap to half points, one pixel at this scale: 30.3 becomes 30.5, which leaves a height
    // of 59.5. A moved crop keeps its size and stops at x = 400 - 100 = 300. A gripped edge goes
    // to the pointer itself, so 250 passes the right edge at 200 and gives a width of 50. A crop
    // of the whole picture is stored as none.
    model.setTool(Tool::crop);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        model.setState({.crop = each.before});
        const size_t steps = model.undoStack().size();
        drag(each.path);
        EXPECT_EQ(model.state().crop, each.after);
        // The comparison adds 1 when the crop changed and 0 when it did not, so a rejected crop
        // must leave no step.
        EXPECT_EQ(model.undoStack().size(), steps + (each.after != each.before));
    }
}

TEST_F(GestureTest, TheCropToolShowsTheWholePicture)
{
    model.setCrop({100, 100, 100, 50});
    canvas.setZoom(2);
    const QSignalSpy resizes(&canvas, &MarkCanvas::resized);
    EXPECT_EQ(canvas.shotRect(), QRectF(40, 30, 200, 100));
    EXPECT_EQ(canvas.imagePoint({40, 30}), Point(100, 100));

    model.setTool(Tool::crop);
    // The origin now belongs to the corner of the whole picture, 400 by 300 points at zoom 2, and
    // no longer to the corner of the crop.
    EXPECT_EQ(canvas.shotRect(), QRectF(40, 30, 800, 600));
    drag({{150, 120}, {160, 120}});
    model.setTool(Tool::arrow);
    EXPECT_EQ(canvas.imagePoint({40, 30}), Point(110, 100));
    // One for each change of tool. Moving the crop in between does not resize the canvas, as the
    // whole picture is shown then.
    EXPECT_EQ(resizes.size(), 2);
}

} // namespace Glimra
