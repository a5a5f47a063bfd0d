// Starts each window manager and compositor as its users have it, without what keeps a still desktop moving.

#include "Platform/X11/Properties.h"
#include "tests/desktop/TestDesktop.h"

#include <QDBusConnectionInterface>
#include <QDir>

namespace Testing {
namespace {

// The default configuration starts a wizard that takes the keyboard. No bar: the one people use shows a clock.
constexpr auto i3Configuration = R"(# i3 config file (v4)
font pango:DejaVu Sans 9
)";

// The tool bar as it comes, less its clock, and no upgrade of an older configuration, which brings it back.
constexpr auto fluxboxConfiguration = R"(session.configVersion: 13
session.screen0.toolbar.visible: true
session.screen0.toolbar.tools: prevworkspace, workspacename, nextworkspace, iconbar, systemtray
session.styleFile: %1
)";
constexpr auto fluxboxStyle = "/usr/share/fluxbox/styles/Squared_for_Debian";

// Without the clock and the load meters of its task bar, a still desktop looks still.
constexpr auto icewmConfiguration = R"(TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowNetStatus=0
TaskBarShowMEMStatus=0
)";

} // namespace

QString TestDesktop::fluxboxStyleFolder() const
{
    // Its own style, with our wallpaper: it would set its own through a program that is not there, and that says so in
    // a window. Styles find their pictures next to them.
    const QString folder = home_.filePath(u"desktop/fluxbox-style"_s);
    QDir().mkpath(folder);
    QFile::link(QString::fromLatin1(fluxboxStyle) + u"/pixmaps"_s, folder + u"/pixmaps"_s);
    QFile original(QString::fromLatin1(fluxboxStyle) + u"/theme.cfg"_s);
    if (!original.open(QIODevice::ReadOnly))
        qFatal("Cannot read fluxbox's style");
    QByteArray style;
    for (const QByteArray& line : original.readAll().split('\n')) {
        if (!line.startsWith("background"))
            style += line + '\n';
    }
    const QByteArray plain = QColor(plainWallpaper).name().toLatin1();
    writeFile(u"fluxbox-style/theme.cfg"_s, style + "background: flat solid\nbackground.color: " + plain + '\n');
    return folder;
}

QStringList TestDesktop::windowManagerCommand()
{
    const bool composites = options_.compositor == Compositor::windowManagers;
    const QString onOrOff = composites ? u"on"_s : u"off"_s;
    switch (options_.windowManager) {
    case WindowManager::openbox:
        return {u"openbox"_s, u"--sm-disable"_s};
    case WindowManager::icewm:
        return {u"icewm"_s, u"--config="_s + writeFile(u"icewm"_s, icewmConfiguration)};
    case WindowManager::xfwm4:
        // Xvfb has no refresh to wait for.
        return {u"xfwm4"_s, u"--compositor="_s + onOrOff, u"--vblank=off"_s, u"--sm-client-disable"_s};
    case WindowManager::kwin:
        return {u"kwin_x11"_s};
    case WindowManager::mutter:
        return {u"mutter"_s, u"--x11"_s, u"--sm-disable"_s};
    case WindowManager::marco:
        return {u"marco"_s, u"--sm-disable"_s, composites ? u"--composite"_s : u"--no-composite"_s};
    case WindowManager::i3:
        return {u"i3"_s, u"-c"_s, writeFile(u"i3"_s, i3Configuration)};
    case WindowManager::fluxbox:
        // It would replace a configuration named on its command line by its own.
        QDir(home()).mkdir(u".fluxbox"_s);
        writeFile(u"../.fluxbox/init"_s, QString::fromLatin1(fluxboxConfiguration).arg(fluxboxStyleFolder()).toUtf8());
        return {u"fluxbox"_s};
    }
    return {};
}

void TestDesktop::startWindowManager()
{
    QProcessEnvironment environment = environment_;
    if (options_.windowManager == WindowManager::kwin) {
        // OpenGL, as on most computers: kwin has no other compositing on X11.
        environment.insert(u"KWIN_COMPOSE"_s, options_.compositor == Compositor::windowManagers ? u"O2"_s : u"N"_s);
        // Its scene makes its OpenGL context through Qt's: without one, it starts without compositing, though it holds
        // the compositor's selection.
        environment.remove(u"QT_XCB_GL_INTEGRATION"_s);
    }
    if (options_.windowManager == WindowManager::xfwm4) {
        // It ends without its settings service, which the bus here does not start on demand.
        start({u"/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"_s});
        await("the settings service", [this] { return bus().interface()->isServiceRegistered(u"org.xfce.Xfconf"_s); });
    }
    windowManager_ = &processes_.start(windowManagerCommand(), environment, Process::Output::kept);
    awaitWindowManager();
    if (options_.compositor == Compositor::windowManagers)
        await("the window manager's compositor", [this] { return client_->ownerOf("_NET_WM_CM_S0") != XCB_NONE; });
}

void TestDesktop::awaitWindowManager()
{
    using namespace Platform::X11;
    xcb_connection_t* link = client_->link();
    // Some never claim WM_S0.
    const xcb_atom_t check = client_->atom("_NET_SUPPORTING_WM_CHECK");
    await("the window manager to announce itself", [&] {
        const std::optional<uint32_t> window = readNumber(client_->root(), check, link);
        return window && readNumber(*window, check, link) == window;
    });

    // It announces itself some time before it serves anyone, so ask it something until it answers. Some answer only
    // for a window that is mapped, and some take on only a window mapped once they serve.
    const xcb_window_t probe = client_->createWindow({0, 0, 1, 1});
    const auto isManaged = [&] {
        return readNumbers(client_->root(), client_->atom("_NET_CLIENT_LIST"), link).contains(probe);
    };
    xcb_map_window(link, probe);
    await("the window manager", [&] {
        client_->askWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS");
        return isManaged() || readNumber(probe, client_->atom("_NET_FRAME_EXTENTS"), link).has_value();
    });
    xcb_destroy_window(link, probe);
    client_->synchronize();
    await("the window manager to let go of a window", [&] { return !isManaged(); });
}

void TestDesktop::setCompositor(Compositor compositor)
{
    if (compositor == Compositor::windowManagers || options_.compositor == Compositor::windowManagers)
        qFatal("The window manager's own compositor is chosen when the desktop starts.");
    if (compositor_ && compositor == options_.compositor)
        return;
    options_.compositor = compositor;
    if (compositor_)
        std::exchange(compositor_, nullptr)->stop();
    await("the compositor to end", [this] { return client_->ownerOf("_NET_WM_CM_S0") == XCB_NONE; });
    if (compositor == Compositor::xcompmgr) {
        compositor_ = &start({u"xcompmgr"_s, u"-n"_s});
    } else if (compositor == Compositor::picom) {
        // Without vsync, which Xvfb lacks: picom ends at once with it.
        QStringList command = u"picom --config /dev/null --backend xrender --shadow --fading"_s.split(u' ');
        // A step of opacity each 10 ms, against 0.03 by default.
        constexpr auto slowFadeOutStep = "0.0033";
        if (options_.slowFades)
            command << u"--fade-out-step"_s << QString::fromLatin1(slowFadeOutStep);
        compositor_ = &start(command);
    }
    if (compositor_)
        await("the compositor", [this] { return client_->ownerOf("_NET_WM_CM_S0") != XCB_NONE; });
}

} // namespace Testing
