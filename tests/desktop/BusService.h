#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <functional>

namespace Testing {

/// Calls a method and waits for the answer with the event loop running, so the callee may be this very process.
QVariantList callOnBus(const QDBusConnection& bus, const QString& service, const QString& path, const QString& method,
                       const QVariantList& arguments = {});
/// `property`, like `method` above, is written with its interface: "org.a11y.atspi.Accessible.Name".
QVariant propertyOnBus(const QDBusConnection& bus, const QString& service, const QString& path,
                       const QString& property);

/// Stands in for a service of the desktop. It answers on a thread of its own, so callers in this process may block.
class BusService : private QDBusVirtualObject {
public:
    /// Gives the results of a call; none leaves the caller waiting.
    using Handler = std::function<std::optional<QVariantList>(const QDBusMessage& call)>;

    /// Serves the path and all below it. `interfaces` is the XML that introspection gives.
    BusService(QDBusConnection bus, QString name, QString path, Handler handler, QString interfaces = {});
    ~BusService() override;

    /// `signal` is written with its interface.
    void send(const QString& path, const QString& signal, const QVariantList& arguments = {});

private:
    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    QDBusConnection bus_;
    QString name_;
    QString path_;
    Handler handler_;
    QString interfaces_;
    QThread thread_;
};

} // namespace Testing
