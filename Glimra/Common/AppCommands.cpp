/*
 * Keeps one shared set of menu actions, with one shortcut each, and hands it to windows. Hiding
 * and closing are done here, on the windows found when the action fires.
 */
#include "Glimra/Common/AppCommands.h"

#include "Glimra/Common/AppWindow.h"
#include "Platform/PerApplication.h"

#include <QApplication>

namespace Glimra {

AppCommands::AppCommands()
{
    settings.setShortcut(Qt::CTRL | Qt::Key_Comma);
    hide.setShortcut(Qt::CTRL | Qt::Key_H);
    quit.setShortcut(Qt::CTRL | Qt::Key_Q);
    close.setShortcut(Qt::CTRL | Qt::Key_W);
    // Held down, it would close one window after the other.
    close.setAutoRepeat(false);

    connect(&hide, &QAction::triggered, this,
            [] { std::ranges::for_each(AppWindow::openWindows(), &QWidget::showMinimized); });
    connect(&close, &QAction::triggered, this, [] {
        // Null while another program has the focus; the command then does nothing.
        if (QWidget* window = QApplication::activeWindow())
            window->close();
    });
}

AppCommands& AppCommands::shared()
{
    return Platform::perApplication<AppCommands>();
}

void AppCommands::addTo(QWidget& window)
{
    // `addActions` takes no ownership: the actions stay members of this object, which must outlive
    // the window's use of them.
    window.addActions({&settings, &hide, &quit, &close});
}

} // namespace Glimra
