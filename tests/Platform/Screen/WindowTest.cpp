/*
 * Puts up windows on a test desktop, has ScreenCapture list and shoot them, and compares the
 * result pixel by pixel with what the windows were given to show. Several cases lay a panel over
 * the whole desktop before they shoot, so the picture cannot simply be read off the screen.
 * Windows and panels appear asynchronously, so the cases wait for them before they list or shoot.
 * The last test needs no desktop: it checks the shadow drawn around a finished shot.
 */
#include "Platform/Screen/WindowShadow.h"
#include "Platform/X11/Windows.h"
#include "Scenery.h"
#include "tests/desktop/SlowPainter.h"

using namespace Platform;
using namespace Testing;

namespace {

// Turns the asynchronous shot into a plain call: it waits for the answer and checks the error with
// it. By default no error is expected, so a caller that only looks at the picture still tests for
// success.
WindowShot shoot(ScreenCapture& capture, const WindowOnScreen& window, std::error_code expectedError = {},
                 const WindowSeen& seen = {})
{
    Answer<WindowShot> answer;
    capture.shot(window, false, seen, &answer, answer.handler());
    WindowShot shot = answer.await();
    EXPECT_EQ(answer.error, expectedError);
    return shot;
}

TEST(WindowList, HasWhatTheUserTakesForWindowsFrontMostFirst)
{
    const TestDesktop desktop({.scale = 2, .bus = false});
    ForeignWindow notes(desktop, {.geometry = {100, 100, 400, 300}, .title = u"Größe"_s});
    // The size limit is pinned from both sides: 80 × 48 is listed, while 79 × 48 and 80 × 47 are
    // not. All three have the same type, so only the size can tell them apart.
    const ForeignWindow smallest(desktop, {.geometry = {600, 100, 80, 48}, .title = u"Smallest"_s, .type = "SPLASH"});
    const ForeignWindow narrow(desktop, {.geometry = {600, 200, 79, 48}, .type = "SPLASH"});
    const ForeignWindow low(desktop, {.geometry = {600, 300, 80, 47}, .type = "SPLASH"});
    const ForeignWindow dock(desktop, {.geometry = {0, 700, 1280, 100}, .type = "DOCK"});
    const ForeignWindow icons(desktop, {.geometry = {0, 0, 1280, 800}, .type = "DESKTOP"});
    const ForeignWindow menu(desktop, {.isManaged = false});
    const ForeignWindow invisible(desktop, {});
    // An opacity of zero leaves the window mapped but invisible. Synchronizing gets the property
    // to the server before the windows are listed.
    invisible.client().setNumbers(invisible.id(), "_NET_WM_WINDOW_OPACITY", XCB_ATOM_CARDINAL, {0});
    invisible.client().synchronize();
    // At 200 × 200 it is well above the size limit, so its absence from the list must have another
    // reason than its size.
    const PlainPanel pin({10, 10, 200, 200});
    notes.activate();
    const auto capture = ScreenCapture::create();
    // Activation takes effect some time later, and the order of the list depends on it.
    ASSERT_TRUE(eventually([&] { return capture->frontApp() == u"Notebook"_s; }));

    const QList<WindowOnScreen> windows = capture->windows();

    ASSERT_EQ(windows.size(), 2);
    const QRect frame = notes.frameGeometry();
    // At scale 2 a point is two pixels. The conversion to floating point comes before the
    // division, so that an odd pixel coordinate such as 25 becomes 12.5 and is not rounded.
    const QRectF points(QPointF(frame.topLeft()) / 2, QSizeF(frame.size()) / 2);
    EXPECT_TRUE(windows[0] == (WindowOnScreen{notes.id(), u"Notebook"_s, u"Größe"_s, points, frame}));
    EXPECT_EQ(windows[1].title, u"Smallest"_s);
}

using WindowShots = WithAndWithoutCompositor;
// Runs each case of the suite twice, once for each value of the parameter.
INSTANTIATE_TEST_SUITE_P(Compositor, WindowShots, testing::Bool());

TEST_P(WindowShots, HaveTheFrameAndWhatIsCovered)
{
    const QImage picture = pattern({400, 300});
    ForeignWindow window(desktop, {.geometry = {100, 100, 400, 300}, .picture = picture});
    window.activate();
    // Hides the upper left 150 × 150 pixels of the window. It is unmanaged, like the menu in the
    // list test, so the first window listed is still the one beneath it.
    const ForeignWindow cover(desktop, {.geometry = {50, 50, 200, 200}, .isManaged = false});
    const PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));
    const QRect frame = window.frameGeometry();

    const WindowShot shot = shoot(*capture, capture->windows().value(0));

    // Without a title bar the checks below would say nothing about the frame.
    ASSERT_GT(frame.height(), 300);
    EXPECT_TRUE(shot.place == frame);
    // The window's geometry counts from the desktop's corner, the image from the frame's. With a
    // frame at (95, 70), a window at (100, 100) would start at (5, 30) in the image.
    EXPECT_TRUE(shot.image.copy(window.geometry().translated(-frame.topLeft())) == picture);
    for (int y = 0; y < frame.height(); ++y)
        ASSERT_NE(shot.image.pixel(0, y), qRgb(255, 0, 0)) << "the overlay is in the frame";
}

TEST_P(WindowShots, WaitForAWindowThatPaintsItselfAlsoOffTheScreen)
{
    const QImage picture = pattern({500, 400});
    PaintedWindow window({100, 100, 500, 400}, picture);
    ASSERT_TRUE(window.appears(desktop));
    // From x = 1000 the window reaches to 1500 on a desktop 1280 wide, so its last 220 columns can
    // come only from the window itself, not from the screen.
    window.move(1000, 100);
    ASSERT_TRUE(window.appears(desktop));
    const PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    EXPECT_TRUE(shoot(*capture, capture->windows().value(0)).image == picture);
}

// Without a compositor the server fills in the window's background at once, and its program paints on that later.
TEST_P(WindowShots, WaitForAProgramThatPaintsLateOnTheBackground)
{
    const QImage picture = pattern({400, 300});
    ForeignWindow window(desktop, {.geometry = {100, 100, 400, 300}, .colour = Qt::white});
    const SlowPainter painter(desktop, window.id(), std::chrono::milliseconds(400), picture);
    // The first painting must be over before the overlay comes, so that the shot depends on how
    // the program repaints and not on how it starts.
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(window.geometry()) == picture; }));
    const PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    const WindowShot shot = shoot(*capture, capture->windows().value(0));

    EXPECT_TRUE(shot.image.copy(window.geometry().translated(-window.frameGeometry().topLeft())) == picture);
}

// Where the program has still not painted when the wait ends, the still that the capture began with shows it.
TEST_P(WindowShots, ShowWhatTheStillShowedOfAProgramThatPaintsTooLate)
{
    const QImage picture = pattern({400, 300});
    ForeignWindow window(desktop, {.geometry = {100, 100, 400, 300}, .colour = Qt::white});
    // Longer than the capture waits, unlike the 400 ms in the case above.
    const SlowPainter painter(desktop, window.id(), std::chrono::milliseconds(2500), picture);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(window.geometry()) == picture; }));
    const WindowOnScreen listed = capture->windows().value(0);
    // Must be taken before the overlay appears, or it would show the overlay in place of the
    // window.
    const QImage still = takeStills(*capture).value(0).image;
    const QRect inStill = listed.pixels;
    const PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    // The still is cut to the window's frame, and the uncovered region counts from the corner of
    // that cut. It therefore starts at (0, 0) and spans the whole cut: nothing lay over the
    // window.
    const WindowShot shot =
        shoot(*capture, listed, {}, {inStill, still.copy(inStill), QRect(QPoint(), inStill.size())});

    EXPECT_TRUE(shot.image.copy(window.geometry().translated(-inStill.topLeft())) == picture);
}

TEST_P(WindowShots, AreTransparentOutsideAShape)
{
    const ForeignWindow window(desktop, {.geometry = {100, 100, 200, 200}, .colour = Qt::blue, .type = "SPLASH"});
    const QRegion disc(0, 0, 200, 200, QRegion::Ellipse);
    X11::setShape(window.id(), XCB_SHAPE_SK_BOUNDING, disc, window.client().link());
    window.client().synchronize();
    // The window manager shapes its frame after the window, some time later.
    const auto frameIsShaped = [&] {
        // The point (100, 100) is the window's upper left corner on the desktop, which the disc
        // leaves out. Once the frame's outline leaves it out too, the shape has been taken over. A
        // frame that is not in the stack counts as not ready.
        const QList<X11::TopLevel> stack = X11::topLevels();
        const auto frame = std::ranges::find(stack, X11::topLevelOf(window.id()), &X11::TopLevel::id);
        return frame != stack.end() && !X11::outline(*frame).contains(QPoint(100, 100));
    };
    ASSERT_TRUE(eventually(frameIsShaped));

    const QImage image = shoot(*capture, capture->windows().value(0)).image;

    // The disc has its centre at (100, 100) and a radius of 100. The point (5, 5) lies about 134
    // away from the centre, so it is outside.
    EXPECT_EQ(image.pixel(5, 5), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
}

TEST_P(WindowShots, KeepTranslucencyButNotAShadowThatTheWindowDrawsItself)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setGeometry(100, 100, 300, 200);
    QWidget body(&window);
    body.setGeometry(10, 30, 270, 130);
    body.setAutoFillBackground(true);
    body.setPalette(QColor(0, 0, 255, 128));
    window.show();
    // Blue at alpha 128 gives at least 128 in the blue channel even over black, so this holds once
    // the body is painted.
    ASSERT_TRUE(eventually([&] { return desktop.pixel({200, 200}).blue() >= 128; }));
    // The extents are left, right, top and bottom. They cut 300 × 200 at (100, 100) down to 270 ×
    // 130 at (110, 130), which is just the body.
    desktop.x().setNumbers(window.winId(), "_GTK_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {10, 20, 30, 40});
    desktop.x().synchronize();

    const WindowShot shot = shoot(*capture, capture->windows().value(0));

    EXPECT_TRUE(shot.place == QRectF(110, 130, 270, 130));
    QImage expected(270, 130, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(0, 0, 255, 128));
    EXPECT_TRUE(shot.image == expected);
}

TEST(WindowShot, FailsForAWindowThatIsHungUnderTheOverlayOrGone)
{
    const TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    std::optional<ForeignWindow> window(std::in_place, desktop, ForeignWindow::Options{});
    // Without a background the server fills in nothing when the window has to be redrawn, so the
    // content depends on a program that does not answer.
    const uint32_t noBackground = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(window->client().link(), window->id(), XCB_CW_BACK_PIXMAP, &noBackground);
    window->client().synchronize();
    // The window manager shows its frame only some time after it has taken the window in.
    ASSERT_TRUE(eventually([&] { return !capture->windows().isEmpty(); }));
    const WindowOnScreen listed = capture->windows().value(0);
    const PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    // No still is passed along, so there is nothing to fall back on.
    shoot(*capture, listed, CaptureError::unreadable);
    window.reset();
    // The entry was listed while the window existed; now its id leads nowhere, which must be told
    // apart from a window that cannot be read.
    shoot(*capture, listed, CaptureError::windowGone);
}

TEST(WindowShadow, IsTrimmedAndLeavesTheWindowUntouchedInItsPlace)
{
    for (const double scale : {1.0, 1.5, 2.0}) {
        // Odd sizes make the frame fractional in points: at scale 2 it measures 150.5 × 101.5.
        const QImage picture = pattern({301, 203});
        const QRectF frame(QPointF(50, 60), QSizeF(picture.size()) / scale);

        const auto [image, shotScale, place] = withShadow({picture, scale, frame});

        // Both places are in points, so their distance times the scale is the window's offset in
        // pixels within the larger image.
        const QRect body(((frame.topLeft() - place.topLeft()) * scale).toPoint(), picture.size());
        EXPECT_TRUE(image.copy(body).convertToFormat(QImage::Format_RGB32) == picture);
        EXPECT_TRUE(place.size() * shotScale == QSizeF(image.size()));
        const auto alphaAt = [&image = image](int x, int y) { return qAlpha(image.pixel(x, y)); };
        const QPoint middle = body.center();
        EXPECT_GT(alphaAt(middle.x(), body.bottom() + 1), alphaAt(middle.x(), body.top() - 1));
        // An alpha of 1 or 2 in the middle of each edge shows that the image ends just where the
        // shadow fades out: 0 would mean an empty margin, more a shadow cut off.
        EXPECT_THAT((QList{alphaAt(0, middle.y()), alphaAt(image.width() - 1, middle.y()), alphaAt(middle.x(), 0),
                           alphaAt(middle.x(), image.height() - 1)}),
                    testing::Each(testing::AllOf(testing::Ge(1), testing::Le(2))));
    }

    QImage nothing(50, 50, QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    // A picture with nothing opaque in it casts no shadow, so its place does not grow.
    EXPECT_TRUE(withShadow({nothing, 1, {5, 5, 50, 50}}).place == QRectF(5, 5, 50, 50));
}

} // namespace
