/*
 * Decides which of Qt's expose events to swallow by comparing two request numbers for each window:
 * that of the latest event noted from the server, and that of a no-op sent as a whole frame is
 * drawn. An expose goes no further if its event arose before the server reached that no-op. The
 * native filter has to note the event before Qt delivers its own expose.
 */
#include "Platform/X11/Exposures.h"

#include <QEvent>
#include <QWindow>

namespace Platform::X11 {
namespace {

xcb_window_t idOf(const QWindow* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

} // namespace

Exposures& Exposures::shared()
{
    static Exposures exposures;
    return exposures;
}

Exposures::Exposures()
    : filter_([this](const xcb_generic_event_t& event) {
        noteArrival(event);
        return false;
    })
{}

void Exposures::drawnWhole(QWindow* window)
{
    // The first whole frame hooks the window up; later ones just move its number on, so the filter
    // and the clean-up are not attached twice.
    if (!drawnAfter_.contains(idOf(window))) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this, id = idOf(window)] {
            drawnAfter_.remove(id);
            arrived_.remove(id);
        });
    }
    drawnAfter_.insert(idOf(window), xcb_no_operation(connection()).sequence);
}

bool Exposures::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() != QEvent::Expose || !window->isExposed())
        return false;
    // Qt turns the server's events into its own exposes later, when the frame may have been sent in between.
    const auto arrived = arrived_.constFind(idOf(window));
    const auto drawn = drawnAfter_.constFind(idOf(window));
    // The signed difference survives wrapping: an arrival at 0xFFFFFFFE and a frame at 3 give -5,
    // so the expose is dropped. Equal numbers let it through.
    return arrived != arrived_.cend() && drawn != drawnAfter_.cend() && static_cast<int32_t>(*arrived - *drawn) < 0;
}

void Exposures::noteArrival(const xcb_generic_event_t& event)
{
    xcb_window_t window = XCB_NONE;
    switch (eventType(event)) {
    case XCB_EXPOSE:
        window = reinterpret_cast<const xcb_expose_event_t&>(event).window;
        break;
    case XCB_MAP_NOTIFY:
        window = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        break;
    case XCB_UNMAP_NOTIFY:
        window = reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
        break;
    case XCB_DESTROY_NOTIFY:
        arrived_.remove(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        return;
    default:
        return;
    }
    // An event tells the last request that the server had handled when it arose.
    arrived_.insert(window, event.full_sequence);
}

} // namespace Platform::X11
