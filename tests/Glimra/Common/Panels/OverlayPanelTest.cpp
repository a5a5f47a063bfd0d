#include "Glimra/Common/Panels/OverlayPanel.h"

#include "Platform/Screen/Display.h"
#include "Platform/X11/Connection.h"
#include "Swatch.h"
#include "tests/desktop/ForeignWindow.h"
#include "tests/support/WindowBuffer.h"

#include <QDialog>
#include <QSignalSpy>

#include <chrono>
#include <thread>

using namespace Glimra;
using namespace Testing;

namespace {

Swatch* present(OverlayPanel& panel, const QColor& colour = Qt::red)
{
    auto* content = new Swatch(colour);
    panel.setContent(content);
    panel.show();
    panel.takeKeys();
    return content;
}

[[nodiscard]] bool getsKeys(TestDesktop& desktop, Swatch* content)
{
    content->typed.clear();
    if (!eventually([content] { return content->hasFocus(); }))
        return false;
    desktop.keyboard().type("k");
    return eventually([content] { return content->typed == u"k"_s; });
}

/// A content that paints all of its panel red, as the overlay's view does.
class Frame final : public QWidget {
public:
    Frame() { setAttribute(Qt::WA_OpaquePaintEvent); }

private:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::red); }
};

/// A content that paints nothing, and leaves what the panel's buffer holds, as the overlay's view does where its first
/// frame was drawn there already.
class Untouched final : public QWidget {
public:
    Untouched() { setAttribute(Qt::WA_OpaquePaintEvent); }

private:
    void paintEvent(QPaintEvent* /*event*/) override {}
};

/// Whether the screen comes to show the display filled with the colour, and the rest as it was.
[[nodiscard]] bool showsFilled(const TestDesktop& desktop, const QImage& bare, const Platform::Display& display,
                               const QColor& colour)
{
    QImage expected = bare;
    QPainter(&expected).fillRect(display.pixels(), colour);
    return eventually([&] { return desktop.screenshot() == expected; });
}

/// Until what Qt and the server had for the panel is through.
void settle(const TestDesktop& desktop)
{
    Platform::X11::synchronize();
    desktop.x().synchronize();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool canGrabKeyboard(const XClient& client)
{
    xcb_connection_t* link = client.link();
    const auto cookie =
        xcb_grab_keyboard(link, false, client.root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_ungrab_keyboard(link, XCB_CURRENT_TIME);
    return Platform::X11::reply(xcb_grab_keyboard_reply, cookie, link)->status == XCB_GRAB_STATUS_SUCCESS;
}

TEST(OverlayPanel, CoversExactlyItsDisplayEachTimeItShows)
{
    // In whole points, Qt makes the second a pixel too wide and the third a pixel too narrow.
    const TestDesktop desktop({.monitors = {{{0, 0, 400, 500}, 1},
                                            {{400, 0, 601, 401}, 2},
                                            {{1001, 0, 803, 402}, 1.75},
                                            {{1804, 50, 700, 400}, 1.5}},
                               .bus = false});
    const QImage bare = desktop.screenshot();
    for (const Platform::Display& display : Platform::displays()) {
        OverlayPanel panel(display);
        panel.warmUp();
        for (const QColor colour : {Qt::red, Qt::green}) {
            present(panel, colour);
            ASSERT_TRUE(showsFilled(desktop, bare, display, colour)) << display.scale;
            panel.hide();
        }
    }
}

// Qt's buffer for the window is memory shared with the server, which holds its pages as long as either of us maps them.
TEST(OverlayPanel, GivesBackItsBufferAtRestAndCoversItsDisplayAgainAfter)
{
    const TestDesktop desktop({.monitors = {{{0, 0, 640, 480}, 1}, {{640, 0, 800, 600}, 2}}, .bus = false});
    const QImage bare = desktop.screenshot();
    for (const Platform::Display& display : Platform::displays()) {
        OverlayPanel panel(display);
        panel.warmUp();
        for (const QColor colour : {Qt::red, Qt::green}) {
            const Residency warm = residency(panel);
            ASSERT_GT(warm.pages, 0U);
            EXPECT_EQ(warm.resident, warm.pages) << display.scale;
            panel.rest();
            EXPECT_EQ(residency(panel).resident, 0U) << display.scale;

            panel.wake(4);
            present(panel, colour);
            ASSERT_TRUE(showsFilled(desktop, bare, display, colour)) << display.scale;
            panel.hide();
            settle(desktop);
        }
    }
}

// The overlay's first frame is drawn into the hidden panel's buffer on another thread, and the screen shows that memory
// once the panel is shown. Under Qt's own scaling each paint wraps the buffer in a picture anew.
TEST(OverlayPanel, ShowsWhatWasDrawnIntoItsBufferWhileHidden)
{
    const TestDesktop desktop({.monitors = {{{0, 0, 640, 480}, 1}, {{640, 0, 800, 600}, 2}}, .bus = false});
    const QImage bare = desktop.screenshot();
    for (const Platform::Display& display : Platform::displays()) {
        OverlayPanel panel(display);
        panel.warmUp();
        for (const QColor colour : {Qt::red, Qt::green}) {
            QImage buffer = panel.bufferToDrawInto();
            ASSERT_FALSE(buffer.isNull()) << display.scale;
            ASSERT_TRUE(buffer.rect().contains(QRect({}, display.pixels().size()))) << display.scale;
            std::thread([&] { buffer.fill(colour); }).join();
            panel.setContent(new Untouched);
            panel.show();
            ASSERT_TRUE(showsFilled(desktop, bare, display, colour)) << display.scale;
            panel.hide();
            settle(desktop);
        }
    }
}

// The server copies a frame out of those pages only when it comes to the request: had it not yet, its read faulted the
// pages in again just after they were given back.
TEST(OverlayPanel, GivesBackItsBufferWhileTheServerIsStillToReadIt)
{
    const TestDesktop desktop({.bus = false});
    OverlayPanel panel(Platform::displays().first());
    panel.warmUp();
    settle(desktop);
    QBackingStore* store = panel.backingStore();
    store->beginPaint(panel.rect());
    QPainter(store->paintDevice()).fillRect(panel.rect(), Qt::black);
    store->endPaint();

    // Held by the test's own connection, the server carries out nothing of the program's until it lets go.
    xcb_connection_t* link = desktop.x().link();
    xcb_grab_server(link);
    desktop.x().synchronize();
    // What the panel's warming up ends with: the server reads the whole buffer once.
    store->scroll(panel.rect(), 0, 0);
    std::jthread release([link] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        xcb_ungrab_server(link);
        xcb_flush(link);
    });
    panel.rest();
    release.join();
    settle(desktop);
    EXPECT_EQ(residency(panel).resident, 0U);
}

// The panel keeps the server from sending its first frame twice, but what a window uncovers later is drawn again.
TEST(OverlayPanel, ShowsItsContentAgainWhereAnotherWindowUncoversIt)
{
    for (const Compositor compositor : {Compositor::none, Compositor::xcompmgr}) {
        const TestDesktop desktop({.compositor = compositor, .bus = false});
        OverlayPanel panel(Platform::displays().first());
        auto* frame = new Frame;
        panel.setContent(frame);
        panel.show();
        ASSERT_TRUE(eventually([&] { return desktop.pixel({150, 150}) == Qt::red; }));
        settle(desktop);
        {
            const ForeignWindow menu(desktop, {.colour = Qt::blue, .isManaged = false});
            ASSERT_TRUE(eventually([&] { return desktop.pixel({150, 150}) == Qt::blue; }));
        }
        EXPECT_TRUE(eventually([&] { return desktop.pixel({150, 150}) == Qt::red; })) << int(compositor);
    }
}

TEST(OverlayPanel, HasTheKeysBeforeAnyClickHandsThemOnAndGivesThemBack)
{
    TestDesktop desktop({.monitors = {{{0, 0, 640, 480}}, {{640, 0, 640, 480}}}, .bus = false});
    ForeignWindow notes(desktop, {});
    notes.activate();
    OverlayPanel left(Platform::displays().at(0));
    OverlayPanel right(Platform::displays().at(1));
    const QSignalSpy losses(&left, &OverlayPanel::keysLost);

    EXPECT_TRUE(getsKeys(desktop, present(left)));
    EXPECT_TRUE(getsKeys(desktop, present(right)));
    EXPECT_FALSE(left.hasKeys());
    EXPECT_TRUE(right.hasKeys());
    // The window that had the focus keeps it meanwhile, as far as anybody can tell.
    EXPECT_TRUE(notes.hasFocus());
    EXPECT_TRUE(notes.believesItHasFocus());
    EXPECT_TRUE(notes.keysPressed().isEmpty());

    left.hide();
    right.hide();
    ASSERT_TRUE(eventually([&] { return notes.hasFocus(); }));
    desktop.keyboard().type("n");
    EXPECT_TRUE(eventually([&] { return notes.keysPressed().size() == 1; }));
    EXPECT_TRUE(losses.isEmpty());
}

TEST(OverlayPanel, KeepsTheKeysWhenTheWindowThatHadTheFocusCloses)
{
    TestDesktop desktop({.bus = false});
    auto notes = std::make_unique<ForeignWindow>(desktop, ForeignWindow::Options{});
    notes->activate();
    OverlayPanel panel(Platform::displays().first());
    Swatch* content = present(panel);
    ASSERT_TRUE(getsKeys(desktop, content));

    // Another window that takes the focus meanwhile gets none of the keys.
    ForeignWindow intruder(desktop, {.geometry = {300, 300, 200, 100}});
    intruder.activate();
    EXPECT_TRUE(getsKeys(desktop, content));
    EXPECT_TRUE(intruder.keysPressed().isEmpty());

    notes.reset();
    ASSERT_TRUE(eventually([&] { return !canGrabKeyboard(desktop.x()); }));
    EXPECT_TRUE(getsKeys(desktop, content));
    EXPECT_TRUE(intruder.keysPressed().isEmpty());
}

TEST(OverlayPanel, TakesTheKeysOnceAForeignMenuLetsGo)
{
    TestDesktop desktop({.bus = false});
    ForeignWindow menu(desktop, {.isManaged = false});
    ASSERT_TRUE(menu.grabInput());
    OverlayPanel panel(Platform::displays().first());
    Swatch* content = present(panel);
    ASSERT_TRUE(eventually([&] { return desktop.pixel({150, 150}) == Qt::red; }));
    EXPECT_TRUE(panel.hasKeys());

    menu.releaseInput();

    ASSERT_TRUE(eventually([&] { return !canGrabKeyboard(desktop.x()); }));
    EXPECT_TRUE(getsKeys(desktop, content));
}

TEST(OverlayPanel, ReportsALostFocusAndTakesItBack)
{
    TestDesktop desktop({.bus = false});
    // Where a window of ours has the focus, the panel takes it, and another window can take it from the panel.
    QWidget ours;
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ours));
    OverlayPanel panel(Platform::displays().first());
    const QSignalSpy losses(&panel, &OverlayPanel::keysLost);
    Swatch* content = present(panel);
    ASSERT_TRUE(getsKeys(desktop, content));

    ForeignWindow intruder(desktop, {});
    intruder.activate();
    ASSERT_TRUE(eventually([&] { return losses.size() == 1; }));
    EXPECT_FALSE(panel.hasKeys());

    panel.takeKeys();
    EXPECT_TRUE(getsKeys(desktop, content));
}

TEST(OverlayPanel, GetsInputWhileOneOfOurDialogsIsModal)
{
    TestDesktop desktop({.bus = false});
    OverlayPanel panel(Platform::displays().first());
    panel.warmUp();
    QDialog question;
    question.setModal(true);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    // Qt takes the dialog for active before the window manager has given it the focus, which would then take the
    // focus from the panel again.
    ASSERT_TRUE(eventually([&] { return desktop.x().focusWindow() == question.winId(); }));

    EXPECT_TRUE(getsKeys(desktop, present(panel)));
}

} // namespace
