#include "Browser.h"
#include "Journey.h"
#include "Platform/X11/Properties.h"

#include <QPainter>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

namespace Testing {
namespace {

/// A page of noise in the display's own pixels, which says in its title when it has been drawn.
QByteArray noisePage()
{
    return R"(<!doctype html><html><head><meta charset="utf-8"><title>drawing</title><style>
html, body { margin: 0; height: 100%; overflow: hidden; }
canvas { display: block; }
</style></head><body><canvas></canvas><script>
const canvas = document.querySelector('canvas');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
canvas.style.width = innerWidth + 'px';
canvas.style.height = innerHeight + 'px';
const context = canvas.getContext('2d');
const image = context.createImageData(canvas.width, canvas.height);
const words = new Uint32Array(image.data.buffer);
let seed = 7;
for (let i = 0; i < words.length; ++i) {
  seed ^= seed << 13; seed ^= seed >>> 17; seed ^= seed << 5;
  words[i] = seed | 0xff000000;
}
context.putImageData(image, 0, 0);
requestAnimationFrame(() => requestAnimationFrame(() => { document.title = 'drawn'; }));
</script></body></html>
)";
}

struct BrowserShot {
    Desk desk;
    QSize screen;
    bool shadow = false;
    /// As on a busy machine: the browser's own process, which answers for its window, stops for a while at the click.
    /// What another window covered is then only as good as what the browser paints in time, so the other window lies
    /// beside it.
    bool isLate = false;
};

void PrintTo(const BrowserShot& shot, std::ostream* stream)
{
    *stream << nameOf(shot.desk.windowManager).toStdString() << " with " << nameOf(shot.desk.compositor).toStdString()
            << " at scale " << shot.desk.scale << (shot.shadow ? ", with the shadow" : "")
            << (shot.isLate ? ", late" : "");
}

/// A browser's window, unfocused and partly covered, as a window shot gives it: its frame, its title bar and its page
/// as the screen showed them.
class BrowserWindowShot : public testing::TestWithParam<BrowserShot> {};
INSTANTIATE_TEST_SUITE_P(
    Chromium, BrowserWindowShot,
    testing::Values(BrowserShot{{WindowManager::icewm, Compositor::picom}, {1920, 1080}},
                    BrowserShot{{WindowManager::icewm, Compositor::picom}, {1920, 1080}, true},
                    BrowserShot{{WindowManager::fluxbox}, {1920, 1080}},
                    BrowserShot{{WindowManager::fluxbox, Compositor::none, 2}, {2560, 1440}},
                    BrowserShot{{WindowManager::fluxbox}, {1920, 1080}, false, true},
                    BrowserShot{{WindowManager::openbox}, {1920, 1080}, false, true},
                    BrowserShot{{WindowManager::kwin, Compositor::windowManagers}, {1920, 1080}},
                    BrowserShot{{WindowManager::kwin, Compositor::windowManagers, 2}, {2560, 1440}, true},
                    // Where frames and pages came out right already.
                    BrowserShot{{WindowManager::openbox, Compositor::picom}, {1920, 1080}},
                    BrowserShot{{WindowManager::xfwm4, Compositor::windowManagers}, {1920, 1080}}));

QImage settledPicture(const TestDesktop& desktop, const QRect& area)
{
    QImage last;
    int stillFrames = 0;
    EXPECT_TRUE(eventually([&] {
        const QImage next = desktop.screenshot(area);
        stillFrames = next == last ? stillFrames + 1 : 0;
        last = next;
        return stillFrames == 10;
    }));
    return last;
}

QRect frameOf(const TestDesktop& desktop, const WindowInfo& window)
{
    const QList<uint32_t> extents =
        Platform::X11::readNumbers(window.id, desktop.x().atom("_NET_FRAME_EXTENTS"), desktop.x().link());
    const auto extent = [&](int index) { return int(extents.value(index)); };
    return window.geometry.adjusted(-extent(0), -extent(2), extent(1), extent(3));
}

TEST_P(BrowserWindowShot, HasTheFrameTitleBarAndPageThatTheScreenShowed)
{
    const auto& [desk, size, shadow, isLate] = GetParam();
    const int scale = int(desk.scale);
    TestDesktop desktop(onDesk(desk, size));
    const QString profile = desktop.home() + u"/profile"_s;
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    if (chromium.isEmpty())
        GTEST_SKIP() << "Chromium is not installed";
    QStringList browser = QStringList{chromium} + browserOptions(profile, scale);
    const QImage wallpaper = noise(size, 3);
    desktop.setWallpaper(wallpaper);
    ASSERT_TRUE(useSystemFrame(profile));
    const QString page = desktop.home() + u"/page.html"_s;
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(noisePage()) > 0);
    }
    // In points.
    browser << u"--disable-renderer-accessibility"_s << u"--window-position=60,60"_s << u"--window-size=900,600"_s
            << u"file://"_s + page;
    desktop.start(browser);
    WindowInfo window;
    desktop.await("the page", [&] {
        const QList<WindowInfo> windows = desktop.windows();
        const auto drawn = std::ranges::find_if(
            windows, [](const WindowInfo& each) { return each.isManaged && each.title.startsWith(u"drawn"_s); });
        window = drawn == windows.end() ? WindowInfo() : *drawn;
        return window.id != XCB_NONE;
    });
    const QRect frame = frameOf(desktop, window);
    ASSERT_GT(frame.height(), window.geometry.height()) << "the window manager's title bar";
    // Over the page, away from the browser's bars, which it draws anew when it loses the focus.
    const QRect pageCorner(window.geometry.bottomRight() - QPoint(350, 250) * scale, QSize(300, 200) * scale);
    // mutter shows a new window only once it has been drawn, and a busy browser draws its page in pieces: the page is
    // there where places all over its lower half, around the cover, differ from each other and from the desktop.
    QList<QPoint> places;
    const QRect lowerHalf = window.geometry.adjusted(0, window.geometry.height() / 2, -1, -1);
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 4; ++column)
            places.append(lowerHalf.topLeft() + QPoint(lowerHalf.width() * column / 4, lowerHalf.height() * row / 4));
    }
    desktop.await("the page on the screen", [&] {
        QList<QRgb> colours;
        for (const QPoint place : places) {
            const QRgb colour = desktop.pixel(place).rgb();
            if (colour == (wallpaper.pixel(place) | 0xff000000) || colours.contains(colour))
                return false;
            colours.append(colour);
        }
        return true;
    });
    const QImage focused = settledPicture(desktop, frame);

    const QRect beside(QPoint(frame.right() + 50 * scale, pageCorner.top()), pageCorner.size());
    const ForeignWindow cover(desktop,
                              {.geometry = isLate ? beside : pageCorner, .colour = Qt::yellow, .title = u"Cover"_s});
    ASSERT_TRUE(eventually([&] { return cover.hasFocus(); }));
    const int shadowReach = 100 * scale;
    const QRect shaded =
        cover.frameGeometry().adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach) & window.geometry;
    QImage expected = settledPicture(desktop, frame);
    {
        QPainter painter(&expected);
        painter.setClipRect(shaded.translated(-frame.topLeft()));
        painter.drawImage(0, 0, focused);
    }
    // A frame drawn without alpha shows over what lies behind it, which is not the frame.
    if (desk.compositor == Compositor::picom || desk.compositor == Compositor::xcompmgr) {
        desktop.setCompositor(Compositor::none);
        const QImage bare = settledPicture(desktop, frame);
        desktop.setCompositor(desk.compositor);
        QPainter painter(&expected);
        painter.setClipRegion(QRegion(expected.rect()) - window.geometry.translated(-frame.topLeft()));
        painter.drawImage(0, 0, bare);
        // Until the compositor has faded everything in again.
        settledPicture(desktop, frame);
    }

    RunningGlimra glimra(desktop, shadow ? "firstRunDone=true" : "firstRunDone=true\nwindowShadow=false");
    glimra.openOverlay();
    desktop.keyboard().press("space");
    if (isLate) {
        constexpr std::chrono::milliseconds busyFor(400);
        kill(pid_t(window.pid), SIGSTOP);
        QTimer::singleShot(busyFor, [pid = pid_t(window.pid)] { kill(pid, SIGCONT); });
    }
    desktop.mouse().click(window.geometry.topLeft() + QPoint(150, 200) * scale);
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    QImage shot = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }), QImage::Format_ARGB32);

    // Opaque wherever the window is, which a shadow's pixels are not.
    QRect opaque;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qAlpha(shot.pixel(x, y)) == 255)
                opaque |= QRect(x, y, 1, 1);
        }
    }
    if (shadow) {
        ASSERT_GT(shot.width(), frame.width());
        shot = shot.copy(opaque);
    }
    ASSERT_EQ(shot.size(), frame.size());
    EXPECT_EQ(opaque.size(), frame.size());

    // The corners that a manager rounds or cuts away may be clear, or partly so.
    const int corner = 16 * scale;
    qsizetype wrongInFrame = 0;
    qsizetype wrongOnPage = 0;
    qsizetype clear = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            const bool isInCorner =
                (y < corner || y >= shot.height() - corner) && (x < corner || x >= shot.width() - corner);
            if (qAlpha(pixel) < 255 && isInCorner)
                ++clear;
            else if (pixel != (expected.pixel(x, y) | 0xff000000))
                ++(window.geometry.contains(frame.topLeft() + QPoint(x, y)) ? wrongOnPage : wrongInFrame);
        }
    }
    EXPECT_EQ(wrongInFrame, 0) << "of "
                               << frame.width() * frame.height() - window.geometry.width() * window.geometry.height()
                               << " pixels of the frame and title bar";
    EXPECT_EQ(wrongOnPage, 0) << "of " << window.geometry.width() * window.geometry.height() << " pixels of the window";
    EXPECT_LE(clear, 4 * corner * corner);
}

} // namespace
} // namespace Testing
