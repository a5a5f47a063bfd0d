#include "Platform/Tray.h"

#include "Platform/Bus/Bus.h"
#include "Platform/X11/SelectionWatch.h"

#include <QDBusServiceWatcher>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

const Bus::Interface watcher{u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                             u"org.kde.StatusNotifierWatcher"_s};

class TrayWait : public QObject {
public:
    TrayWait(QObject* context, std::function<void()> action)
        : QObject(context)
        , action_(std::move(action))
    {
        watchBus();
        if (X11::connection())
            embedded_.emplace("_NET_SYSTEM_TRAY_S", [this] { finish(); });
        if (embedded_ && embedded_->owner() != XCB_NONE)
            finish();
    }

private:
    void watchBus()
    {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        auto* names = new QDBusServiceWatcher(watcher.service, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(names, &QDBusServiceWatcher::serviceRegistered, this, &TrayWait::askForHost);
        Bus::listen(bus, watcher, u"StatusNotifierHostRegistered"_s, this, [this](const QVariantList&) { finish(); });
        askForHost();
    }

    /// The watcher only keeps the list; it takes a host to show the icons.
    void askForHost()
    {
        Bus::call(QDBusConnection::sessionBus(), {watcher.service, watcher.path, u"org.freedesktop.DBus.Properties"_s},
                  u"Get"_s, {watcher.name, u"IsStatusNotifierHostRegistered"_s}, this,
                  [this](const QVariantList& results) {
                      if (Bus::unwrapped(results.value(0)).toBool())
                          finish();
                  });
    }

    void finish()
    {
        if (action_)
            QMetaObject::invokeMethod(parent(), std::exchange(action_, nullptr), Qt::QueuedConnection);
        deleteLater();
    }

    std::function<void()> action_;
    std::optional<X11::SelectionWatch> embedded_;
};

} // namespace

void whenTrayIsThere(QObject* context, std::function<void()> action)
{
    new TrayWait(context, std::move(action));
}

} // namespace Platform
