#pragma once

#include "tests/desktop/TestDesktop.h"

namespace Testing {

/// The real program on a test desktop, seen only as other programs see it.
class RunningGlimra {
public:
    static QString program();

    /// Returns once it answers its hot keys. The desktop needs `TrayKind::statusNotifier`, which is how that is told.
    /// `settings` are the lines of its settings file, unless an earlier run has left one.
    explicit RunningGlimra(TestDesktop& desktop, const QByteArray& settings = "firstRunDone=true");
    /// Asks it to quit, and waits for that.
    ~RunningGlimra();
    Q_DISABLE_COPY_MOVE(RunningGlimra)

    Process& process() const { return process_; }
    QString historyFolder() const;
    /// The paths of the pictures in the default save folder.
    QStringList savedFiles() const;

    /// Its overlays, cards, pins and menus.
    QList<WindowInfo> panels() const;
    /// Whether its overlay is on the screen.
    bool showsOverlay() const;
    /// Presses a hot key and waits for the overlay.
    void openOverlay(const QByteArray& keys = "ctrl+shift+4");

    /// Runs the action, waits until something new is on the clipboard, and reads it.
    QByteArray copiedBy(const std::function<void()>& action, const QString& type = u"image/png"_s);

private:
    TestDesktop& desktop_;
    Process& process_;
};

} // namespace Testing
