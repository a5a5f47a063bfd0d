/*
 * Puts real panels on a test X desktop and judges them by screen pixels, keyboard focus and the
 * clicks a foreign window counts. Each test makes its own TestDesktop first, so that it outlives
 * the panels on it, then fills a panel with a Swatch, mostly through present(). The X server
 * answers in its own time, so outcomes are polled with eventually() or turns(), and a check made
 * at once follows a wait that gives it meaning.
 */
#include "Glimra/Common/Panels/QuietPanel.h"

#include "Swatch.h"
#include "tests/desktop/ForeignWindow.h"

#include <QSignalSpy>

using namespace Glimra;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

const QColor wallpaper(TestDesktop::plainWallpaper);

Swatch* present(QuietPanel& panel, const QRect& frame, const QColor& colour, double cornerRadius = 0)
{
    auto* content = new Swatch(colour, cornerRadius);
    panel.setContent(content);
    panel.setFrame(frame);
    panel.show();
    return content;
}

[[nodiscard]] bool turns(const TestDesktop& desktop, QPoint pixel, const QColor& colour)
{
    return eventually([&] { return desktop.pixel(pixel) == colour; });
}

TEST(QuietPanel, HasTheKeysOnlyFromAClickUntilItHides)
{
    TestDesktop desktop({.compositor = Compositor::xcompmgr, .bus = false});
    ForeignWindow notes(desktop, {});
    notes.activate();
    QuietPanel panel({.shadow = true, .cornerRadius = 0});
    QString offered;
    // True for A means that the panel keeps the key: both letters are offered here, but only b
    // goes on to the content.
    panel.onKey = [&offered](const QKeyEvent& event) {
        offered += event.text();
        return event.key() == Qt::Key_A;
    };
    const Swatch* content = present(panel, {200, 200, 100, 100}, Qt::red);
    ASSERT_TRUE(turns(desktop, {250, 250}, Qt::red));
    EXPECT_TRUE(notes.hasFocus());

    // The frame's last row is y = 299, so 303 lies in the room for the shadow, and the click must
    // reach the window beneath.
    desktop.mouse().click({250, 303});
    EXPECT_TRUE(eventually([&] { return notes.clickCount() == 1; })) << "the shadow takes no clicks";
    desktop.mouse().click({250, 250});
    ASSERT_TRUE(eventually([&] { return panel.isActiveWindow(); }));
    desktop.keyboard().type("ab");
    ASSERT_TRUE(eventually([&] { return offered == u"ab"_s; }));
    EXPECT_EQ(content->typed, u"b"_s);

    panel.hide();
    EXPECT_TRUE(eventually([&] { return notes.hasFocus(); }));
}

TEST(QuietPanel, ThatIgnoresTheMousePassesClicksOnAndRefusesTheKeys)
{
    TestDesktop desktop({.bus = false});
    ForeignWindow notes(desktop, {});
    notes.activate();
    QuietPanel panel({.ignoresMouse = true});
    present(panel, {200, 200, 100, 100}, Qt::red);
    panel.takeKeys();
    // The wait comes first because a panel that is not yet on screen could not have taken the
    // focus, whatever takeKeys() did.
    ASSERT_TRUE(turns(desktop, {250, 250}, Qt::red));
    EXPECT_TRUE(notes.hasFocus());

    desktop.mouse().click({250, 250});
    EXPECT_TRUE(eventually([&] { return notes.clickCount() == 1; }));
}

TEST(QuietPanel, HasAShadowUnderACompositorAndNoBlackBoxWithoutOne)
{
    // At scale 2 the card's 50 to 150 points cover pixels 100 to 299. Its radius of 16 points is
    // 32 pixels, so (102, 102) falls in the cut-off corner, as (605, 405) falls outside the disc.
    TestDesktop desktop({.scale = 2, .bus = false});
    QuietPanel card({.shadow = true, .cornerRadius = 16});
    present(card, {50, 50, 100, 100}, Qt::white, 16);
    QuietPanel curtain({.level = Panel::Level::screenSaver});
    present(curtain, {300, 0, 100, 100}, QColor(0, 0, 0, 117));
    QuietPanel disc({.ignoresMouse = true});
    present(disc, {300, 200, 100, 100}, Qt::white, 50);
    const QPoint belowCard(200, 304);
    const QPoint inCurtain(700, 100);
    const auto isCutOut = [&] {
        const QImage screen = desktop.screenshot();
        const auto are = [&screen](const QColor& colour, const QList<QPoint>& pixels) {
            return std::ranges::all_of(pixels, [&](QPoint pixel) { return screen.pixelColor(pixel) == colour; });
        };
        return are(Qt::white, {{100, 200}, {299, 200}, {200, 100}, {200, 299}, {700, 500}})
               && are(wallpaper, {{99, 200}, {300, 200}, {102, 102}, belowCard, inCurtain, {605, 405}});
    };
    EXPECT_TRUE(eventually(isCutOut));

    desktop.setCompositor(Compositor::xcompmgr);
    const auto isShaded = [&](QPoint pixel) {
        const int blue = desktop.pixel(pixel).blue();
        // The curtain's alpha of 117 lets 138/255 of the wallpaper through, about 54 %, which is
        // just above the lower bound of half. Solid black fails, and so does a shadow that is not
        // drawn.
        return blue < wallpaper.blue() && blue > wallpaper.blue() / 2;
    };
    EXPECT_TRUE(eventually([&] { return isShaded(belowCard) && isShaded(inCurtain); }));

    desktop.setCompositor(Compositor::none);
    EXPECT_TRUE(eventually(isCutOut));
}

TEST(QuietPanel, LiesExactlyOnItsFrameOnEachDisplay)
{
    const TestDesktop desktop(
        {.monitors = {{{0, 0, 600, 600}, 1}, {{600, 0, 900, 600}, 1.5}, {{1500, 0, 800, 600}, 2}}, .bus = false});
    QuietPanel panel({.shadow = true, .cornerRadius = 0});
    present(panel, {10, 10, 10, 10}, Qt::red);

    // At the edges, where the room for the shadow lies on another display.
    const std::pair<QRect, QRect> cases[] = {{{1500, 20, 100, 60}, {1500, 40, 200, 120}},
                                             {{1100, 20, 100, 60}, {1350, 30, 150, 90}},
                                             {{500, 20, 100, 60}, {500, 20, 100, 60}},
                                             {{600, 20, 100, 60}, {600, 30, 150, 90}}};
    // A display keeps its origin in pixels, and only the offset within it is scaled: x = 1100 on
    // the display at 600 with scale 1.5 gives 600 + 500 * 1.5 = 1350. The width of 100 gives 150,
    // so the panel ends right at the border, 1500.
    for (const auto& [frame, pixels] : cases) {
        panel.setFrame(frame);
        // The ring of wallpaper, one pixel wide, catches a panel that is a pixel too large or
        // paints beyond its frame.
        QImage expected(pixels.size() + QSize(2, 2), QImage::Format_RGB32);
        expected.fill(wallpaper);
        QPainter(&expected).fillRect(QRect({1, 1}, pixels.size()), Qt::red);
        ASSERT_TRUE(eventually([&, around = pixels.adjusted(-1, -1, 1, 1)] {
            return desktop.screenshot(around) == expected;
        })) << frame.x();
        EXPECT_TRUE(panel.frame() == frame);
    }
}

TEST(QuietPanel, StaysAboveLowerLevelsAndRaisedWindowsOnEveryWorkspace)
{
    TestDesktop desktop({.bus = false});
    QuietPanel card({.level = Panel::Level::status});
    present(card, {200, 200, 50, 50}, Qt::white);
    QuietPanel pin({.level = Panel::Level::floating});
    present(pin, {200, 200, 100, 100}, Qt::red);
    // (210, 210) lies in both panels, (290, 290) in the pin alone. The pin is shown last, so it is
    // the lower level that must keep it under the card.
    const auto isInOrder = [&] {
        return desktop.pixel({210, 210}) == Qt::white && desktop.pixel({290, 290}) == Qt::red;
    };
    EXPECT_TRUE(eventually(isInOrder));

    // As the window managers do that raise to the very top.
    const ForeignWindow notes(desktop, {});
    const XClient& x = desktop.x();
    for (const QuietPanel* panel : {&card, &pin}) {
        // With no sibling named, this mode sends a window to the bottom of the whole stack: first
        // the card, then the pin beneath it. Both must come back up, and in the right order.
        const uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(x.link(), panel->winId(), XCB_CONFIG_WINDOW_STACK_MODE, &below);
    }
    x.setNumbers(x.root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, {notes.id()});
    x.synchronize();
    EXPECT_TRUE(eventually(isInOrder));

    x.askWindowManager(x.root(), "_NET_CURRENT_DESKTOP", {1});
    // (110, 110) is outside both panels, so wallpaper there proves that the workspace has changed
    // before the order is checked again.
    ASSERT_TRUE(turns(desktop, {110, 110}, wallpaper));
    EXPECT_TRUE(eventually(isInOrder));
}

TEST(QuietPanel, FadesToItsOpacityAndOutAndCanShowAgain)
{
    const TestDesktop desktop({.compositor = Compositor::xcompmgr, .bus = false});
    QuietPanel panel({});
    panel.setContent(new Swatch(Qt::white));
    panel.setFrame({200, 200, 100, 100});
    panel.setOpacity(0.4);
    QSignalSpy fadedOut(&panel, &QuietPanel::fadedOut);
    // White at 0.4 gives 102 plus six tenths of the wallpaper's red; the margin is for rounding.
    const auto showsFaintly = [&] {
        return std::abs(desktop.pixel({250, 250}).red() - (0.4 * 255 + 0.6 * wallpaper.red())) < 2;
    };

    panel.fadeIn(50ms);
    EXPECT_TRUE(eventually(showsFaintly));
    panel.fadeOut(50ms);
    ASSERT_TRUE(eventually([&] { return fadedOut.size() == 1; }));
    EXPECT_FALSE(panel.isVisible());
    ASSERT_TRUE(turns(desktop, {250, 250}, wallpaper));
    // The panel has just faded away, yet a plain show() must bring it back at 0.4.
    panel.show();
    EXPECT_TRUE(eventually(showsFaintly));
}

} // namespace
