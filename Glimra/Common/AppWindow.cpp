/*
 * Gives ordinary windows their shortcuts and shows, lists and centres them. Settings and quit only
 * emit signals, while hide and close act at once.
 */
#include "Glimra/Common/AppWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QScreen>

namespace Glimra {
namespace {

void minimiseOpenWindows()
{
    for (QWidget* window : AppWindow::openWindows())
        window->showMinimized();
}

} // namespace

AppWindow::AppWindow()
    : commands_{.settings = addAction(tr("Settings…"), Qt::CTRL | Qt::Key_Comma, this, &AppWindow::settingsRequested),
                .hide = addAction(tr("Hide Glimra"), Qt::CTRL | Qt::Key_H, this, minimiseOpenWindows),
                .quit = addAction(tr("Quit Glimra"), Qt::CTRL | Qt::Key_Q, this, &AppWindow::quitRequested),
                .close = addAction(tr("Close"), Qt::CTRL | Qt::Key_W, this, &QWidget::close)}
{
    setAutoFillBackground(true);
}

void AppWindow::present(QWidget* window)
{
    if (!window)
        return;
    // Only this flag is cleared, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QList<QWidget*> AppWindow::openWindows()
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Qt counts a minimised window as visible, so it stays in the list.
    windows.removeIf([](QWidget* window) { return !qobject_cast<AppWindow*>(window) || !window->isVisible(); });
    return windows;
}

void AppWindow::centreOnScreen()
{
    const QScreen* underPointer = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = (underPointer ? underPointer : screen())->availableGeometry();
    const QPoint origin = area.center() - rect().center();
    // An 800 wide area at 0 and a 1000 wide window give 399 - 499 = -100, which becomes 0, so the
    // top left corner stays on the screen.
    move(std::max(origin.x(), area.left()), std::max(origin.y(), area.top()));
}

} // namespace Glimra
