/*
 * Lets a test drive and observe the running desktop. Programs go through start() into the process
 * group with the desktop's environment, and run() and await() wait for their results, the latter
 * aborting with the programs' error output. Screen, clipboard and wallpaper calls use the
 * desktop's X client, while clicks on controls join the accessibility lookup to the real mouse.
 */
#include "tests/desktop/TestDesktop.h"

#include "Platform/X11/Properties.h"

namespace Testing {
namespace {

QStringList xclip(const QStringList& arguments)
{
    return QStringList{u"xclip"_s, u"-selection"_s, u"clipboard"_s} + arguments;
}

} // namespace

Process& TestDesktop::start(const QStringList& command, Process::Output output)
{
    return processes_.start(command, environment_, output);
}

QByteArray TestDesktop::run(const QStringList& command)
{
    Process& process = start(command);
    // A program that never ends gives no exit code, which also differs from 0 and so yields an
    // empty result.
    return process.wait() == 0 ? process.output() : QByteArray();
}

void TestDesktop::await(const char* what, const std::function<bool()>& condition) const
{
    if (!eventually(condition))
        qFatal("The test desktop waited in vain for %s.\n%s", what, processes_.errors().constData());
}

QDBusConnection TestDesktop::bus() const
{
    // The home path serves as the connection's name, and the destructor disconnects by the same
    // name.
    return QDBusConnection::connectToBus(environment_.value(u"DBUS_SESSION_BUS_ADDRESS"_s), home());
}

Controls& TestDesktop::controls()
{
    // Filled only when the options ask for accessibility; value() throws otherwise.
    return controls_.value();
}

TrayHost& TestDesktop::trayHost()
{
    return trayHost_.value();
}

QRect TestDesktop::workArea() const
{
    // One rectangle for each workspace; they are alike here.
    const QList<uint32_t> area =
        Platform::X11::readNumbers(client_->root(), client_->atom("_NET_WORKAREA"), client_->link());
    // Only the first four numbers are used. If the property has fewer, the whole screen counts as
    // the work area.
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : client_->bounds();
}

QImage TestDesktop::screenshot(const QRect& area) const
{
    return client_->screenshot(area.isNull() ? client_->bounds() : area);
}

QColor TestDesktop::pixel(QPoint point) const
{
    return screenshot({point, QSize(1, 1)}).pixelColor(0, 0);
}

QPoint TestDesktop::toPixels(QPoint point) const
{
    // A scaled screen keeps its origin.
    for (const auto& [pixels, scale] : options_.monitors) {
        // With a monitor at (1920, 0) of 2880x1620 pixels and scale 1.5, the points cover
        // 1920x1080, and (2020, 100) becomes (2070, 150). A point on no monitor is returned
        // unchanged.
        if (QRect(pixels.topLeft(), pixels.size() / scale).contains(point))
            return pixels.topLeft() + (point - pixels.topLeft()) * scale;
    }
    return point;
}

bool TestDesktop::click(const QString& name, const QString& role)
{
    const std::optional<Control> control = controls().await(name, role);
    if (control)
        mouse_->click(toPixels(control->bounds.center()));
    return control.has_value();
}

QByteArray TestDesktop::clipboard(const QString& type)
{
    return run(xclip({u"-out"_s, u"-target"_s, type}));
}

QStringList TestDesktop::clipboardTypes()
{
    return QString::fromUtf8(clipboard(u"TARGETS"_s)).split(u'\n', Qt::SkipEmptyParts);
}

void TestDesktop::copy(const QByteArray& text)
{
    // An earlier xclip may still own the selection, so the wait is for a different owner and not
    // just for some owner.
    const xcb_window_t before = client_->ownerOf("CLIPBOARD");
    // With -quiet, xclip stays in the foreground and remains the process that was started, serving
    // the text until another program takes the clipboard.
    start(xclip({u"-quiet"_s, u"-in"_s, writeFile(u"copied"_s, text)}));
    await("xclip to take the clipboard", [&] {
        const xcb_window_t owner = client_->ownerOf("CLIPBOARD");
        return owner != before && owner != XCB_NONE;
    });
}

void TestDesktop::setWallpaper(const QImage& picture)
{
    const xcb_window_t root = client_->root();
    // A compositor paints the background itself, from this property.
    client_->setNumbers(root, "_XROOTPMAP_ID", XCB_ATOM_PIXMAP, {client_->setBackground(root, picture)});
    // A width and height of 0 reach to the window's edges, so the whole root is repainted with its
    // new background.
    xcb_clear_area(client_->link(), true, root, 0, 0, 0, 0);
    // mutter paints a background of its own over the root window, as GNOME's desktop window then covers it; kwin's
    // compositor paints none, and leaves the desktop to Plasma's window.
    const bool needsDesktopWindow =
        options_.windowManager == WindowManager::mutter
        || (options_.windowManager == WindowManager::kwin && options_.compositor == Compositor::windowManagers);
    if (needsDesktopWindow) {
        // Created on the first call and reused later, so that repeated wallpapers don't stack up
        // desktop windows.
        if (desktopWindow_ == XCB_NONE) {
            desktopWindow_ = client_->createWindow(client_->bounds());
            client_->setNumbers(desktopWindow_, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                                {client_->atom("_NET_WM_WINDOW_TYPE_DESKTOP")});
            xcb_map_window(client_->link(), desktopWindow_);
        }
        // The server keeps a background's contents while the window uses it, so this pixmap's id
        // can be freed. The root's pixmap is kept, because the property above names it.
        xcb_free_pixmap(client_->link(), client_->setBackground(desktopWindow_, picture));
    }
    client_->synchronize();
}

void TestDesktop::setKeyboardLayout(const QString& layout)
{
    // Only a list such as "us,fr" needs a key to switch. The empty option passed first clears
    // those set by an earlier call.
    const QString switchKey = layout.contains(u',') ? u"grp:sclk_toggle"_s : u""_s;
    Process& process = start({u"setxkbmap"_s, u"-layout"_s, layout, u"-option"_s, u""_s, u"-option"_s, switchKey});
    await("the keyboard layout", [&] { return process.wait() == 0; });
}

QString TestDesktop::writeFile(const QString& name, const QByteArray& content) const
{
    QFile file(home_.filePath(u"desktop/"_s + name));
    // Opening for writing empties an existing file, so a second call with the same name replaces
    // its content. A short write is treated as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace Testing
