#pragma once

#include "Platform/Clock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <system_error>

namespace Platform {

namespace X11 {
class SelectionWatch;
}

/// Whether the desktop shows a tray of either kind. It looks from its first use on, and goes on looking.
///
/// Make the tray icon once it is there, and do not ask Qt about the tray before: it looks for a tray on the bus only
/// once, and at login the panel often starts after us.
class Tray : public QObject {
    Q_OBJECT

public:
    enum class State {
        looking,
        present,
        /// None came in the time that a panel takes to start. One may still come.
        missing,
    };

    /// At login a panel may start this long after us.
    static constexpr Duration graceTime = std::chrono::seconds(8);

    static Tray& shared();

    Tray();
    ~Tray() override;

    State state() const { return state_; }

signals:
    void stateChanged(Platform::Tray::State state);

private:
    void watchBus();
    /// The watcher only keeps the list; it takes a host to show the icons.
    void askForHost();
    void setState(State state);

    State state_ = State::looking;
    std::unique_ptr<X11::SelectionWatch> embedded_;
    Delay grace_;
};

/// Runs the action once, from the event loop, as soon as the desktop has a tray of either kind; without one, never.
void whenTrayIsThere(QObject* context, std::function<void()> action);

/// Why the program cannot be reached the usual way.
enum class TrayError {
    missing = 1,
};

std::error_code make_error_code(TrayError error); // NOLINT(readability-identifier-naming)

} // namespace Platform

template <>
struct std::is_error_code_enum<Platform::TrayError> : std::true_type {};
