#pragma once

#include "Platform/X11/Events.h"

#include <QHash>
#include <QObject>

class QWindow;

namespace Platform::X11 {

/// Keeps from Qt the exposes of windows that a whole frame, sent after the server asked, has answered already. Mapping
/// a window brings an expose of all of it, which Qt answers by sending its whole buffer once more; at 4K that keeps
/// the server busy for a frame's time, and the next paint waits for it.
class Exposures final : public QObject {
public:
    static Exposures& shared();

    /// The window is being drawn whole, to be sent after every request made so far.
    void drawnWhole(QWindow* window);

private:
    Exposures();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void noteArrival(const xcb_generic_event_t& event);

    /// For each window of ours, the last request that the server had handled when its latest expose, map or unmap
    /// arose.
    QHash<xcb_window_t, uint32_t> arrived_;
    /// For each window, the request after which its last whole frame went out.
    QHash<xcb_window_t, uint32_t> drawnAfter_;
    EventFilter filter_;
};

} // namespace Platform::X11
