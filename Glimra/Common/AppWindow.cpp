#include "Glimra/Common/AppWindow.h"

#include "Glimra/Common/AppCommands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QScreen>

namespace Glimra {

AppWindow::AppWindow()
    : commands_{.settings = &AppCommands::shared().settings,
                .hide = &AppCommands::shared().hide,
                .quit = &AppCommands::shared().quit,
                .close = &AppCommands::shared().close}
{
    AppCommands::shared().addTo(*this);
    setAutoFillBackground(true);
}

void AppWindow::present(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QList<QWidget*> AppWindow::openWindows()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget* window) { return !qobject_cast<AppWindow*>(window) || !window->isVisible(); });
    return windows;
}

void AppWindow::centreOnScreen()
{
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = (underPointer ? underPointer : screen())->availableGeometry();
    const QPoint origin = area.center() - rect().center();
    move(std::max(origin.x(), area.left()), std::max(origin.y(), area.top()));
}

} // namespace Glimra
