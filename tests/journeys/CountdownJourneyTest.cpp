/*
 * Starts a delayed area capture, opens a foreign window during the countdown, then compares the
 * copied pixels with wallpaper plus that window.
 */
#include "Journey.h"

#include <QPainter>

namespace Testing {
namespace {

TEST(Countdown, AMenuOpenedWhileCountingIsInTheShotAndTheCountdownIsNot)
{
    TestDesktop desktop(forJourney());
    const QImage wallpaper = noise({1280, 800});
    desktop.setWallpaper(wallpaper);
    RunningGlimra glimra(desktop);

    ASSERT_TRUE(desktop.trayHost().trigger(u"Capture Area in 3 Seconds"_s));
    ASSERT_TRUE(desktop.controls().await(u"Cancel"_s));
    const QImage menuPicture = noise({200, 150}, 7);
    const ForeignWindow menu(desktop, {.geometry = {600, 400, 200, 150}, .picture = menuPicture, .isManaged = false});

    ASSERT_TRUE(eventually([&] { return glimra.showsOverlay(); }));
    // From the menu down over the place where the countdown was.
    const QRect area(500, 350, 300, 420);
    // bottomRight() is the last pixel inside the area, (799, 769), so the drag ends one further,
    // at (800, 770).
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    ASSERT_TRUE(desktop.controls().await(u"Copy"_s));
    const QImage shot = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("Return"); }));

    QImage expected = wallpaper.copy(area);
    // The menu lands at (100, 50) within the crop. The temporary painter ends with this statement,
    // so drawing is finished before the comparison.
    QPainter(&expected).drawImage(menu.geometry().topLeft() - area.topLeft(), menuPicture);
    EXPECT_TRUE(shot == expected);
}

} // namespace
} // namespace Testing
