#include "Browser.h"
#include "Journey.h"

#include <QStandardPaths>

namespace Testing {
namespace {

constexpr QRgb ringColour = qRgb(0xe3, 0x1b, 0x6d);

/// A text field that has the focus: the browser draws a ring around it while its window is focused. Its caret, which
/// blinks, is not drawn.
constexpr QByteArrayView page = R"(<!doctype html><html><head><meta charset="utf-8"><title>Notes</title><style>
body { margin: 40px; background: #fbfaf7; }
input { width: 300px; height: 30px; border: 1px solid #888; caret-color: transparent; }
input:focus { outline: 6px solid #e31b6d; outline-offset: 4px; }
</style></head><body><input autofocus></body></html>
)";

/// Chromium draws its own title bar, and a focus ring in the page, by what X11 tells it of its focus.
class FocusedBrowserShots : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(
    Chromium, FocusedBrowserShots,
    testing::Values(Desk{}, Desk{.windowManager = WindowManager::xfwm4},
                    Desk{.windowManager = WindowManager::kwin, .compositor = Compositor::windowManagers},
                    Desk{.windowManager = WindowManager::mutter, .compositor = Compositor::windowManagers}),
    deskName);

TEST_P(FocusedBrowserShots, ItsTitleBarAndFocusRingAreShotAsTheScreenShowedThem)
{
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    if (chromium.isEmpty())
        GTEST_SKIP() << "Chromium is not installed";
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    const QString file = desktop.home() + u"/page.html"_s;
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(page.data(), page.size()) > 0);
    }
    QStringList options = browserOptions(desktop.home() + u"/profile"_s, 1);
    // Its page would be read out on the accessibility bus too, where the test looks for Glimra's controls.
    options << u"--disable-renderer-accessibility"_s << u"--window-position=100,100"_s << u"--window-size=700,400"_s
            << u"--app=file://"_s + file;
    desktop.start(QStringList{chromium} + options);
    WindowInfo browser;
    desktop.await("the browser's window", [&] {
        const QList<WindowInfo> windows = desktop.windows();
        const auto found = std::ranges::find(windows, u"Notes"_s, &WindowInfo::title);
        if (found == windows.end())
            return false;
        browser = *found;
        return !extentOf(desktop.screenshot(browser.geometry), ringColour).isEmpty();
    });
    RunningGlimra glimra(desktop, "firstRunDone=true\nwindowShadow=false");
    // As the user saw it, once nothing moves.
    QImage seen;
    ASSERT_TRUE(eventually([&] {
        const QImage now = desktop.screenshot(browser.geometry);
        return std::exchange(seen, now) == now;
    }));
    const QRect ringOnScreen = extentOf(seen, ringColour);
    ASSERT_FALSE(ringOnScreen.isEmpty());

    glimra.openOverlay();
    desktop.mouse().click(browser.geometry.center());
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    const QImage shot = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    const QRect ringInShot = extentOf(shot, ringColour);
    ASSERT_EQ(ringInShot.size(), ringOnScreen.size()) << "the ring around the focused field";

    // The shot may have the manager's frame around the window, or the browser's own shadow.
    const QPoint offset = ringInShot.topLeft() - ringOnScreen.topLeft();
    constexpr int titleBarHeight = 24;
    constexpr int buttonsWidth = 160;
    const QRect titleBar(QPoint(20, 4), QSize(seen.width() - 20 - buttonsWidth, titleBarHeight));
    EXPECT_TRUE(shot.copy(titleBar.translated(offset)) == seen.copy(titleBar)) << "the browser's title bar";
}

} // namespace
} // namespace Testing
