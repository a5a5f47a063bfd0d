/*
 * Sends announcements over D-Bus and beeps through the X server. An announcement first asks the
 * session bus for the address of the accessibility bus, and the text goes out when the reply
 * arrives. The class's own signals are emitted at once, whether or not anything was heard.
 */
#include "Platform/Accessibility.h"

#include "Platform/Bus/Bus.h"
#include "Platform/PerApplication.h"
#include "Platform/X11/Connection.h"

#include <QDBusArgument>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

/// Qt 6.4 has no event for this, so it goes out on a connection of our own, in the name of the application.
void sendAnnouncement(const QString& busAddress, const QString& text)
{
    constexpr int assertive = 2;
    QDBusMessage event = QDBusMessage::createSignal(u"/org/a11y/atspi/accessible/root"_s,
                                                    u"org.a11y.atspi.Event.Object"_s, u"Announcement"_s);
    event.setArguments({u""_s, assertive, 0, QVariant::fromValue(QDBusVariant(text)), QVariantMap()});
    // Connections are kept by name, so later announcements to the same address reuse this one.
    QDBusConnection::connectToBus(busAddress, u"announcements on "_s + busAddress).send(event);
}

} // namespace

Accessibility& Accessibility::shared()
{
    return perApplication<Accessibility>();
}

void Accessibility::announce(const QString& text)
{
    Bus::call(QDBusConnection::sessionBus(), {u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s},
              u"GetAddress"_s, {}, this,
              [text](const QVariantList& results) { sendAnnouncement(results.value(0).toString(), text); });
    emit announced(text);
}

void Accessibility::beep()
{
    if (xcb_connection_t* link = X11::connection()) {
        xcb_bell(link, 0);
        // Requests are buffered, and without the flush the bell could wait for some later one.
        xcb_flush(link);
    }
    emit beeped();
}

} // namespace Platform
