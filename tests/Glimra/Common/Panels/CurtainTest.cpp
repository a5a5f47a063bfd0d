/*
 * Checks on a test desktop that the curtain dims just its own display, lies at the right height
 * among other windows and passes on the mouse. What is seen is read from screenshots, so the
 * windows, the compositor and the X server all take part. Changes arrive there with a delay, which
 * is why most checks wait with eventually().
 */
#include "Glimra/Common/Panels/Curtain.h"

#include "Glimra/Common/Panels/OverlayPanel.h"
#include "Glimra/Common/Panels/QuietPanel.h"
#include "Swatch.h"
#include "tests/desktop/ForeignWindow.h"

using namespace Glimra;
using namespace Testing;

namespace {

const QColor wallpaper(TestDesktop::plainWallpaper);
const QColor shade(0, 0, 0, 117);

/// Whether every pixel of the area has one colour.
[[nodiscard]] bool isAll(const TestDesktop& desktop, const QRect& area, const QColor& colour)
{
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(colour);
    return desktop.screenshot(area) == expected;
}

// The middle display's size in points is not whole, so the window is a point larger than the display.
TEST(Curtain, CoversItsDisplayExactlyAsAPanelOfItsColourLooksAndFollowsTheCompositor)
{
    TestDesktop desktop({.monitors = {{{0, 0, 600, 600}, 1}, {{600, 0, 901, 600}, 2}, {{1501, 0, 600, 600}, 1.5}},
                         .compositor = Compositor::xcompmgr,
                         .bus = false});
    const QList<Platform::Display> displays = Platform::displays();
    ASSERT_EQ(displays.size(), 3);
    QuietPanel reference({.level = Panel::Level::screenSaver});
    reference.setContent(new Swatch(shade));
    reference.setFrame({100, 100, 100, 100});
    reference.show();
    // The blended colour is measured on an ordinary panel instead of being worked out, so the
    // curtain is held to exactly what the compositor makes of the same shade.
    ASSERT_TRUE(eventually([&] { return desktop.pixel({150, 150}) != wallpaper; }));
    const QColor shaded = desktop.pixel({150, 150});

    Curtain curtain(displays[1], shade);
    curtain.show();
    const QRect pixels(600, 0, 901, 600);
    EXPECT_TRUE(eventually([&] { return isAll(desktop, pixels, shaded); }));
    // The curtain may fill columns 600 to 1500 only. The single columns on either side belong to
    // the neighbours and would show a window that is a pixel too wide.
    EXPECT_TRUE(isAll(desktop, {599, 0, 1, 600}, wallpaper));
    EXPECT_TRUE(isAll(desktop, {1501, 0, 1, 600}, wallpaper));

    desktop.setCompositor(Compositor::none);
    // Without a compositor nothing blends the shade, so both the curtain and the panel have to
    // leave the wallpaper bare, and the curtain has to return with the next compositor.
    EXPECT_TRUE(
        eventually([&] { return isAll(desktop, pixels, wallpaper) && desktop.pixel({150, 150}) == wallpaper; }));
    desktop.setCompositor(Compositor::xcompmgr);
    EXPECT_TRUE(eventually([&] { return isAll(desktop, pixels, shaded); }));
}

TEST(Curtain, LiesAboveOtherWindowsAndLowerPanelsAndBelowPanelsOfItsLevelShownLater)
{
    TestDesktop desktop({.compositor = Compositor::xcompmgr, .bus = false});
    Curtain curtain(Platform::displays().first(), shade);
    curtain.show();
    ForeignWindow notes(desktop, {.geometry = {100, 100, 100, 100}, .colour = Qt::white});
    // Activated after the curtain is shown, so a curtain that did not stay on top would leave this
    // window plain white.
    notes.activate();
    QuietPanel card({.level = Panel::Level::status});
    card.setContent(new Swatch(Qt::white));
    card.setFrame({300, 100, 100, 100});
    card.show();
    QuietPanel overlay({.level = Panel::Level::screenSaver});
    overlay.setContent(new Swatch(Qt::red));
    overlay.setFrame({500, 100, 100, 100});
    overlay.show();

    const auto isShadedWhite = [&](QPoint pixel) {
        const QColor colour = desktop.pixel(pixel);
        // One shade of alpha 117 turns white into 255 - 117 = 138, which lies between 127 and 255.
        // Unshaded white is 255, and white shaded twice would be about 75, so both fail.
        return colour.red() < 255 && colour.red() > 255 / 2 && colour.red() == colour.blue();
    };
    EXPECT_TRUE(eventually([&] {
        return isShadedWhite({150, 150}) && isShadedWhite({350, 150}) && desktop.pixel({550, 150}) == Qt::red;
    }));
}

// A user may begin to drag on the dimmed screen before the overlay comes, and a busy program reads that only once the
// overlay has come over the curtain: the rest of the drag still goes to the curtain, which was pressed.
TEST(Curtain, HandsOnTheDragBegunOnItAlsoOnceTheOverlayHasComeOverIt)
{
    TestDesktop desktop({.compositor = Compositor::xcompmgr, .bus = false});
    const Platform::Display display = Platform::displays().first();
    Curtain curtain(display, shade);
    QList<std::pair<QEvent::Type, QPoint>> seen;
    curtain.onPointer = [&](const QMouseEvent& event) {
        seen.append({event.type(), event.globalPosition().toPoint()});
    };
    curtain.show();
    // This loop handles no events itself, and the deadline keeps it from running forever if the
    // curtain never appears.
    const QDeadlineTimer patience(std::chrono::seconds(10));
    while (desktop.pixel({150, 150}) == wallpaper && !patience.hasExpired()) {
    }

    desktop.mouse().moveTo({100, 80});
    // The button goes down before the overlay exists. X then sends the rest of the drag to the
    // window that was pressed, even where another has come over it.
    desktop.mouse().hold();
    OverlayPanel overlay(display);
    overlay.setContent(new Swatch(Qt::red));
    overlay.show();
    desktop.mouse().moveTo({300, 200});
    desktop.mouse().release();
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty() && seen.last().first == QEvent::MouseButtonRelease; }));
    // The press need not be the first event, as moving the pointer there may be reported before
    // it.
    const auto press = std::ranges::find(seen, QEvent::MouseButtonPress, &std::pair<QEvent::Type, QPoint>::first);
    ASSERT_NE(press, seen.end());
    EXPECT_EQ(press->second, QPoint(100, 80));
    EXPECT_EQ(seen.last().second, QPoint(300, 200));
}

} // namespace
