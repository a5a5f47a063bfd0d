#pragma once

#include "Platform/X11/Connection.h"

#include <QDeadlineTimer>
#include <QList>
#include <QRect>

#include <xcb/damage.h>

#include <atomic>
#include <optional>

namespace Platform::X11 {

/// A connection of its own, on which a background thread can wait for events without taking them from Qt. When it
/// closes, the server undoes all that was set up through it.
class Link {
public:
    /// A rectangle that was painted, relative to the window that is watched.
    struct Damage {
        QRect rect;
        uint32_t afterRequest = 0; ///< The last request of this link that the server had begun by then.
    };

    Link();
    ~Link();
    Q_DISABLE_COPY_MOVE(Link)

    xcb_connection_t* get() const { return connection_; }
    /// False once it is broken or interrupted.
    bool isUsable() const;
    bool canComposite() const { return canComposite_; }
    bool canShareMemory() const { return canShareMemory_; }

    /// The next report of this damage object; every other event is dropped.
    std::optional<Damage> nextDamage(xcb_damage_damage_t damage, QDeadlineTimer deadline);
    /// The reports of this damage object that have arrived, without waiting; every other event is dropped.
    QList<Damage> arrivedDamage(xcb_damage_damage_t damage);
    void dropEvents();
    void sleepUntil(QDeadlineTimer deadline);
    /// Returns once events may have arrived, another thread has called `nudge()`, or the deadline has passed. It takes
    /// no event.
    void awaitEvents(QDeadlineTimer deadline);
    /// Ends the present or next `awaitEvents()`, as when another thread has taken the events it waited for.
    void nudge();
    /// Ends the present wait and all later ones. Any thread may call it.
    void interrupt();

private:
    void wait(bool forEvents, QDeadlineTimer deadline);
    std::optional<Damage> damageIn(const xcb_generic_event_t& event, xcb_damage_damage_t damage) const;

    xcb_connection_t* connection_;
    int interruption_;
    int nudges_;
    std::atomic<bool> isInterrupted_ = false;
    bool canComposite_ = false;
    bool canShareMemory_ = false;
};

} // namespace Platform::X11
