/*
 * Takes an owned compositor selection as the sign that a compositor runs. One shared object, a
 * child of the application object, listens for XFixes owner events, asks the server again at each,
 * and emits its signal only when the answer differs from the stored one.
 */
#include "Platform/Screen/Compositor.h"

#include "Platform/X11/Events.h"

#include <QCoreApplication>
#include <QPointer>

#include <xcb/xfixes.h>

namespace Platform {

struct Compositor::Watch {
    explicit Watch(Compositor& compositor)
        : filter([this, &compositor](const xcb_generic_event_t& event) {
            if (isOwnerChange(event) && update())
                emit compositor.changed();
            return false;
        })
    {
        if (extension->present) {
            xcb_xfixes_select_selection_input(X11::connection(), X11::rootWindow(), selection,
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                                  | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                                  | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        }
        // Asked after the events are selected, so an owner that comes or goes between the two
        // steps still causes an event.
        update();
    }

    bool isOwnerChange(const xcb_generic_event_t& event) const
    {
        return extension->present && X11::eventType(event) == extension->first_event + XCB_XFIXES_SELECTION_NOTIFY
               && reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event).selection == selection;
    }

    bool update()
    {
        const bool isOwned = X11::selectionOwner(selection) != XCB_NONE;
        // Stores the new state and compares it with the old one: false to true reports a change,
        // while a handover from one owner straight to another reports none.
        return std::exchange(isRunning, isOwned) != isOwned;
    }

    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(X11::connection(), &xcb_xfixes_id);
    xcb_atom_t selection = X11::compositorSelection();
    bool isRunning = false;
    // Declared last, so that it is made after the fields its callback reads and is destroyed
    // before them.
    X11::EventFilter filter;
};

Compositor& Compositor::instance()
{
    static QPointer<Compositor> shared;
    if (!shared)
        shared = new Compositor(QCoreApplication::instance());
    return *shared;
}

Compositor::Compositor(QObject* parent)
    : QObject(parent)
    , watch_(X11::connection() ? std::make_unique<Watch>(*this) : nullptr)
{}

Compositor::~Compositor() = default;

bool Compositor::isRunning() const
{
    return !watch_ || watch_->isRunning;
}

} // namespace Platform
