#pragma once

#include <QWidget>

namespace Glimra {

/// An ordinary window, with a title bar and a taskbar entry: first run, settings, the editor. Panels are none.
class AppWindow : public QWidget {
    Q_OBJECT

public:
    /// The commands whose keys work in every window. The editor also lists them in its menu bar.
    struct Commands {
        QAction* settings;
        QAction* hide; ///< Minimises all open windows.
        QAction* quit;
        QAction* close;
    };

    AppWindow();

    const Commands& commands() const { return commands_; }

    /// Shows the window in front with the keyboard, also when it was minimised.
    static void present(QWidget* window);
    /// The windows that were presented and have not closed since, minimised ones included.
    static QList<QWidget*> openWindows();

    /// Puts the window in the middle of the screen under the pointer.
    void centreOnScreen();

signals:
    void settingsRequested();
    void quitRequested();

private:
    Commands commands_;
};

} // namespace Glimra
