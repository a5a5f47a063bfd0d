/*
 * Speaks D-Bus from both ends. callOnBus() sends a method call and runs an event loop until the
 * answer is there, and propertyOnBus() builds on it. BusService is the answering side: it hands
 * incoming calls, except Introspect, to its handler on thread_. Members are written as one dotted
 * string, which interfaceOf() and nameOf() split at the last dot.
 */
#include "tests/desktop/BusService.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace Testing {
namespace {

QString interfaceOf(const QString& member)
{
    return member.section(u'.', 0, -2);
}

QString nameOf(const QString& member)
{
    return member.section(u'.', -1);
}

} // namespace

QVariantList callOnBus(const QDBusConnection& bus, const QString& service, const QString& path, const QString& method,
                       const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interfaceOf(method), nameOf(method));
    call.setArguments(arguments);
    // Qt's own blocking call that keeps the events going can miss an answer that comes back at once, and then waits
    // for ever. A watcher hears of it even then. The events go on so that this process can answer itself.
    const QDBusPendingCall pending = bus.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // An error and an answer without results look alike to the caller: both give an empty list.
    const QDBusMessage answer = watcher.reply();
    return answer.type() == QDBusMessage::ReplyMessage ? answer.arguments() : QVariantList();
}

QVariant propertyOnBus(const QDBusConnection& bus, const QString& service, const QString& path, const QString& property)
{
    const QVariantList results = callOnBus(bus, service, path, u"org.freedesktop.DBus.Properties.Get"_s,
                                           {interfaceOf(property), nameOf(property)});
    // After a failed call there is no first value, and the variant returned is invalid.
    return results.value(0).value<QDBusVariant>().variant();
}

BusService::BusService(QDBusConnection bus, QString name, QString path, Handler handler, QString interfaces)
    : bus_(std::move(bus))
    , name_(std::move(name))
    , path_(std::move(path))
    , handler_(std::move(handler))
    , interfaces_(std::move(interfaces))
{
    // The path is served and the thread runs before the name is taken, so whoever sees the name on
    // the bus also finds an object that answers.
    const bool isRegistered = bus_.registerVirtualObject(path_, this, QDBusConnection::SubPath);
    moveToThread(&thread_);
    thread_.start();
    if (!isRegistered || !bus_.registerService(name_))
        qFatal("Cannot stand in for %s", qPrintable(name_));
}

BusService::~BusService()
{
    bus_.unregisterService(name_);
    bus_.unregisterObject(path_, QDBusConnection::UnregisterTree);
    // An object can only be moved away by the thread it lives in, so the lambda runs on thread_,
    // while `home` is worked out in the caller's. The thread may stop only afterwards, since this
    // blocking call needs its event loop.
    QMetaObject::invokeMethod(
        this, [this, home = QThread::currentThread()] { moveToThread(home); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void BusService::send(const QString& path, const QString& signal, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interfaceOf(signal), nameOf(signal));
    message.setArguments(arguments);
    bus_.send(message);
}

QString BusService::introspect(const QString& /*path*/) const
{
    return interfaces_;
}

bool BusService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // False lets Qt answer this call itself, with the XML from introspect().
    if (message.member() == u"Introspect")
        return false;
    if (const std::optional<QVariantList> results = handler_(message))
        connection.send(message.createReply(*results));
    return true;
}

} // namespace Testing
