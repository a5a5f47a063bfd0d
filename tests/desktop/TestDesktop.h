#pragma once

#include "tests/desktop/Controls.h"
#include "tests/desktop/DesktopOptions.h"
#include "tests/desktop/Input.h"
#include "tests/desktop/Process.h"
#include "tests/desktop/TrayHost.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

class QApplication;

namespace Testing {

/// A private desktop: X server, window manager, bus and home folder. All of it ends with this object, or with a crash.
///
/// In a test program declared `ON_DESKTOP`, it also makes the application object: the test is then an X11 application
/// on this desktop, so make the desktop first, and one in each case. Any other program stays outside and drives what
/// it starts here. Coordinates are the screen's pixels. Whatever waits keeps the event loop running.
class TestDesktop {
public:
    static constexpr QRgb plainWallpaper = qRgb(0x4a, 0x62, 0x7a);

    explicit TestDesktop(DesktopOptions options = {});
    ~TestDesktop();
    Q_DISABLE_COPY_MOVE(TestDesktop)

    /// Holds "config", "data" and "cache", the XDG folders of the programs here.
    QString home() const { return home_.path(); }
    int displayNumber() const { return displayNumber_; }
    const DesktopOptions& options() const { return options_; }
    /// For the programs started from now on.
    void setVariable(const QString& name, const QString& value) { environment_.insert(name, value); }

    Process& start(const QStringList& command, Process::Output output = Process::Output::kept);
    /// Runs a program to its end, and returns its output; empty when it failed.
    QByteArray run(const QStringList& command);
    /// Aborts, showing what the programs have said, when the condition never holds.
    void await(const char* what, const std::function<bool()>& condition) const;

    /// To stop it for a moment, as a busy machine may.
    Process& windowManager() { return *windowManager_; }
    Keyboard& keyboard() { return *keyboard_; }
    Mouse& mouse() { return *mouse_; }
    const XClient& x() const { return *client_; }
    QDBusConnection bus() const;
    Controls& controls();
    TrayHost& trayHost();

    QList<WindowInfo> windows() const { return client_->windows(); }
    /// In pixels, where no panel or task bar of the window manager lies.
    QRect workArea() const;
    /// The whole desktop, when no area is given.
    QImage screenshot(const QRect& area = {}) const;
    QColor pixel(QPoint point) const;
    /// From the points in which Qt places windows and controls.
    QPoint toPixels(QPoint point) const;
    /// Waits for the control, and clicks its middle with the real pointer.
    [[nodiscard]] bool click(const QString& name, const QString& role = {});

    /// As another program reads it; empty when the type is not offered.
    QByteArray clipboard(const QString& type = u"UTF8_STRING"_s);
    QStringList clipboardTypes();
    /// Another program takes the clipboard.
    void copy(const QByteArray& text);

    /// Within the size that the desktop began with. Running programs keep the scale that they know for a name.
    void setMonitors(const QList<Monitor>& monitors);
    void setWallpaper(const QImage& picture);
    /// One that runs by itself: none, xcompmgr or picom. The window manager's own is chosen at the start only.
    void setCompositor(Compositor compositor);
    void startTray(TrayKind kind);
    void setDark(bool dark);
    /// Replaces all XSETTINGS by these lines, such as "Gtk/EnableAnimations 0".
    void setXSettings(const QByteArray& lines);
    /// Such as "ru", or "us,fr" for two between which Scroll Lock switches.
    void setKeyboardLayout(const QString& layout);

private:
    void prepareEnvironment();
    void startServer();
    void startWindowManager();
    void awaitWindowManager();
    /// The command that starts it, with its own settings.
    QStringList windowManagerCommand();
    QString fluxboxStyleFolder() const;
    void startBus();
    void startAccessibilityBus();
    void becomeApplication();
    QString writeFile(const QString& name, const QByteArray& content) const;
    QString firstLineOf(const Process& process) const;

    DesktopOptions options_;
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    ProcessGroup processes_;
    int displayNumber_ = 0;
    QList<Monitor> namedMonitors_; ///< Empty while the server's own serves.
    Process* windowManager_ = nullptr;
    Process* compositor_ = nullptr; ///< Unless the window manager composites.
    Process* settingsDaemon_ = nullptr;
    xcb_window_t desktopWindow_ = XCB_NONE; ///< Where the window manager hides the root window.
    std::optional<XClient> client_;
    std::optional<Keyboard> keyboard_;
    std::optional<Mouse> mouse_;
    std::unique_ptr<QApplication> application_;
    std::optional<Controls> controls_;
    std::optional<TrayHost> trayHost_;
};

} // namespace Testing
