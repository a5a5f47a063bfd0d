/*
 * Runs the real program on a test desktop and judges it from outside, by its windows, files, tray
 * menu and clipboard. Construction writes the settings, starts the process and waits for its menu;
 * destruction ends it and checks its exit code. Both the desktop and the process are held by
 * reference, so they have to outlive this object.
 */
#include "tests/program/RunningGlimra.h"

#include <QDir>

#include <csignal>

namespace Testing {
namespace {

Process& launch(TestDesktop& desktop, const QByteArray& settings)
{
    QFile file(desktop.home() + u"/config/Glimra/Glimra.conf"_s);
    QDir().mkpath(QFileInfo(file).path());
    // `NewOnly` fails when the file exists, so a second launch keeps what the first one stored and
    // ignores `settings`.
    if (file.open(QIODevice::NewOnly))
        file.write("[General]\n" + settings + '\n');
    file.close();
    return desktop.start({RunningGlimra::program()});
}

} // namespace

QString RunningGlimra::program()
{
    return QString::fromUtf8(GLIMRA_PROGRAM);
}

RunningGlimra::RunningGlimra(TestDesktop& desktop, const QByteArray& settings)
    : desktop_(desktop)
    , process_(launch(desktop, settings))
{
    // Only its event loop answers for the menu, and that starts when the launch is complete.
    TrayHost& tray = desktop_.trayHost();
    desktop_.await("Glimra's menu", [&] { return tray.hasIcon() && !tray.openMenu().isEmpty(); });
}

RunningGlimra::~RunningGlimra()
{
    // A test may have ended the program itself, and then its exit code is not checked here.
    if (process_.isRunning()) {
        process_.sendSignal(SIGTERM);
        EXPECT_EQ(process_.wait(), 0) << process_.errors().toStdString();
    }
}

QString RunningGlimra::historyFolder() const
{
    return desktop_.home() + u"/data/Glimra/History"_s;
}

QStringList RunningGlimra::savedFiles() const
{
    QStringList paths;
    for (const QFileInfo& file : QDir(desktop_.home() + u"/Pictures/Glimra"_s).entryInfoList(QDir::Files))
        paths.append(file.filePath());
    return paths;
}

QList<WindowInfo> RunningGlimra::panels() const
{
    QList<WindowInfo> windows = desktop_.windows();
    windows.removeIf([this](const WindowInfo& window) { return window.isManaged || window.pid != process_.pid(); });
    return windows;
}

bool RunningGlimra::showsOverlay() const
{
    // It has the keys without the focus. A shade that comes before it covers the monitor too: a screen reader, where
    // there is one, tells them apart.
    const int screenHeight = desktop_.x().bounds().height();
    // Half the height is enough because monitors can differ: one of 900 pixels beside one of 1600
    // passes, as 1800 > 1600.
    const bool covers = std::ranges::any_of(panels(), [&](const WindowInfo& panel) {
        return panel.geometry.top() == 0 && panel.geometry.height() * 2 > screenHeight;
    });
    return covers
           && (!desktop_.options().accessibility
               || desktop_.controls().find(u"Select an area of the screen"_s).has_value());
}

void RunningGlimra::openOverlay(const QByteArray& keys)
{
    desktop_.keyboard().press(keys);
    desktop_.await("the overlay", [this] { return showsOverlay(); });
}

QByteArray RunningGlimra::copiedBy(const std::function<void()>& action, const QString& type)
{
    // Makes the test the owner first, so that a copy shows as a change of owner even if the
    // program already had the clipboard.
    desktop_.copy("before");
    const xcb_window_t before = desktop_.x().ownerOf("CLIPBOARD");
    action();
    desktop_.await("a copy", [&] { return desktop_.x().ownerOf("CLIPBOARD") != before; });
    return desktop_.clipboard(type);
}

} // namespace Testing
