/*
 * Finds out whether the desktop has a tray, by two routes: a host registered with the watcher on
 * the session bus, or an owner of the X11 tray selection. Both lead to `setState`, where `present`
 * is final, while `missing` is only what the grace time leaves behind. `whenTrayIsThere` builds on
 * that state and its signal.
 */
#include "Platform/Tray.h"

#include "Platform/Bus/Bus.h"
#include "Platform/PerApplication.h"
#include "Platform/X11/SelectionWatch.h"

#include <QDBusServiceWatcher>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

const Bus::Interface watcher{u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                             u"org.kde.StatusNotifierWatcher"_s};

class TrayCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "TrayError"; }

    std::string message(int code) const override
    {
        switch (static_cast<TrayError>(code)) {
        case TrayError::missing:
            return "missing";
        }
        // Reached for a number outside the enum, which an `error_code` can carry.
        return "unknown";
    }
};

} // namespace

Tray& Tray::shared()
{
    return perApplication<Tray>();
}

Tray::Tray()
{
    watchBus();
    if (X11::connection()) {
        embedded_ = std::make_unique<X11::SelectionWatch>("_NET_SYSTEM_TRAY_S", [this] { setState(State::present); });
        // Asked after the watch is set up, so that a tray that comes in between is not missed.
        if (embedded_->owner() != XCB_NONE)
            setState(State::present);
    }
    // Either route may have set `present` before this starts, when there was no delay yet to
    // cancel; hence the check of the state when it runs out.
    grace_.start(graceTime, [this] {
        if (state_ == State::looking)
            setState(State::missing);
    });
}

Tray::~Tray() = default;

void Tray::watchBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* names = new QDBusServiceWatcher(watcher.service, bus, QDBusServiceWatcher::WatchForRegistration, this);
    // The watcher may start after us or restart, and the question below gets its answer only from
    // a running one.
    connect(names, &QDBusServiceWatcher::serviceRegistered, this, &Tray::askForHost);
    Bus::listen(bus, watcher, u"StatusNotifierHostRegistered"_s, this,
                [this](const QVariantList&) { setState(State::present); });
    // Covers a host that registered earlier; the signal above, listened to first, covers later
    // ones.
    askForHost();
}

void Tray::askForHost()
{
    Bus::call(QDBusConnection::sessionBus(), {watcher.service, watcher.path, u"org.freedesktop.DBus.Properties"_s},
              u"Get"_s, {watcher.name, u"IsStatusNotifierHostRegistered"_s}, this, [this](const QVariantList& results) {
                  if (Bus::unwrapped(results.value(0)).toBool())
                      setState(State::present);
              });
}

// A repeated state is not announced. From `missing` the way to `present` stays open, so a late
// panel still counts.
void Tray::setState(State state)
{
    // Once a tray has been seen, the icon is made and stays: Qt follows a panel that restarts by itself.
    if (state_ == State::present || std::exchange(state_, state) == state)
        return;
    grace_.cancel();
    emit stateChanged(state);
}

void whenTrayIsThere(QObject* context, std::function<void()> action)
{
    Tray& tray = Tray::shared();
    if (tray.state() == Tray::State::present) {
        QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
        return;
    }
    // A child of the context, so the connection ends with whichever goes first: the context, or
    // this object after the action is queued.
    auto* once = new QObject(context);
    QObject::connect(&tray, &Tray::stateChanged, once, [once, action = std::move(action)](Tray::State state) {
        if (state != Tray::State::present)
            return;
        // Queued, as it was never run from within the tray's own announcement.
        QMetaObject::invokeMethod(once->parent(), action, Qt::QueuedConnection);
        // Deferred, as this object is the receiver of the signal being delivered.
        once->deleteLater();
    });
}

std::error_code make_error_code(TrayError error) // NOLINT(readability-identifier-naming)
{
    // Static, because an `error_code` keeps a pointer to its category, and categories are compared
    // by address.
    static const TrayCategory category;
    return {static_cast<int>(error), category};
}

} // namespace Platform
