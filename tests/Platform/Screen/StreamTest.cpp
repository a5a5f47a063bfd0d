/*
 * Runs streams of a test desktop and compares their frames, pixel for pixel, with pictures worked
 * out from the windows and the wallpaper. Each test takes a still, builds a Recording from it and
 * waits until the recording reaches a state. Where a test shows panels of this program, it takes
 * the still before they appear, so the still has what they will cover. The tests of the fixture
 * run with and without a compositor, the others without one.
 */
#include "Scenery.h"
#include "tests/desktop/SlowPainter.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTimer>

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

/// Collects the frames of a stream.
class Recording {
public:
    // The handlers hold this object's address, so it has to stay in place while the stream lives.
    // An end reported at any time fails the running test.
    Recording(ScreenCapture& capture, const DisplayStill& still, const QRectF& area)
        : stream_(capture.stream(
              still, area,
              {.started = [this] { ++starts; },
               .frame =
                   [this](const QImage& frame) {
                       const QMutexLocker lock(&mutex_);
                       frames_.append(frame);
                   },
               .ended = [](std::error_code error) { ADD_FAILURE() << "It ended: " << error.message(); }}))
    {}

    int starts = 0; ///< Counted on the GUI thread.

    QList<QImage> frames()
    {
        // Hands out a copy, so that the caller compares pictures without holding up the handler
        // that appends.
        const QMutexLocker lock(&mutex_);
        return frames_;
    }

    [[nodiscard]] bool reaches(const QImage& expected)
    {
        // Only the latest frame counts: an expected picture that another has already followed is
        // not found.
        return eventually([&] { return frames().endsWith(expected); });
    }

private:
    QMutex mutex_;
    QList<QImage> frames_;
    // Declared last, so it is built after the mutex and the list that its handler uses, and
    // destroyed before them.
    std::unique_ptr<FrameStream> stream_;
};

using Streams = WithAndWithoutCompositor;
INSTANTIATE_TEST_SUITE_P(Compositor, Streams, testing::Bool());

TEST_P(Streams, ShowEachChangeOnceAndNeverOurPanels)
{
    // Taller than the window, so that it can scroll: at 77 the window shows rows 77 to 476.
    const QImage page = pattern({500, 1000});
    PaintedWindow window({100, 100, 500, 400}, page.copy(0, 0, 500, 400));
    ASSERT_TRUE(window.appears(desktop));
    const DisplayStill still = takeStills(*capture).value(0);
    PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));
    // The area starts at (120, 130) and the window at (100, 100), hence the offset of 20 and 30.
    const auto inArea = [&page](int scrolled) { return page.copy(20, 30 + scrolled, 401, 300); };

    overlay.hide();
    PlainPanel controls({400, 200, 200, 100});
    Recording recording(*capture, still, {120, 130, 401, 300});
    ASSERT_TRUE(recording.reaches(inArea(0)));
    // Both the old and the new place lie within the area, so a frame caused by the move would
    // raise the count below.
    controls.move(150, 150);
    ASSERT_TRUE(controls.appears(desktop));
    window.setPicture(page.copy(0, 77, 500, 400));
    ASSERT_TRUE(recording.reaches(inArea(77)));

    EXPECT_EQ(recording.frames().size(), 2);
    // Frames are recorded under a lock and starts on the GUI thread, so the count may still be
    // behind when the frames are there.
    EXPECT_TRUE(eventually([&] { return recording.starts == 1; }));
}

TEST_P(Streams, ShowTheBareDesktopAndAForeignMenu)
{
    const ForeignWindow window(desktop, {.geometry = {100, 100, 200, 200}, .type = "SPLASH"});
    ASSERT_TRUE(eventually([&] { return desktop.pixel({100, 100}) == Qt::darkCyan; }));
    const QRect area(50, 50, 300, 300);
    Recording recording(*capture, takeStills(*capture).value(0), area);
    const QImage before = desktop.screenshot(area);
    ASSERT_TRUE(recording.reaches(before));

    {
        // Reaches down to row 450 while the area ends at 350, so the frame has only its upper
        // part. It closes at the end of this scope.
        const ForeignWindow menu(desktop, {.geometry = {250, 250, 80, 200}, .colour = Qt::yellow, .isManaged = false});
        ASSERT_TRUE(eventually([&] { return desktop.pixel({250, 250}) == Qt::yellow; }));
        EXPECT_TRUE(recording.reaches(desktop.screenshot(area)));
    }
    EXPECT_TRUE(recording.reaches(before));
}

TEST_P(Streams, ShowTheBareDesktopAsItIsNowButUnderOurPanelsAsTheStillHadIt)
{
    const QImage before = pattern({1280, 800}, 0);
    const QImage after = pattern({1280, 800}, 1);
    desktop.setWallpaper(before);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot() == before; }));
    const DisplayStill still = takeStills(*capture).value(0);
    const PlainPanel controls({300, 300, 100, 100});
    ASSERT_TRUE(controls.appears(desktop));

    const QRect area(200, 200, 400, 300);
    Recording recording(*capture, still, area);
    ASSERT_TRUE(recording.reaches(before.copy(area)));
    desktop.setWallpaper(after);
    QImage expected = after.copy(area);
    // The panel at (300, 300) lies at (100, 100) within the area. The two wallpapers differ by 40
    // in blue, so the old patch shows: its first pixel has 10, where the new one has 50.
    QPainter(&expected).drawImage(QPoint(100, 100), before.copy(300, 300, 100, 100));
    EXPECT_TRUE(recording.reaches(expected));
}

// Without a compositor, the programs under a panel that has closed draw that part again, some of them much later than
// the server fills it in with their background.
TEST(Stream, BeginsOnceWhatAClosedPanelCoveredHasBeenDrawnAgain)
{
    const TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    const QImage page = pattern({500, 400});
    const ForeignWindow window(desktop, {.geometry = {100, 100, 500, 400}, .isManaged = false});
    const SlowPainter painter(desktop, window.id(), 150ms, page);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(window.geometry()) == page; }));
    const DisplayStill still = takeStills(*capture).value(0);
    PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    overlay.hide();
    Recording recording(*capture, still, {120, 130, 401, 300});
    ASSERT_TRUE(recording.reaches(page.copy(20, 30, 401, 300)));
    // A second frame would mean that the stream had also delivered the window before its program
    // painted it.
    EXPECT_EQ(recording.frames().size(), 1);
}

TEST(Stream, BeginsOverAnAnimationThatNeverRests)
{
    const TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    PaintedWindow spinner({100, 100, 200, 200}, pattern({200, 200}));
    ASSERT_TRUE(spinner.appears(desktop));
    QTimer turning;
    QObject::connect(&turning, &QTimer::timeout,
                     [&spinner, turn = 0]() mutable { spinner.setPicture(pattern({200, 200}, ++turn % 3)); });
    turning.start(20ms);
    const DisplayStill still = takeStills(*capture).value(0);
    PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    overlay.hide();
    Recording recording(*capture, still, {50, 50, 300, 300});
    // Waits for the start alone, since the picture changes every 20 ms and no frame stays the
    // latest for long.
    EXPECT_TRUE(eventually([&] { return recording.starts == 1; }));
}

TEST(Stream, HasTheAreasPixelsAtAFractionalScaleAndAtMostTwentyFramesASecond)
{
    const TestDesktop desktop({.size = {900, 600}, .scale = 1.5, .bus = false});
    const auto capture = ScreenCapture::create();
    ForeignWindow window(desktop, {.geometry = {0, 0, 900, 600}, .isManaged = false});
    const QList<QImage> pictures{pattern({900, 600}, 0), pattern({900, 600}, 1), pattern({900, 600}, 2)};
    window.setPicture(pictures[0]);
    QElapsedTimer elapsed;
    elapsed.start();
    // Both the origin and the size round up, which would reach beyond the display.
    Recording recording(*capture, takeStills(*capture).value(0), {499, 299, 101, 101});

    constexpr int frames = 6;
    for (int index = 0; index < frames; ++index) {
        window.setPicture(pictures[index % 3]);
        // Times 1.5, the origin is (748.5, 448.5) and the side 151.5. Rounded up, 749 + 152 would
        // be 901 of 900 pixels across and 449 + 152 would be 601 of 600 down, so the area begins
        // at (748, 448).
        ASSERT_TRUE(recording.reaches(pictures[index % 3].copy(748, 448, 152, 152)));
    }
    // Six pictures, each awaited before the next is set, have five gaps of at least 50 ms: 250 ms
    // in all. The clock also counts the setup, which can only lengthen the time.
    EXPECT_GE(elapsed.elapsed(), (frames - 1) * 50);
}

} // namespace
