#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace Testing {

struct Monitor {
    QRect pixels;
    qreal scale = 1;
};

enum class TrayKind {
    none,
    /// A real panel at the top right, whose icons are windows.
    embedded,
    /// Nothing to see: `TestDesktop::trayHost` reads the icon and its menu from the bus.
    statusNotifier,
};

/// Those that people use, each with its own frames, focus and placement.
enum class WindowManager {
    openbox,
    /// With its task bar, which holds a tray.
    icewm,
    xfwm4,
    /// KDE's, on X11.
    kwin,
    /// GNOME's, on X11. It always composites, and has no tray.
    mutter,
    /// MATE's.
    marco,
    /// Tiling: it decides where windows go and how large they are.
    i3,
    /// With its tool bar, which holds a tray.
    fluxbox,
};

enum class Compositor {
    none,
    xcompmgr,
    /// With shadows and fades, as it is often set up.
    picom,
    /// The window manager's own: xfwm4, kwin, mutter and marco have one.
    windowManagers,
};

struct DesktopOptions {
    /// Of the only monitor, in pixels.
    QSize size{1280, 800};
    qreal scale = 1;
    /// In place of size and scale. Qt calls them "M0", "M1" and so on; the first is the primary one.
    QList<Monitor> monitors;
    WindowManager windowManager = WindowManager::openbox;
    Compositor compositor = Compositor::none;
    /// picom fades windows out over some three seconds, longer than anything that the program waits for, so that a
    /// window that has just closed still shows for a while.
    bool slowFades = false;
    TrayKind tray = TrayKind::none;
    bool dark = false;
    /// Needed for `TestDesktop::controls`.
    bool accessibility = false;
    /// One bus serves as session and system bus.
    bool bus = true;

    /// What makes this desktop impossible, such as mutter without a compositor; empty when it can be made.
    QString problem() const;
};

/// As `scripts/desktop` spells them: "openbox", "kwin" and so on.
QString nameOf(WindowManager windowManager);
QString nameOf(Compositor compositor);
std::optional<WindowManager> windowManagerNamed(const QString& name);
/// "own" names the window manager's.
std::optional<Compositor> compositorNamed(const QString& name);
QList<WindowManager> allWindowManagers();
QList<Compositor> allCompositors();

bool hasOwnCompositor(WindowManager windowManager);
/// Never without a compositor: its own.
bool alwaysComposites(WindowManager windowManager);

} // namespace Testing
