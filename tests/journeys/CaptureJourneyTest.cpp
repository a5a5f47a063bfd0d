#include "Journey.h"
#include "tests/desktop/SlowPainter.h"
#include "tests/program/SharedCore.h"
#include "tests/support/HeldLock.h"

#include <QDir>
#include <QPainter>

#include <csignal>
#include <span>

namespace Testing {
namespace {

constexpr QRgb markRed = 0xFFE5383B;

bool hasPixel(const QImage& image, QRgb color)
{
    return std::ranges::count(std::span(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / 4),
                              color)
           > 0;
}

constexpr auto own = Compositor::windowManagers;

/// Openbox's desks, then those of `everyDesk()` on every other window manager, and three of them at scale 2 too.
std::vector<Desk> withEveryOtherManager(std::vector<Desk> onOpenbox)
{
    std::ranges::copy_if(everyDesk(), std::back_inserter(onOpenbox),
                         [](const Desk& desk) { return desk.windowManager != WindowManager::openbox; });
    onOpenbox.insert(onOpenbox.end(), {Desk{.windowManager = WindowManager::xfwm4, .compositor = own, .scale = 2},
                                       Desk{.windowManager = WindowManager::mutter, .compositor = own, .scale = 2},
                                       Desk{.windowManager = WindowManager::fluxbox, .scale = 2}});
    return onOpenbox;
}

/// Area shots, the same area again, pins and whole-screen shots that leave our windows out.
class Stills : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(
    OnEachDesktop, Stills,
    testing::ValuesIn(withEveryOtherManager({Desk{}, Desk{.compositor = Compositor::xcompmgr, .scale = 1.5},
                                             Desk{.compositor = Compositor::xcompmgr, .scale = 2},
                                             Desk{.compositor = Compositor::picom}})),
    deskName);

/// The first shot, taken from the first-run window over a program that paints late.
class FirstShot : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, FirstShot,
                         testing::ValuesIn(withEveryOtherManager({Desk{}, Desk{.scale = 2},
                                                                  Desk{.compositor = Compositor::picom}})),
                         deskName);

/// Window shots: a click takes the window under the pointer, with its frame, also where another covers it.
class WindowShots : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, WindowShots, testing::ValuesIn(everyDesk()), deskName);

TEST_P(Stills, TheSelectionReachesTheClipboardAndAPinPixelForPixel)
{
    TestDesktop desktop(onDesk(GetParam(), {1700, 1100}));
    RunningGlimra glimra(desktop);
    const QImage first = noise({1700, 1100});
    desktop.setWallpaper(first);
    // Outside the task bar, if there is one, and the shadow that a compositor may draw of it on the wallpaper.
    const QRect free = desktop.workArea();
    constexpr int shadowReach = 40;
    QRegion unshaded = free;
    for (const QRect& bar : QRegion(first.rect()) - free)
        unshaded -= bar.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
    const auto isWallpaper = [&unshaded](const QImage& shot, const QImage& wallpaper) {
        return std::ranges::all_of(unshaded,
                                   [&](const QRect& part) { return shot.copy(part) == wallpaper.copy(part); });
    };
    ASSERT_TRUE(eventually([&] { return isWallpaper(desktop.screenshot(), first); }));

    const QRect area(101, 83, 403, 301);
    glimra.openOverlay();
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    EXPECT_TRUE(pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); })) == first.copy(area));
    EXPECT_TRUE(pixelsOf(desktop.clipboard(u"image/tiff"_s)) == first.copy(area));

    // The same area again is taken afresh.
    const QImage second = noise(first.size(), 2);
    desktop.setWallpaper(second);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(area) == second.copy(area); }));
    glimra.openOverlay("ctrl+shift+5");
    ASSERT_TRUE(desktop.click(u"More"_s));
    ASSERT_TRUE(desktop.click(u"Pin"_s));
    const auto pin = desktop.controls().await(u"Pinned shot"_s);
    ASSERT_TRUE(pin);
    const QRect inside(100, 100, 200, 150);
    const QPoint corner = desktop.toPixels(pin->bounds.topLeft());
    EXPECT_TRUE(eventually([&] {
        // Accessibility tells the place in whole points only.
        const QImage around = desktop.screenshot(inside.translated(corner).adjusted(-2, -2, 2, 2));
        for (int shift = 0; shift < 25; ++shift) {
            if (around.copy({QPoint(shift % 5, shift / 5), inside.size()}) == second.copy(area).copy(inside))
                return true;
        }
        return false;
    }));

    // Neither the pin nor a card is in the next shot.
    glimra.openOverlay("ctrl+shift+3");
    const QImage whole = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    ASSERT_EQ(whole.size(), second.size());
    EXPECT_TRUE(isWallpaper(whole, second));
}

// Without a compositor, a busy program (a browser without a GPU) paints what our window covered long after the server
// has filled it in with the window's background. On a loaded machine our window may be painted once more as it goes,
// and a busy window manager takes its frame away only after the program has begun to watch the screen: here the
// manager stops until then. picom would still be fading such a frame out, with our window in it, when the still is
// taken.
TEST_P(FirstShot, ShowsWhatTheFirstRunWindowCoveredOnceItIsPaintedAgain)
{
    const int scale = static_cast<int>(GetParam().scale);
    TestDesktop desktop(onDesk(GetParam(), QSize(1280, 800) * scale));
    const QRect page(40, 60, 1200, 700);
    const ForeignWindow browser(
        desktop,
        {.geometry = {page.topLeft() * scale, page.size() * scale}, .colour = Qt::white, .title = u"Browser"_s});
    // Where the window manager has put it: a tiling one decides.
    const QRect pixels = browser.geometry();
    const QImage picture = noise(pixels.size());
    const SlowPainter painter(desktop, browser.id(), std::chrono::milliseconds(150), picture);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(browser.geometry()) == picture; }));
    RunningGlimra glimra(desktop, "");
    const SharedCore load;
    load.pin(static_cast<pid_t>(glimra.process().pid()));
    ASSERT_TRUE(desktop.controls().await(u"Take the first shot"_s));
    const QList<WindowInfo> windows = desktop.windows();
    const auto firstRun = std::ranges::find(windows, glimra.process().pid(), &WindowInfo::pid);
    ASSERT_NE(firstRun, windows.end());
    const xcb_window_t window = firstRun->id;
    ASSERT_FALSE(desktop.x().holdsResource(glimra.process().pid(), "DamageExt")) << "it watches the screen already";

    const bool holdsManager = GetParam().compositor != Compositor::picom;
    if (holdsManager)
        desktop.windowManager().sendSignal(SIGSTOP);
    // Pressed through accessibility: a stopped window manager would keep a click that it grabs to raise the window.
    ASSERT_TRUE(desktop.controls().press(u"Take the first shot"_s));
    desktop.await("the program to watch the screen as the first-run window goes", [&] {
        return !holdsManager
               || (!desktop.x().isViewable(window) && desktop.x().holdsResource(glimra.process().pid(), "DamageExt"));
    });
    desktop.windowManager().sendSignal(SIGCONT);
    desktop.await("the overlay", [&] { return glimra.showsOverlay(); });
    const QRect area = pixels.adjusted(20, 20, -20, -20);
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    const QImage copied = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    EXPECT_TRUE(copied == picture.copy(area.translated(-pixels.topLeft())));
}

TEST_P(WindowShots, AClickTakesACoveredWindowWithItsFrame)
{
    const int scale = static_cast<int>(GetParam().scale);
    TestDesktop desktop(onDesk(GetParam(), QSize(1280, 800) * scale));
    // So that nothing of the frame looks like the desktop behind it by chance.
    const QImage wallpaper = noise(QSize(1280, 800) * scale, 3);
    desktop.setWallpaper(wallpaper);
    ForeignWindow below(desktop,
                        {.geometry = {QPoint(100, 100) * scale, QSize(500, 300) * scale}, .title = u"Below"_s});
    const ForeignWindow above(desktop, {.geometry = {QPoint(400, 250) * scale, QSize(500, 300) * scale}});
    // At the size that the window manager gave it: a tiling one shares the screen between the two.
    const QImage content = noise(below.geometry().size());
    below.setPicture(content);
    const QRect frame = below.frameGeometry();
    // Above the window, where nothing covers its frame: the title bar, and the desktop in its rounded corners.
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), below.geometry().top() - frame.top()));
    // Away from the other window and from the shadow that a compositor may give it.
    const QRect uncovered(below.geometry().topLeft(), QSize(100, 50) * scale);
    ASSERT_TRUE(
        eventually([&] { return desktop.screenshot(uncovered) == content.copy(0, 0, uncovered.width(), 50 * scale); }));
    // Drawn as the manager draws it without the focus, which the newer window has; on a busy desktop fluxbox greys the
    // title only a while after the focus has gone.
    ASSERT_TRUE(eventually([&] { return above.hasFocus(); }));
    QImage seen;
    int stillFrames = 0;
    ASSERT_TRUE(eventually([&] {
        const QImage now = desktop.screenshot(titleBar);
        stillFrames = std::exchange(seen, now) == now ? stillFrames + 1 : 0;
        return stillFrames == 10;
    }));
    RunningGlimra glimra(desktop, "firstRunDone=true\nwindowShadow=false");

    glimra.openOverlay();
    desktop.mouse().click(below.geometry().topLeft() + QPoint(20, 20) * scale);
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    const QImage shot = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }), QImage::Format_ARGB32);
    EXPECT_EQ(shot.size(), frame.size());
    EXPECT_TRUE(shot.convertToFormat(QImage::Format_RGB32).copy(below.geometry().translated(-frame.topLeft()))
                == content);

    // The shot's title bar is the one on the screen, but for the corners that the screen shows as the desktop: those
    // are clear, or partly so.
    const int shadowReach = 40 * scale;
    const QRect shaded = above.frameGeometry().adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
    qsizetype wrong = 0;
    qsizetype clear = 0;
    for (int y = 0; y < titleBar.height(); ++y) {
        for (int x = 0; x < titleBar.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (shaded.contains(titleBar.topLeft() + QPoint(x, y)))
                continue;
            if (qAlpha(pixel) < 255)
                ++clear;
            else if (pixel != seen.pixel(x, y))
                ++wrong;
        }
    }
    // marco's compositor rounds the corners, where its frame's pixmap holds them square and in the frame's colours;
    // without it, marco now and then draws the title bar of a window that lost the focus once more, well after, so
    // that the screen before the capture showed another one.
    if (GetParam().windowManager == WindowManager::marco)
        GTEST_SKIP() << "the title bar is not compared: " << wrong << " pixels differ";
    EXPECT_EQ(wrong, 0) << "of " << titleBar.width() * titleBar.height() << " pixels of the title bar";
    EXPECT_LE(clear, 2 * 16 * 16 * scale * scale);
}

/// The window that the user works in keeps the focus while the overlay has the keys, for the window manager, for
/// `_NET_ACTIVE_WINDOW` and for its own program, so that its shot shows it as the user saw it.
class FocusedWindowShots : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, FocusedWindowShots, testing::ValuesIn(everyDesk()), deskName);

TEST_P(FocusedWindowShots, AWindowIsShotFocusedAndKeepsTheFocusAfterwards)
{
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    desktop.setWallpaper(noise({1280, 800}, 3));
    ForeignWindow other(desktop, {.geometry = {700, 420, 400, 250}, .title = u"Other"_s});
    ForeignWindow notes(desktop, {.geometry = {100, 100, 500, 300}, .title = u"Notes"_s});
    const QImage content = noise(notes.geometry().size());
    notes.setPicture(content);
    notes.activate();
    // Where the window manager has put it, once it shows there.
    const QRect corner(QPoint(), QSize(100, 50));
    ASSERT_TRUE(eventually(
        [&] { return desktop.screenshot(corner.translated(notes.geometry().topLeft())) == content.copy(corner); }));
    RunningGlimra glimra(desktop, "firstRunDone=true\nwindowShadow=false");
    Keyboard& keyboard = desktop.keyboard();
    const QRect frame = notes.frameGeometry();
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), notes.geometry().top() - frame.top()));
    ASSERT_TRUE(notes.hasFocus());
    ASSERT_TRUE(eventually([&] { return notes.believesItHasFocus(); }));
    const xcb_window_t active = desktop.x().activeWindow();
    QImage seen;
    ASSERT_TRUE(eventually([&] {
        const QImage now = desktop.screenshot(titleBar);
        return std::exchange(seen, now) == now;
    }));

    const auto keepsTheFocus = [&] {
        EXPECT_TRUE(eventually([&] { return notes.hasFocus(); }));
        EXPECT_TRUE(eventually([&] { return notes.believesItHasFocus(); }));
        EXPECT_TRUE(eventually([&] { return desktop.x().activeWindow() == active; }));
    };
    glimra.openOverlay();
    desktop.mouse().click(notes.geometry().topLeft() + QPoint(20, 20));
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    EXPECT_TRUE(notes.hasFocus());
    EXPECT_TRUE(notes.believesItHasFocus());
    EXPECT_EQ(desktop.x().activeWindow(), active);
    const QImage shot = pixelsOf(glimra.copiedBy([&] { keyboard.press("Return"); }), QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), frame.size());
    EXPECT_TRUE(shot.convertToFormat(QImage::Format_RGB32).copy(notes.geometry().translated(-frame.topLeft()))
                == content);
    // The corners that a compositor rounds are cleared in the shot, more or less: they tell nothing of the focus.
    constexpr int cornerReach = 16;
    qsizetype wrong = 0;
    for (int y = 0; y < titleBar.height(); ++y) {
        for (int x = 0; x < titleBar.width(); ++x) {
            if (y < cornerReach && (x < cornerReach || x >= titleBar.width() - cornerReach))
                continue;
            if (shot.pixel(x, y) != seen.pixel(x, y))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << titleBar.width() * titleBar.height() << " pixels of the title bar";
    desktop.await("the overlay to close", [&] { return !glimra.showsOverlay(); });
    keepsTheFocus();
    keyboard.press("7");
    EXPECT_TRUE(eventually([&] { return notes.keysPressed().contains(keyboard.keycodeOf("7")); }));

    // Typed at once, Esc waits for the overlay, and reaches it by another way than the keys typed once it shows.
    keyboard.press("ctrl+shift+4");
    keyboard.press("Escape");
    // The keyboard is held from the hot key on until Esc has closed the overlay.
    ASSERT_TRUE(eventually([&] {
        if (!other.grabInput())
            return false;
        other.releaseInput();
        return !glimra.showsOverlay();
    }));
    keepsTheFocus();
    keyboard.press("8");
    EXPECT_TRUE(eventually([&] { return notes.keysPressed().contains(keyboard.keycodeOf("8")); }));
    for (const char* key : {"Return", "Escape"})
        EXPECT_FALSE(notes.keysPressed().contains(keyboard.keycodeOf(key))) << key;
}

// A compositor that fades windows out shows one of ours for a while after it has closed, longer than a still may wait
// for it: the still shows what lies there now, the bare desktop and the window under it.
class AfterTheCard : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Scale, AfterTheCard, testing::Values(1, 2));

TEST_P(AfterTheCard, AStillRightAfterItClosedShowsWhatTheCompositorStillFadesOver)
{
    const int scale = GetParam();
    TestDesktop desktop(forJourney(
        {.size = QSize(1280, 800) * scale, .scale = qreal(scale), .compositor = Compositor::picom, .slowFades = true}));
    desktop.setWallpaper(noise(QSize(1280, 800) * scale));
    // Under the left part of the card, which shows at the bottom right.
    const QImage content = noise(QSize(450, 250) * scale, 2);
    const ForeignWindow below(desktop, {.geometry = {QPoint(700, 450) * scale, content.size()}, .picture = content});
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(below.geometry()) == content; }));
    RunningGlimra glimra(desktop);
    const auto card = [&] {
        const QList<WindowInfo> panels = glimra.panels();
        const auto found =
            std::ranges::find_if(panels, [](const WindowInfo& panel) { return panel.geometry.top() > 0; });
        return found == panels.end() ? std::nullopt : std::optional(found->geometry);
    };
    QImage before;
    ASSERT_TRUE(eventually([&] {
        const QImage now = desktop.screenshot();
        return std::exchange(before, now) == now;
    }));

    glimra.openOverlay();
    desktop.mouse().drag(QPoint(100, 100) * scale, QPoint(300, 300) * scale);
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    glimra.copiedBy([&] { desktop.keyboard().press("Return"); });
    desktop.await("the card", [&] { return card().has_value(); });
    const QRect place = *card();
    // A card stays while the pointer is over it.
    desktop.mouse().moveTo(QPoint(100, 100) * scale);
    desktop.await("the card to close", [&] { return !card(); });
    ASSERT_FALSE(desktop.screenshot(place) == before.copy(place)) << "the card fades out yet";

    glimra.openOverlay("ctrl+shift+3");
    const QImage whole = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    ASSERT_EQ(whole.size(), before.size());
    // The compositor's shadow of the window below is not drawn where the card was.
    const int shadowReach = 40;
    const QRect frame = below.frameGeometry();
    const QRegion shadow = QRegion(frame.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach)) - frame;
    qsizetype wrong = 0;
    QRect around;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (!shadow.contains(QPoint(x, y)) && whole.pixel(x, y) != before.pixel(x, y)) {
                ++wrong;
                around |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "within " << around.x() << "," << around.y() << " " << around.width() << "x"
                        << around.height() << "; the card was at " << place.x() << "," << place.y();
}

/// Whole-screen shots over a program that fills the screen, while the card of the last copy shows and right after it
/// has closed.
class OverAFullScreenProgram : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, OverAFullScreenProgram,
                         testing::Values(Desk{.windowManager = WindowManager::marco, .compositor = own},
                                         Desk{.windowManager = WindowManager::xfwm4, .compositor = own},
                                         Desk{.compositor = Compositor::picom}),
                         deskName);

TEST_P(OverAFullScreenProgram, WholeScreenShotsLeaveTheCardOut)
{
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    const QImage page = noise({1280, 800}, 4);
    const ForeignWindow player(desktop, {.geometry = {100, 100, 600, 400}, .picture = page, .title = u"Player"_s});
    player.client().askWindowManager(player.id(), "_NET_WM_STATE",
                                     {1, desktop.x().atom("_NET_WM_STATE_FULLSCREEN"), 0, 1});
    ASSERT_TRUE(eventually([&] { return desktop.screenshot() == page; }));
    RunningGlimra glimra(desktop);
    const auto showsCard = [&] {
        return std::ranges::any_of(glimra.panels(), [](const WindowInfo& panel) { return panel.geometry.top() > 0; });
    };
    const auto wholeScreen = [&] {
        glimra.openOverlay("ctrl+shift+3");
        return pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    };

    glimra.openOverlay();
    desktop.mouse().drag({100, 100}, {300, 300});
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    glimra.copiedBy([&] { desktop.keyboard().press("Return"); });
    desktop.await("the card", showsCard);
    desktop.mouse().moveTo({100, 100});
    EXPECT_TRUE(wholeScreen() == page) << "beside the card";

    desktop.await("the card to close", [&] { return !showsCard(); });
    EXPECT_TRUE(wholeScreen() == page) << "right after it closed";
}

TEST(Capture, AShotIsMarkedTypedOnAndSavedAndOutlivesTheProgram)
{
    TestDesktop desktop(forJourney());
    ForeignWindow notes(desktop, {.geometry = {100, 100, 700, 400}, .colour = Qt::white});
    notes.activate();
    RunningGlimra glimra(desktop);

    glimra.openOverlay();
    desktop.mouse().drag({150, 150}, {650, 450});
    ASSERT_TRUE(desktop.click(u"Frame"_s));
    desktop.mouse().drag({170, 170}, {300, 250});
    desktop.keyboard().press("t");
    desktop.mouse().click({350, 350});
    desktop.keyboard().type("far too long");
    desktop.keyboard().press("ctrl+BackSpace");
    desktop.keyboard().press("Escape");
    desktop.keyboard().press("ctrl+s");
    ASSERT_TRUE(desktop.controls().await(u"Saved"_s));
    ASSERT_EQ(glimra.savedFiles().size(), 1);
    const QImage saved = QImage(glimra.savedFiles().first()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), QSize(500, 300));
    EXPECT_TRUE(hasPixel(saved.copy(10, 10, 150, 100), markRed));
    EXPECT_TRUE(hasPixel(saved.copy(190, 180, 150, 60), markRed));

    const QDir history(glimra.historyFolder());
    QFile marks(history.filePath(history.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0) + u"/marks.json"_s));
    ASSERT_TRUE(marks.open(QIODevice::ReadOnly));
    EXPECT_THAT(marks.readAll().toStdString(), testing::HasSubstr("\"far too \""));

    // The keys went nowhere else, and now they come back.
    EXPECT_THAT(notes.keysPressed(), testing::Not(testing::Contains(desktop.keyboard().keycodeOf("f"))));
    EXPECT_TRUE(eventually([&] { return notes.hasFocus(); }));

    glimra.openOverlay("ctrl+shift+5");
    const QByteArray copied = glimra.copiedBy([&] { desktop.keyboard().press("Return"); });
    glimra.process().sendSignal(SIGTERM);
    EXPECT_EQ(glimra.process().wait(), 0);
    EXPECT_EQ(history.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_TRUE(eventually([&] { return desktop.clipboard(u"image/png"_s) == copied; }));
}

/// The keys after a hot key: held for the overlay, and let go where the program cannot take them.
class HotKeyBursts : public testing::TestWithParam<Desk> {};
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, HotKeyBursts, testing::ValuesIn(everyDesk()), deskName);

TEST_P(HotKeyBursts, KeysTypedInOneBurstWithTheHotKeyGoToTheOverlay)
{
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    ForeignWindow notes(desktop, {.geometry = {100, 100, 700, 400}, .colour = Qt::white});
    notes.activate();
    RunningGlimra glimra(desktop);
    Keyboard& keyboard = desktop.keyboard();

    keyboard.press("ctrl+shift+3");
    keyboard.press("ctrl+s");
    ASSERT_TRUE(desktop.controls().await(u"Saved"_s));
    EXPECT_EQ(glimra.savedFiles().size(), 1);

    keyboard.press("ctrl+shift+4");
    keyboard.press("Escape");
    // The keyboard is ours from the hot key on until the capture has ended, but for the moment between the keys that
    // waited going to the overlay and the overlay's own grab.
    ASSERT_TRUE(eventually([&] {
        if (!notes.grabInput())
            return false;
        notes.releaseInput();
        return !glimra.showsOverlay();
    }));
    for (const char* key : {"s", "Escape"})
        EXPECT_FALSE(notes.keysPressed().contains(keyboard.keycodeOf(key))) << key;
}

TEST_P(HotKeyBursts, AStoppedProgramLetsTheKeysAfterAHotKeyGoOnAndStartsNothingOnceItRunsAgain)
{
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    ForeignWindow terminal(desktop, {.geometry = {100, 100, 700, 400}, .colour = Qt::white});
    terminal.activate();
    RunningGlimra glimra(desktop);
    Keyboard& keyboard = desktop.keyboard();
    glimra.process().sendSignal(SIGSTOP);

    keyboard.press("ctrl+shift+4");
    for (const char* key : {"l", "s", "Return", "p", "w", "d", "Return"})
        keyboard.press(key);
    desktop.mouse().click(terminal.geometry().center());
    // Within the hot keys' two seconds, however long the program stays stopped.
    EXPECT_TRUE(eventually([&] { return terminal.keysPressed().count(keyboard.keycodeOf("Return")) == 2; }));
    EXPECT_TRUE(eventually([&] { return terminal.clickCount() == 1; }));
    EXPECT_TRUE(eventually([&] { return terminal.grabInput(); })) << "the desktop's keyboard is free";
    terminal.releaseInput();

    glimra.process().sendSignal(SIGCONT);
    // A capture started now, whose keys are its own, comes after anything that the old hot key would have started.
    glimra.openOverlay();
    keyboard.press("Escape");
    desktop.await("the overlay to close", [&] { return !glimra.showsOverlay(); });
    EXPECT_TRUE(desktop.clipboard(u"image/png"_s).isEmpty());
    EXPECT_TRUE(QDir(glimra.historyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Some window managers leave the focus on the desktop when a window that had it goes.
class FocusAfterwards : public testing::TestWithParam<Desk> {};
// i3 gives the focus to the window under the pointer as the overlay goes, as its users have it.
INSTANTIATE_TEST_SUITE_P(OnEachDesktop, FocusAfterwards, testing::ValuesIn([] {
                             std::vector<Desk> desks = everyDesk();
                             std::erase_if(desks,
                                           [](const Desk& desk) { return desk.windowManager == WindowManager::i3; });
                             return desks;
                         }()),
                         deskName);

TEST_P(FocusAfterwards, TheKeysTypedAfterACaptureReachTheWindowThatHadThem)
{
    TestDesktop desktop(onDesk(GetParam(), {1280, 800}));
    ForeignWindow terminal(desktop, {.geometry = {100, 100, 500, 300}, .colour = Qt::white, .title = u"Terminal"_s});
    ForeignWindow other(desktop, {.geometry = {700, 100, 300, 300}, .colour = Qt::darkGreen, .title = u"Other"_s});
    terminal.activate();
    RunningGlimra glimra(desktop);
    Keyboard& keyboard = desktop.keyboard();

    glimra.openOverlay();
    // Ending over the other window, where a manager that follows the pointer would put the focus.
    desktop.mouse().drag({150, 150}, other.geometry().center());
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    glimra.copiedBy([&] { keyboard.press("Return"); });
    desktop.await("the overlay to close", [&] { return !glimra.showsOverlay(); });
    keyboard.press("7");
    EXPECT_TRUE(eventually([&] { return terminal.keysPressed().contains(keyboard.keycodeOf("7")); }));
    EXPECT_FALSE(other.keysPressed().contains(keyboard.keycodeOf("7")));
}

TEST(Capture, SensitiveTextIsHiddenAndTheRestCopiedAsText)
{
    TestDesktop desktop(forJourney());
    QImage page(700, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(QFont(u"Inter"_s, 14));
    painter.drawText(40, 60, u"Please answer by Monday"_s);
    painter.drawText(40, 120, u"anna@example.org"_s);
    painter.end();
    const ForeignWindow mail(desktop, {.geometry = {100, 100, 700, 200}, .picture = page});
    RunningGlimra glimra(desktop);

    glimra.openOverlay();
    desktop.mouse().drag({110, 110}, {700, 280});
    ASSERT_TRUE(desktop.controls().await(u"Visible: e-mail"_s));
    ASSERT_TRUE(desktop.click(u"Hide 1"_s));
    ASSERT_TRUE(desktop.click(u"More"_s));
    EXPECT_EQ(glimra.copiedBy([&] { EXPECT_TRUE(desktop.click(u"Copy text"_s)); }, u"UTF8_STRING"_s),
              "Please answer by Monday");
}

TEST(Capture, AClickTakesACoveredWindowOnTheOtherMonitor)
{
    TestDesktop desktop(forJourney({.monitors = {{{0, 0, 900, 700}, 1}, {{900, 0, 1700, 1100}, 2}}}));
    const QImage content = noise({500, 300});
    const ForeignWindow below(desktop, {.geometry = {1000, 100, 500, 300}, .picture = content});
    const ForeignWindow above(desktop, {.geometry = {1200, 200, 500, 300}});
    RunningGlimra glimra(desktop, "firstRunDone=true\nwindowShadow=false");

    desktop.mouse().moveTo({100, 100});
    glimra.openOverlay();
    desktop.mouse().click({1050, 150});
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    const QImage shot = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));
    EXPECT_EQ(shot.size(), below.frameGeometry().size());
    EXPECT_TRUE(shot.copy(below.geometry().translated(-below.frameGeometry().topLeft())) == content);
}

TEST(Capture, TheOverlayTakesTheKeysOnceAnotherProgramsMenuLetsGo)
{
    TestDesktop desktop(forJourney());
    ForeignWindow notes(desktop, {});
    RunningGlimra glimra(desktop);
    ASSERT_TRUE(notes.grabInput());
    ASSERT_TRUE(desktop.trayHost().trigger(u"Capture Area"_s));
    ASSERT_TRUE(desktop.controls().await(u"whole screen"_s));
    notes.releaseInput();
    ASSERT_TRUE(eventually([&] { return !notes.grabInput() || (notes.releaseInput(), false); }));

    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    desktop.keyboard().press("alt+Left");
    EXPECT_TRUE(desktop.controls().await(u"1279 × 800 pt"_s));
    desktop.keyboard().press("Escape");
    EXPECT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));
}

// Another program may hold the settings file's lock for as long as it likes, and a home on the network may stop
// answering: neither may keep the overlay and the keyboard.
TEST(Capture, EscapeEndsTheCaptureWhileAnotherProgramHoldsTheSettingsFile)
{
    TestDesktop desktop(forJourney());
    ForeignWindow notes(desktop, {.geometry = {100, 100, 700, 400}, .colour = Qt::white});
    notes.activate();
    RunningGlimra glimra(desktop);
    const QString settings = desktop.home() + u"/config/Glimra/Glimra.conf"_s;
    const auto storesAnArea = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\nlast-");
    };
    auto lock = std::make_unique<HeldLock>(settings + u".lock"_s);

    glimra.openOverlay();
    desktop.mouse().drag({150, 150}, {650, 450});
    desktop.keyboard().press("Escape");
    ASSERT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));
    ASSERT_TRUE(eventually([&] { return notes.grabInput(); }));
    notes.releaseInput();
    // The area is remembered all the same.
    glimra.openOverlay("ctrl+shift+5");
    ASSERT_TRUE(desktop.controls().await(u"500 × 300 pt"_s));
    desktop.keyboard().press("Escape");
    ASSERT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));

    EXPECT_FALSE(storesAnArea());
    lock.reset();
    EXPECT_TRUE(eventually(storesAnArea));
    EXPECT_EQ(glimra.process().errors().count("Glimra: locked"), 1) << glimra.process().errors().toStdString();

    // Quitting waits a little for the file, not for ever.
    lock = std::make_unique<HeldLock>(settings + u".lock"_s);
    glimra.openOverlay();
    desktop.mouse().drag({200, 200}, {300, 300});
    desktop.keyboard().press("Escape");
    ASSERT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));
    glimra.process().sendSignal(SIGTERM);
    EXPECT_EQ(glimra.process().wait(), 0);
}

TEST(Capture, MarkedWorkSurvivesTheLossOfAMonitor)
{
    const Monitor first{{0, 0, 1200, 800}};
    TestDesktop desktop(forJourney({.monitors = {first, {{1200, 0, 900, 700}}}}));
    RunningGlimra glimra(desktop);
    desktop.mouse().moveTo({1500, 300});
    glimra.openOverlay("ctrl+shift+3");
    desktop.mouse().drag({1400, 200}, {1600, 300});
    ASSERT_TRUE(eventually([&] { return hasPixel(desktop.screenshot({1480, 230, 40, 40}), markRed); }));

    desktop.setMonitors({first});
    EXPECT_TRUE(eventually([&] { return QFile::exists(glimra.historyFolder() + u"/index.json"_s); }));
    EXPECT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));
}

} // namespace
} // namespace Testing
