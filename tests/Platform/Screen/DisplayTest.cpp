#include "Platform/Screen/Pointer.h"
#include "Platform/X11/Connection.h"
#include "Scenery.h"
#include "tests/desktop/HeldConnection.h"

#include <QScreen>
#include <QSignalSpy>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Platform;
using namespace Testing;

namespace {

// No size here is a whole number of points at its scale.
const QList<Monitor> mixed{{{0, 0, 641, 480}, 1}, {{641, 0, 1000, 700}, 1.5}, {{1641, 100, 803, 601}, 2}};

TEST(Displays, StillsAreExactAtMixedScales)
{
    TestDesktop desktop({.monitors = mixed, .bus = false});
    const QImage wallpaper = pattern(desktop.x().bounds().size());
    desktop.setWallpaper(wallpaper);

    const QList<DisplayStill> stills = takeStills(*ScreenCapture::create());

    ASSERT_EQ(stills.size(), mixed.size());
    for (const auto& [pixels, scale] : mixed) {
        const auto still = std::ranges::find(stills, scale, &DisplayStill::scale);
        ASSERT_NE(still, stills.end());
        EXPECT_TRUE(still->image == wallpaper.copy(pixels)) << scale;
        EXPECT_TRUE(still->frame == QRectF(pixels.topLeft(), QSizeF(pixels.size()) / scale)) << scale;
        EXPECT_EQ(screenWithID(still->displayID)->devicePixelRatio(), scale);
    }
}

TEST(Displays, ThePointerIsFoundAndMovedByTheScaleOfItsDisplay)
{
    TestDesktop desktop({.monitors = mixed, .bus = false});
    const struct {
        QPoint pixel;
        QPointF point;
        double scale;
    } cases[] = {{{640, 479}, {640, 479}, 1},
                 {{641, 0}, {641, 0}, 1.5},
                 {{1640, 1}, {1307, 1 / 1.5}, 1.5},
                 {{2443, 700}, {2042, 400}, 2}};
    for (const auto& [pixel, point, scale] : cases) {
        movePointer(point);
        EXPECT_TRUE(pointerPosition() == point) << pixel.x();
        EXPECT_TRUE(desktop.mouse().position() == pixel) << pixel.x();
        EXPECT_EQ(screenUnderPointer()->devicePixelRatio(), scale);
    }

    EXPECT_FALSE(isMouseButtonDown());
    desktop.mouse().hold();
    EXPECT_TRUE(isMouseButtonDown());
}

// A shot is delivered only with no button down, and the server may still be taking in the frames of every display
// then: the answer must not wait for those.
TEST(Displays, TellsWhetherAButtonIsDownWhileTheServerIsStillBusyWithTheProgram)
{
    TestDesktop desktop({.bus = false});
    std::atomic<bool> isLetGo = false;
    HeldConnection held(desktop.x(), X11::connection());
    // Only so that an answer that waits for the held requests comes at all.
    std::jthread release([&](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
        isLetGo = true;
        held.letGo();
    });

    EXPECT_FALSE(isMouseButtonDown());
    desktop.mouse().hold();
    EXPECT_TRUE(isMouseButtonDown());
    EXPECT_FALSE(isLetGo) << "waited for the program's requests";
    desktop.mouse().release();
}

// The overlay asks before its frames go to the server, and reads the answer when a shot is to be delivered, while the
// server may still be busy: from then on it must not need the server.
TEST(Displays, TellsWhetherAButtonWasDownWhenAskedOnceTheServerHasAnsweredThoughItIsBusyNow)
{
    TestDesktop desktop({.bus = false});
    HeldButtons up = HeldButtons::ask();
    ASSERT_TRUE(eventually([&] { return up.hasAnswer(); }));
    desktop.mouse().hold();
    HeldButtons down = HeldButtons::ask();
    ASSERT_TRUE(eventually([&] { return down.hasAnswer(); }));

    // Grabbed by the test's own connection, the server answers nobody else until it lets go.
    xcb_connection_t* link = desktop.x().link();
    xcb_grab_server(link);
    desktop.x().synchronize();
    std::atomic<bool> isLetGo = false;
    std::jthread release([&](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
        isLetGo = true;
        xcb_ungrab_server(link);
        xcb_flush(link);
    });
    EXPECT_FALSE(up.areAnyDown());
    EXPECT_TRUE(down.areAnyDown());
    EXPECT_FALSE(isLetGo) << "asked the server again";
    release.request_stop();
    release.join();
    desktop.mouse().release();
}

TEST(Displays, ALostDisplayIsAnnouncedAndEndsItsStream)
{
    const QList<Monitor> two{{{0, 0, 640, 480}}, {{640, 0, 640, 480}}};
    TestDesktop desktop({.monitors = two, .bus = false});
    const auto capture = ScreenCapture::create();
    const QList<DisplayStill> stills = takeStills(*capture);
    QSignalSpy changes(capture.get(), &ScreenCapture::displaysChanged);
    int starts = 0;
    QList<std::error_code> endings;
    const FrameStream::Handlers handlers{.started = [&] { ++starts; },
                                         .frame = [](const QImage&) {},
                                         .ended = [&](std::error_code error) { endings << error; }};
    const auto running = capture->stream(stills.at(1), {0, 0, 100, 100}, handlers);
    ASSERT_TRUE(eventually([&] { return starts == 1; }));

    desktop.setMonitors({two.first()});
    ASSERT_TRUE(eventually([&] { return endings.size() == 1; }));
    const auto late = capture->stream(stills.at(1), {0, 0, 100, 100}, handlers);
    ASSERT_TRUE(eventually([&] { return endings.size() == 2; }));

    EXPECT_THAT(endings, testing::ElementsAre(std::error_code(), CaptureError::noDisplay));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_TRUE(capture->displays() == QList{stills.first().display()});
}

TEST(Displays, NothingIsCapturedInAWaylandSession)
{
    const TestDesktop desktop({.bus = false});
    qputenv("XDG_SESSION_TYPE", "wayland");
    const auto capture = ScreenCapture::create();
    Answer<QList<DisplayStill>> answer;

    capture->stills(&answer, answer.handler());

    EXPECT_FALSE(capture->isPermitted());
    EXPECT_TRUE(answer.await().isEmpty());
    EXPECT_EQ(answer.error, CaptureError::notPermitted);
}

} // namespace
