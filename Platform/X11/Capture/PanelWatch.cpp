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

/// Any window of the program that shows on the screen, a panel or one that the window manager frames.
bool isOnScreen(const QWindow* window)
{
    return window && window->handle() && window->isTopLevel() && window->type() != Qt::Desktop;
}

QRect rectOf(const QWindow* window)
{
    return desktopRect(static_cast<xcb_window_t>(window->winId()));
}

} // namespace

PanelWatch::PanelWatch(RepaintWatch& repaints)
    : repaints_(repaints)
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

Traces PanelWatch::clearAway()
{
    ++pendingStills_;
    Traces traces{.ofClosed = this->traces()};
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (isPanel(window) && window->isVisible()) {
            vanish(window);
            traces.ofPanels += rectOf(window);
        }
    }
    // The pixels are read through another connection, which could overtake this one.
    synchronize();
    return traces;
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
    if (event->type() == QEvent::Hide && isOnScreen(window))
        windowGone(window);
    else if (event->type() == QEvent::Show && isPanel(window) && pendingStills_ > 0)
        vanish(window);
    return false;
}

void PanelWatch::windowGone(QWindow* window)
{
    QRect rect = rectOf(window);
    if (!isPanel(window))
        rect += window->frameMargins() * window->devicePixelRatio();
    if (rect.isEmpty())
        return;
    // Qt may not have sent the unmapping yet, and what the programs paint counts only from then on.
    synchronize();
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (const QRect place = repaints_.windowGone(id, rect, holders_.frameOf(id)); !place.isEmpty()) {
        traces_.removeIf([](const Trace& trace) { return trace.fadedBy.hasExpired(); });
        traces_.append({place, QDeadlineTimer(lifeOfTrace)});
    }
}

void PanelWatch::vanish(QWindow* panel)
{
    vanished_.append(panel);
    setVanished(panel, true);
}

} // namespace Platform::X11
