#include "Platform/Screen/Pointer.h"
#include "Scenery.h"

#include <QScreen>
#include <QSignalSpy>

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
