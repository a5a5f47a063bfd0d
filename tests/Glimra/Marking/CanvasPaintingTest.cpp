/*
 * Checks the pixels that a marking canvas leaves in its window. Some tests drive the pointer
 * through the shared fixture, let the pending repaints run, and read the window's backing store,
 * so they see what partial updates really left behind. Others render a canvas of their own into an
 * image and compare it with computed pixels. The order matters throughout: changes must be flushed
 * before the next one, or several repaints merge into one and hide a region that was missed.
 */
#include "CanvasFixture.h"
#include "Glimra/Common/Look.h"

#include <QBackingStore>
#include <QRandomGenerator>

namespace Glimra {

using enum AnnotationKind;

namespace {

class CanvasPainting : public CanvasFixture {
protected:
    /// The window as the repaints of its changed parts have left it.
    QImage shown()
    {
        // Pending paint events must run first, or the store still holds the picture before the
        // change. The cast holds only while the window is backed by a raster image.
        QCoreApplication::processEvents();
        return static_cast<const QImage*>(host.backingStore()->paintDevice())->convertToFormat(QImage::Format_RGB32);
    }

    QColor shownAt(Point point) { return shown().pixelColor(canvas.widgetPoint(point).toPoint()); }

    void expectNothingStale(const char* after)
    {
        // Smoothed edges round a little differently where a clip cuts them.
        constexpr int tolerance = 8;
        // The copy has its own pixels, so the full repaint cannot reach it. Wherever the two then
        // differ, a change was made without its area being marked for repainting.
        const QImage partial = shown().copy();
        host.update();
        EXPECT_EQ(differingPixels(partial, shown(), tolerance), 0) << "after " << after;
    }
};

/// Collects what a widget is asked to paint.
class PaintSpy : public QObject {
public:
    // Adds up over several paint events until a test empties it.
    QRegion painted;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // The event goes on to the widget, which paints as if nobody watched.
        return false;
    }
};

QImage noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // The fixed seed gives the same picture on each run. As neighbouring pixels hardly ever match,
    // a shift or smoothing by a fraction of a pixel shows up as a difference.
    QRandomGenerator random(1);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000);
    }
    return picture;
}

} // namespace

TEST_F(CanvasPainting, RepaintingOnlyWhatChangedLeavesNothingStale)
{
    for (const double zoom : {1.0, 0.6, 2.2}) {
        SCOPED_TRACE(zoom);
        model.setState({});
        canvas.setZoom(zoom);
        // The fractions keep the picture off whole pixels, where an area rounded too tightly would
        // leave a rim behind.
        canvas.setPictureOrigin({10.4, 20.6});
        expectNothingStale("zooming");
        for (const Tool tool : Fennimor::allCases<Tool>()) {
            SCOPED_TRACE(title(tool).toStdString());
            model.setTool(tool);
            hover({150, 100});
            expectNothingStale("choosing the tool");
            for (const Point start : {Point(30, 30), Point(105, 90), Point(180, 150)}) {
                press(start);
                for (const Point step : {Point(220, 40), Point(150, 120)}) {
                    // Flushing before each move makes it repaint on its own, from a window that
                    // already shows the previous step.
                    shown();
                    moveTo(start + step);
                }
                expectNothingStale("dragging");
                release(start + Point(150, 120));
                expectNothingStale("releasing");
            }
            // A text that is still being edited is ended here, so that it does not reach into the
            // next steps.
            model.finishText();
            model.setCrop({25, 15, 330, 250});
            expectNothingStale("cropping");
            model.setState({});
            expectNothingStale("clearing");
        }
    }
}

TEST_F(CanvasPainting, ADragRepaintsOnlyAroundItsMark)
{
    model.add({ellipse, {200, 200}, Point(380, 280)});
    addSelected(model, {arrow, {20, 20}, Point(80, 60)});
    // The point lies on the arrow's shaft: 15 across from its start means 10 down, as 60 across
    // means 40 down. So this press grabs the arrow and draws nothing new.
    press({35, 30});
    shown();
    PaintSpy spy;
    canvas.installEventFilter(&spy);
    moveTo({38, 33});
    shown();
    EXPECT_FALSE(spy.painted.isEmpty());
    // With the origin at (40, 30), the arrow's end moves from (120, 90) to (123, 93) in the
    // widget, well inside this area. The ellipse starts at (240, 230) and must stay untouched.
    EXPECT_TRUE(QRect(0, 0, 200, 160).contains(spy.painted.boundingRect()));

    release({38, 33});
    shown();
    spy.painted = {};
    hover({200, 100});
    shown();
    EXPECT_TRUE(spy.painted.isEmpty());
}

TEST_F(CanvasPainting, ShowsTheDraftTheHandlesTheGapAndTheDimming)
{
    model.setTool(Tool::hide);
    press({250, 200});
    moveTo({350, 280});
    EXPECT_EQ(shownAt({300, 240}), QColor(0x1C1D20));
    release({350, 280});
    click({300, 240});
    // The click selected the mark, so a white handle now covers its corner. Choosing another tool
    // below takes the handle away and uncovers the mark's own colour.
    EXPECT_EQ(shownAt({251, 201}), Qt::white);

    model.setTool(Tool::measure);
    EXPECT_EQ(shownAt({251, 201}), QColor(0x1C1D20));
    hover({150.5, 100.5});
    EXPECT_EQ(shownAt({110, 100}).rgb(), Look::amber().rgb());

    model.setCrop({0, 0, 90, 90});
    // Outside the crop the host shows through. With the crop tool the same point is picture again,
    // white under the shade.
    EXPECT_EQ(shownAt({300, 20}), Qt::gray);
    model.setTool(Tool::crop);
    EXPECT_EQ(shownAt({30, 20}), Qt::white);
    EXPECT_NEAR(shownAt({300, 20}).red(), 255 * (1 - Look::shade().alphaF()), 1);
}

TEST(CanvasOnAStill, LiesOnItPixelForPixelAtAnyScale)
{
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage still = noise(QSize(200, 120) * scale);
        const auto model = std::make_shared<MarkModel>(Dorravan::ShotDocument(still, scale), Tool::arrow);
        Host host;
        host.resize(200, 120);
        MarkCanvas canvas(model, &host);
        canvas.setGeometry(3, 1, 197, 119);
        // Cancels the canvas's place in its host, so the picture's corner meets the window's
        // corner.
        canvas.setPictureOrigin({-3, -1});
        const QRect selection(13, 7, 101, 59);
        // The selection is in pixels of the still and the crop in points: at scale 2, a left edge
        // of 13 pixels becomes 6.5 points.
        model->setCrop(Rect(QRectF(selection)).scaled(1 / scale));

        QImage expected(still.size(), QImage::Format_RGB32);
        expected.fill(Qt::gray);
        QImage screen = expected;
        QPainter(&expected).drawImage(selection, still, selection);
        // Set after the copy was taken, so the expected picture is still painted in plain pixels.
        screen.setDevicePixelRatio(scale);
        host.render(&screen);
        EXPECT_EQ(differingPixels(screen, expected, 0), 0);
    }
}

TEST(CanvasOnALongShot, ShowsItsFarEndWithSquarePixelsAtZoom8)
{
    QImage picture(20, 30'000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(2, 29'995, Qt::blue);
    MarkCanvas canvas(std::make_shared<MarkModel>(Dorravan::ShotDocument(picture, 1), Tool::crop));
    canvas.model().setCrop({0, 10, 20, 29'990});
    canvas.resize(160, 80);
    canvas.setZoom(8);
    // At zoom 8 the 30,000 rows are 240,000 pixels high, so this puts the last row at the lower
    // edge of the canvas. Row 29,995 then begins at 239,960 - 239,920 = 40, and column 2 at 16, so
    // the blue pixel fills 16 to 23 across and 40 to 47 down.
    canvas.setOrigin({0, 80 - 240'000});

    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.pixelColor(16, 40), Qt::blue);
    EXPECT_EQ(shown.pixelColor(23, 47), Qt::blue);
    EXPECT_EQ(shown.pixelColor(24, 47), Qt::white);
}

} // namespace Glimra
