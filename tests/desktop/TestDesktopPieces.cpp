// Starts the programs that make up the desktop, and waits until each is ready.

#include "Platform/X11/Properties.h"
#include "tests/desktop/TestDesktop.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>

#include <csignal>

namespace Testing {
namespace {

// No service folders: nothing that is installed on this computer is started on demand.
constexpr const char* busConfiguration = R"(<busconfig>
    <type>session</type>
    <listen>unix:runtime=yes</listen>
    <policy context="default">
        <allow own="*"/>
        <allow send_destination="*"/>
        <allow receive_sender="*"/>
    </policy>
</busconfig>)";

// Makes the folder for its owner alone and hands the path back, so that it can be used inside an
// initializer. The parent must exist already, as mkdir() creates a single level.
QString madeFolder(const QString& path)
{
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The name follows from the position in the list, so setMonitors() can later delete or redefine a
// monitor by its index alone.
QString monitorName(qsizetype index)
{
    return u"M%1"_s.arg(index);
}

// Builds the xrandr arguments, with a physical size that matches 96 dpi. A first monitor of
// 1920x1080 at the origin gives "--setmonitor *M0 1920/508x1080/286+0+0 screen", where the star
// makes it the primary one. The caller splits the text at spaces, so the geometry must hold none.
QString monitorDefinition(qsizetype index, const QRect& pixels)
{
    const auto millimetres = [](int length) { return qRound(length * 25.4 / 96); };
    const QString geometry = QString::asprintf("%d/%dx%d/%d+%d+%d", pixels.width(), millimetres(pixels.width()),
                                               pixels.height(), millimetres(pixels.height()), pixels.x(), pixels.y());
    // The server's one output goes to the first, or it would stay a monitor of its own.
    return (index == 0 ? u"--setmonitor *%1 %2 screen"_s : u"--setmonitor %1 %2 none"_s)
        .arg(monitorName(index), geometry);
}

} // namespace

// Brings the pieces up in the order of their needs: the environment before any program, since each
// gets a copy at its start, then the server, the monitors, the bus and the window manager. The
// home folder is declared before the process group, whose logs go into it and which removes it
// after a crash.
TestDesktop::TestDesktop(DesktopOptions options)
    : options_(std::move(options))
    , home_(QDir::tempPath() + u"/glimra-desktop"_s)
    , environment_(QProcessEnvironment::systemEnvironment())
    , processes_(madeFolder(home_.filePath(u"desktop"_s)), home_.path())
{
    if (const QString problem = options_.problem(); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    // Without a list of monitors, one covers the whole size at the origin with the general scale.
    if (options_.monitors.isEmpty())
        options_.monitors = {{{{}, options_.size}, options_.scale}};
    prepareEnvironment();
    startServer();
    setMonitors(options_.monitors);
    // Some window managers ask the bus for their settings.
    if (options_.bus)
        startBus();
    startWindowManager();
    // The window manager's own compositor isn't a separate program, so there is nothing to start
    // for it here.
    if (options_.compositor != Compositor::windowManagers)
        setCompositor(options_.compositor);
    if (options_.dark)
        setDark(true);
    if (options_.accessibility)
        startAccessibilityBus();
    // A program that already has an application object stays outside the desktop; a second one
    // can't exist beside it.
    if (!QCoreApplication::instance())
        becomeApplication();
    // Comes after the accessibility bus has answered and, where this object makes the application,
    // after that too.
    if (options_.accessibility)
        controls_.emplace(bus());
    startTray(options_.tray);
}

TestDesktop::~TestDesktop()
{
    // Both were given the bus connection, so they go before it is closed. The other members follow
    // in reverse order of declaration: the application before the X client, then the programs, and
    // the home folder last.
    trayHost_.reset();
    controls_.reset();
    QDBusConnection::disconnectFromBus(home());
}

void TestDesktop::prepareEnvironment()
{
    // These would lead programs back to the session that the test was started from, or change
    // their scale and theme.
    for (const auto* name : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XAUTHORITY", "AT_SPI_BUS_ADDRESS",
                             "XDG_CURRENT_DESKTOP", "XDG_SESSION_ID", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME"})
        environment_.remove(QString::fromLatin1(name));
    setVariable(u"HOME"_s, home());
    setVariable(u"XDG_CONFIG_HOME"_s, home_.filePath(u"config"_s));
    setVariable(u"XDG_DATA_HOME"_s, home_.filePath(u"data"_s));
    setVariable(u"XDG_CACHE_HOME"_s, home_.filePath(u"cache"_s));
    // Created now, because the bus puts its socket into this folder.
    setVariable(u"XDG_RUNTIME_DIR"_s, madeFolder(home_.filePath(u"run"_s)));
    setVariable(u"XDG_SESSION_TYPE"_s, u"x11"_s);
    // The bus configuration listens at "unix:runtime=yes", which means the socket "bus" in
    // XDG_RUNTIME_DIR. This address must stay in step with it.
    setVariable(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + home_.filePath(u"run/bus"_s));
    // Programs that look for the system bus find the private session bus instead of the
    // computer's.
    setVariable(u"DBUS_SYSTEM_BUS_ADDRESS"_s, environment_.value(u"DBUS_SESSION_BUS_ADDRESS"_s));
    setVariable(u"LC_ALL"_s, u"C.UTF-8"_s);
    // Settings changed by programs stay in their own memory and aren't stored.
    setVariable(u"GSETTINGS_BACKEND"_s, u"memory"_s);
    setVariable(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // Loading the software OpenGL driver costs each program time and memory, and it leaks.
    setVariable(u"QT_XCB_GL_INTEGRATION"_s, u"none"_s);
}

void TestDesktop::startServer()
{
    // The screen is the union of all monitors and the origin: 1920x1080 at (0, 0) and 1280x1024 at
    // (1920, 0) give 3200x1080.
    QRect all(0, 0, 1, 1);
    for (const Monitor& monitor : options_.monitors)
        all |= monitor.pixels;
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, so desktops can run side by side. -noreset keeps it from starting over when its last
    // client leaves.
    QStringList command = u"Xvfb -displayfd 1 -screen 0 %1x%2x24 -dpi 96 -s 0 -noreset -nolisten tcp"_s.arg(all.width())
                              .arg(all.height())
                              .split(u' ');
    // Only kwin composites with OpenGL alone; the server's software OpenGL costs every program that loads it.
    if (options_.windowManager != WindowManager::kwin || options_.compositor != Compositor::windowManagers)
        command << u"-extension"_s << u"GLX"_s;
    // The number is written once the server accepts connections, so the client below can connect
    // straight away.
    displayNumber_ = firstLineOf(start(command)).toInt();
    setVariable(u"DISPLAY"_s, u":%1"_s.arg(displayNumber_));
    client_.emplace(displayNumber_);
    keyboard_.emplace(*client_);
    mouse_.emplace(*client_);

    QImage wallpaper(1, 1, QImage::Format_RGB32);
    wallpaper.fill(plainWallpaper);
    setWallpaper(wallpaper);
}

void TestDesktop::setMonitors(const QList<Monitor>& monitors)
{
    options_.monitors = monitors;
    const auto xrandr = [this](const QString& arguments) {
        Process& process = start(QStringList{u"xrandr"_s} + arguments.split(u' '));
        await("xrandr", [&] { return process.wait() == 0; });
    };
    // One monitor that fills the screen is what the server offers by itself, so only the scale is
    // set. Once monitors have been named, even such a list takes the longer way, because the old
    // names must go.
    if (namedMonitors_.isEmpty() && monitors.size() == 1 && monitors.first().pixels == client_->bounds()) {
        setVariable(u"QT_SCREEN_SCALE_FACTORS"_s, QString::number(monitors.first().scale));
        return;
    }

    const QList<Monitor> before = std::exchange(namedMonitors_, monitors);
    // Past the end of either list, value() gives a default monitor. Going from two monitors to one
    // with an unchanged first therefore deletes M1 and leaves M0 alone.
    const auto stays = [&](qsizetype index) { return before.value(index).pixels == monitors.value(index).pixels; };
    for (qsizetype index = before.size() - 1; index >= 0; --index) {
        if (!stays(index))
            xrandr(u"--delmonitor "_s + monitorName(index));
    }
    QStringList scales;
    for (qsizetype index = 0; index < monitors.size(); ++index) {
        if (!stays(index))
            xrandr(monitorDefinition(index, monitors[index].pixels));
        // Scales are listed for all monitors, also those that stay, since the variable is replaced
        // as a whole: "M0=1;M1=2".
        scales << monitorName(index) + u'=' + QString::number(monitors[index].scale);
    }
    setVariable(u"QT_SCREEN_SCALE_FACTORS"_s, scales.join(u';'));
}

void TestDesktop::startBus()
{
    const QString configuration = writeFile(u"bus.conf"_s, busConfiguration);
    // The address is known already; reading the line only waits until the daemon listens.
    firstLineOf(start({u"dbus-daemon"_s, u"--nofork"_s, u"--print-address"_s, u"--config-file="_s + configuration}));
}

void TestDesktop::startAccessibilityBus()
{
    start({u"/usr/libexec/at-spi-bus-launcher"_s, u"--launch-immediately"_s, u"--a11y=1"_s, u"--screen-reader=1"_s});
    // The launcher gives no sign of its own, so the bus is asked until a call succeeds. run()
    // returns nothing for a failed call.
    await("the accessibility bus", [this] {
        return !run(u"dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress"_s
                        .split(u' '))
                    .isEmpty();
    });
    setVariable(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
}

void TestDesktop::becomeApplication()
{
    // Qt reads these variables while the application is constructed, so they must be in this
    // process's environment first.
    for (const QString& name : environment_.keys())
        qputenv(name.toLocal8Bit(), environment_.value(name).toLocal8Bit());
    // QApplication keeps referring to the count and the array, so they have to outlive it.
    static int count = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    application_ = std::make_unique<QApplication>(count, arguments);
    // Otherwise closing a test's last window would ask the event loop to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestDesktop::startTray(TrayKind kind)
{
    if (kind == TrayKind::statusNotifier) {
        trayHost_.emplace(bus());
    } else if (kind == TrayKind::embedded) {
        start(u"trayer --edge top --align right --widthtype pixel --width 120 --height 28"_s.split(u' '));
        // Programs dock their icons with the owner of this selection, so the tray is ready once
        // somebody owns it.
        await("the tray", [this] { return client_->ownerOf("_NET_SYSTEM_TRAY_S0") != XCB_NONE; });
    }
}

void TestDesktop::setDark(bool dark)
{
    setXSettings(dark ? R"(Net/ThemeName "Adwaita-dark")" : R"(Net/ThemeName "Adwaita")");
}

void TestDesktop::setXSettings(const QByteArray& lines)
{
    const auto published = [this] {
        const xcb_window_t owner = client_->ownerOf("_XSETTINGS_S0");
        return Platform::X11::readBytes(owner, client_->atom("_XSETTINGS_SETTINGS"), client_->link());
    };
    // Read before the file changes, so that any later difference shows that the daemon has taken
    // the new lines.
    const QByteArray before = published();
    const QString path = writeFile(u"xsettings"_s, lines + '\n');
    if (!settingsDaemon_) {
        settingsDaemon_ = &start({u"xsettingsd"_s, u"--config"_s, path});
        await("the settings daemon", [&] { return published() != before; });
        return;
    }
    // It misses a signal that arrives while it is busy.
    await("the new settings", [&] {
        // Checked before signalling, so the daemon gets a SIGHUP on each round only until the
        // property differs.
        const bool isPublished = published() != before;
        if (!isPublished)
            settingsDaemon_->sendSignal(SIGHUP);
        return isPublished;
    });
}

QString TestDesktop::firstLineOf(const Process& process) const
{
    // Waits for the line break and not just for some output, or a number could be read when only
    // half of it is written. A server that stays silent ends the test in await().
    await("a server to say where it listens", [&] { return process.output().contains('\n'); });
    return QString::fromUtf8(process.output()).section(u'\n', 0, 0);
}

} // namespace Testing
