#include "Glimra/Common/Panels/Panel.h"

#include "Glimra/Common/Panels/Curtain.h"
#include "Platform/Screen/PanelWindows.h"

#include <QApplication>
#include <QWindow>

namespace Glimra {

Panel::Panel(Level level)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , level_(level)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Panel::setContent(QWidget* content)
{
    if (content_ == content)
        return;
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    if (content) {
        content->setParent(this);
        content->setGeometry(contentsRect());
        content->show();
    }
}

void Panel::setVisible(bool visible)
{
    if (visible) {
        // A modal dialog takes the input from every window but its own, and the user could not reach it under a panel.
        nativeWindow()->setTransientParent(QGuiApplication::modalWindow());
        bringToFront();
    }
    QWidget::setVisible(visible);
}

void Panel::bringToFront()
{
    Platform::raisePanel(nativeWindow());

    QList<Panel*> higher;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* panel = qobject_cast<Panel*>(widget); panel && panel->isVisible() && panel->level_ > level_)
            higher.append(panel);
    }
    std::ranges::sort(higher, {}, [](const Panel* panel) { return std::pair(panel->level_, panel->turn_); });
    // Curtains lie above the lower levels, and below the panels of their own level, which a capture shows over them.
    if (level_ < Level::screenSaver) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* curtain = qobject_cast<Curtain*>(window); curtain && curtain->isVisible())
                Platform::raisePanel(curtain);
        }
    }
    for (Panel* panel : higher)
        Platform::raisePanel(panel->nativeWindow());

    static quint64 turns = 0;
    turn_ = ++turns;
}

QWindow* Panel::nativeWindow()
{
    if (!internalWinId()) {
        create();
        Platform::setUpPanel(windowHandle());
    }
    return windowHandle();
}

void Panel::place(const QRect& geometry, QScreen* screen)
{
    // The screen says by which scale the points become pixels.
    if (screen)
        setScreen(screen);
    setGeometry(geometry);
    // Where the size in points stays, the widget only moves its window, which would keep its size in pixels.
    if (QWindow* window = windowHandle())
        window->setGeometry(geometry);
    if (content_)
        content_->setGeometry(contentsRect());
}

void Panel::resizeEvent(QResizeEvent* /*event*/)
{
    if (content_)
        content_->setGeometry(contentsRect());
}

} // namespace Glimra
