#pragma once

#include <QAction>

namespace Glimra {

/// The commands of the main menu that work in every window. The editor's menu bar shows them; `AppDelegate` carries out
/// `settings` and `quit`.
class AppCommands : public QObject {
    Q_OBJECT

public:
    AppCommands();
    static AppCommands& shared();

    /// Makes their keys work in a window without a menu bar.
    void addTo(QWidget& window);

    QAction settings{tr("Settings…")};
    /// Minimises the open windows.
    QAction hide{tr("Hide Glimra")};
    QAction quit{tr("Quit Glimra")};
    /// Closes the active window.
    QAction close{tr("Close")};
};

} // namespace Glimra
