#include "Platform/X11/Capture/PanelWatch.h"

#include "Platform/X11/WindowShape.h"
#include "Platform/X11/Windows.h"

#include <QGuiApplication>

namespace Platform::X11 {
namespace {

/// Longer than a compositor fades a window out, or a program takes to paint what was under it.
constexpr std::chrono::milliseconds lifeOfTrace(1000);

bool isPanel(const QWindow* window)
{
    return window && window->handle() && window->isTopLevel()
           && (window->flags().testFlag(Qt::BypassWindowManagerHint) || window->type() == Qt::Popup
               || window->type() == Qt::ToolTip);
}

QRect rectOf(const QWindow* window)
{
    return desktopRect(static_cast<xcb_window_t>(window->winId()));
}

} // namespace

PanelWatch::PanelWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PanelWatch::~PanelWatch()
{
    while (pendingStills_ > 0)
        bringBack();
}

QRegion PanelWatch::traces() const
{
    QRegion region;
    for (const Trace& trace : traces_) {
        if (!trace.fadedBy.hasExpired())
            region += trace.rect;
    }
    return region;
}

QRegion PanelWatch::clearAway()
{
    ++pendingStills_;
    QRegion region = traces();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (isPanel(window) && window->isVisible()) {
            vanish(window);
            region += rectOf(window);
        }
    }
    // The pixels are read through another connection, which could overtake this one.
    synchronize();
    return region;
}

void PanelWatch::bringBack()
{
    if (--pendingStills_ > 0)
        return;
    for (const QPointer<QWindow>& panel : std::exchange(vanished_, {})) {
        if (panel)
            setVanished(panel, false);
    }
}

bool PanelWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!isPanel(window))
        return false;

    if (event->type() == QEvent::Hide) {
        traces_.removeIf([](const Trace& trace) { return trace.fadedBy.hasExpired(); });
        traces_.append({rectOf(window), QDeadlineTimer(lifeOfTrace)});
    } else if (pendingStills_ > 0) {
        vanish(window);
    }
    return false;
}

void PanelWatch::vanish(QWindow* panel)
{
    vanished_.append(panel);
    setVanished(panel, true);
}

} // namespace Platform::X11
