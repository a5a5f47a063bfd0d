/*
 * Makes D-Bus calls and subscribes to signals without blocking, and passes only the arguments on
 * to a handler. The context owns the watcher or listener, so destroying it ends the delivery.
 * Without a connection to the bus nothing is sent or created, and the handler is never called.
 */
#include "Platform/Bus/Bus.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace Platform::Bus {
namespace {

/// Qt delivers the signals of a bus only to a slot by name.
class Listener : public QObject {
    Q_OBJECT

public:
    Listener(Handler handler, QObject* parent)
        : QObject(parent)
        , handler_(std::move(handler))
    {}

public slots:
    void receive(const QDBusMessage& message) { handler_(message.arguments()); }

private:
    Handler handler_;
};

} // namespace

void call(const QDBusConnection& bus, const Interface& interface, const QString& method, const QVariantList& arguments,
          QObject* context, Handler handler)
{
    if (!bus.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(interface.service, interface.path, interface.name, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, handler = std::move(handler)] {
        // Otherwise finished watchers would pile up until the context goes. The deletion is
        // deferred because the watcher is still emitting its signal.
        watcher->deleteLater();
        if (!watcher->isError())
            handler(watcher->reply().arguments());
    });
}

void listen(QDBusConnection bus, const Interface& interface, const QString& signal, QObject* context, Handler handler)
{
    if (bus.isConnected()) {
        // SLOT() is matched as text at run time, so the name and parameter type must stay as
        // Listener spells them.
        bus.connect(interface.service, interface.path, interface.name, signal,
                    new Listener(std::move(handler), context), SLOT(receive(QDBusMessage)));
    }
}

QVariant unwrapped(QVariant value)
{
    // Values can arrive in nested variants; a plain value comes back unchanged.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace Platform::Bus

#include "Bus.moc"
