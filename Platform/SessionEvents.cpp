/*
 * Gathers signs of the user's departure from logind, the desktops' screen savers and the X server
 * into the one signal `interrupted`. The constructor subscribes to all of them; the session's own
 * signals follow only when logind has answered with its path. The callbacks pass on the start of a
 * departure and ignore the return.
 */
#include "Platform/SessionEvents.h"

#include "Platform/Bus/Bus.h"
#include "Platform/PerApplication.h"
#include "Platform/X11/Events.h"

#include <QDBusArgument>

#include <xcb/screensaver.h>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

Bus::Interface logind(const QString& path, const QString& interface)
{
    return {u"org.freedesktop.login1"_s, path, interface};
}

} // namespace

SessionEvents::SessionEvents()
{
    watchLogind();
    watchScreenLockers();
    watchBlanking();
}

// Defined here, where `X11::EventFilter` is a complete type, as the `unique_ptr` to it requires.
SessionEvents::~SessionEvents() = default;

SessionEvents& SessionEvents::shared()
{
    return perApplication<SessionEvents>();
}

void SessionEvents::watchLogind()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    const Bus::Interface manager = logind(u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s);
    // logind sends this with true before the computer sleeps and with false after it wakes.
    Bus::listen(bus, manager, u"PrepareForSleep"_s, this, [this](const QVariantList& arguments) {
        if (arguments.value(0).toBool())
            emit interrupted(Reason::sleep);
    });
    // "auto" also finds the session of a program that the user's service manager started.
    Bus::call(bus, manager, u"GetSession"_s, {u"auto"_s}, this,
              [this](const QVariantList& results) { watchSession(results.value(0).value<QDBusObjectPath>().path()); });
}

void SessionEvents::watchSession(const QString& path)
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    Bus::listen(bus, logind(path, u"org.freedesktop.login1.Session"_s), u"Lock"_s, this,
                [this](const QVariantList&) { emit interrupted(Reason::screenLock); });
    Bus::listen(bus, logind(path, u"org.freedesktop.DBus.Properties"_s), u"PropertiesChanged"_s, this,
                [this](const QVariantList& arguments) {
                    // The second argument maps the changed properties to their new values. Where
                    // `Active` is not among them, the default of true keeps changes of other
                    // properties from counting as a switch.
                    if (!qdbus_cast<QVariantMap>(arguments.value(1)).value(u"Active"_s, true).toBool())
                        emit interrupted(Reason::userSwitch);
                });
}

void SessionEvents::watchScreenLockers()
{
    for (const auto* desktop : {u"freedesktop", u"gnome", u"cinnamon", u"mate", u"xfce"}) {
        // The same name serves as the bus service and as the interface, as in
        // `org.gnome.ScreenSaver`.
        const QString name = u"org.%1.ScreenSaver"_s.arg(QStringView(desktop));
        Bus::listen(QDBusConnection::sessionBus(), {name, {}, name}, u"ActiveChanged"_s, this,
                    [this](const QVariantList& arguments) {
                        if (arguments.value(0).toBool())
                            emit interrupted(Reason::screenLock);
                    });
    }
}

void SessionEvents::watchBlanking()
{
    // xcb owns this data and keeps it with the connection, so the filter below may hold the
    // pointer, and nobody frees it.
    const auto* extension =
        X11::connection() ? xcb_get_extension_data(X11::connection(), &xcb_screensaver_id) : nullptr;
    if (!extension || !extension->present)
        return;
    blanking_ = std::make_unique<X11::EventFilter>([this, extension](const xcb_generic_event_t& event) {
        // The server assigns an extension's event numbers at run time, so the type is an offset
        // from `first_event`. The cast below is valid only after this check.
        if (X11::eventType(event) != extension->first_event + XCB_SCREENSAVER_NOTIFY)
            return false;
        if (reinterpret_cast<const xcb_screensaver_notify_event_t&>(event).state == XCB_SCREENSAVER_STATE_ON)
            emit interrupted(Reason::sleep);
        return true;
    });
    // Asked for only once the filter is in place, so that no notification arrives before it.
    xcb_screensaver_select_input(X11::connection(), X11::rootWindow(), XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    X11::synchronize();
}

} // namespace Platform
