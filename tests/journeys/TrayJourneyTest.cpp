#include "Journey.h"

#include <QDirIterator>
#include <QStandardPaths>

namespace Testing {
namespace {

/// In the theme that the desktops here fall back on.
bool isInCommonTheme(const QString& iconName)
{
    const QStringList themes =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s, QStandardPaths::LocateDirectory);
    for (const QString& folder : themes) {
        QDirIterator files(folder + u"/Adwaita"_s, {iconName + u".svg"_s}, QDir::Files, QDirIterator::Subdirectories);
        if (files.hasNext())
            return true;
    }
    return false;
}

// A panel that shows the menu from the bus draws it in its own colours, which may be dark while our look is light.
TEST(Tray, ThePanelTakesTheMenusIconsFromItsOwnThemeInItsOwnColours)
{
    TestDesktop desktop(forJourney());
    RunningGlimra glimra(desktop);
    ASSERT_TRUE(eventually([&] { return desktop.trayHost().hasIcon(); }));

    int pictured = 0;
    for (const TrayMenuItem& item : desktop.trayHost().openMenu()) {
        if (!item.hasIcon)
            continue;
        ++pictured;
        EXPECT_TRUE(item.iconName.endsWith(u"-symbolic"_s)) << qPrintable(item.label);
        EXPECT_TRUE(isInCommonTheme(item.iconName)) << qPrintable(item.iconName);
    }
    EXPECT_EQ(pictured, 8);
}

// mutter has no tray, and Glimra used to say nothing there: no icon, no word, and two commands out of reach.
TEST(Tray, WithoutOneTheUserIsToldAndTheTrayOnlyCommandsAreInTheEditorsMenu)
{
    TestDesktop desktop(
        {.windowManager = WindowManager::mutter, .compositor = Compositor::windowManagers, .accessibility = true});
    const Process& glimra = desktop.start({RunningGlimra::program()});
    const QString word = u"This desktop has no tray, so Glimra has no icon. Open Glimra again to see its window and "
                         u"menus."_s;
    // In the first-run window and in a notice.
    desktop.await("the word of the missing tray",
                  [&] { return std::ranges::count(desktop.controls().all(), word, &Control::name) == 2; });
    EXPECT_TRUE(glimra.errors().contains("Glimra: missing: the desktop has no tray"));

    desktop.keyboard().press("ctrl+w");
    desktop.await("the first-run window to close", [&] { return !desktop.controls().find(u"Take the first shot"_s); });
    desktop.start({RunningGlimra::program()});
    // A click before the editor has the keys would go to the window manager's opening of it.
    desktop.await("the editor in front", [&] {
        return std::ranges::any_of(desktop.windows(), [&](const WindowInfo& window) {
            return window.pid == glimra.pid() && window.title == u"Glimra"_s && window.id == desktop.x().focusWindow();
        });
    });
    ASSERT_TRUE(desktop.click(u"Glimra"_s, u"menu item"_s));
    ASSERT_TRUE(desktop.click(u"Capture Area in 3 Seconds"_s));
    EXPECT_TRUE(desktop.controls().await(u"Cancel"_s));
}

} // namespace
} // namespace Testing
