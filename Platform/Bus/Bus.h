#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <functional>

/// D-Bus without waiting: a service that is missing or hangs is simply never heard from. Private to the module.
namespace Platform::Bus {

struct Interface {
    QString service;
    QString path;
    QString name;
};

using Handler = std::function<void(const QVariantList& arguments)>;

/// The handler gets the results, unless the call fails or the context is gone.
void call(const QDBusConnection& bus, const Interface& interface, const QString& method, const QVariantList& arguments,
          QObject* context, Handler handler);

/// The handler gets each such signal while the context lives. An empty path stands for any.
void listen(QDBusConnection bus, const Interface& interface, const QString& signal, QObject* context, Handler handler);

/// The value inside any number of D-Bus variants.
QVariant unwrapped(QVariant value);

} // namespace Platform::Bus
