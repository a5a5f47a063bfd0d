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

} // namespace
} // namespace Testing
