#pragma once

#include <QObject>

#include <memory>

namespace Platform {

namespace X11 {
class EventFilter;
}

/// Tells when the user leaves the screen, as far as logind and the screen saver say. A test emits the signal itself.
class SessionEvents : public QObject {
    Q_OBJECT

public:
    enum class Reason {
        /// The computer or its screens.
        sleep,
        userSwitch,
        screenLock,
    };
    Q_ENUM(Reason)

    SessionEvents();
    ~SessionEvents() override;
    static SessionEvents& shared();

signals:
    /// One departure may be told several times, by different sources.
    void interrupted(Platform::SessionEvents::Reason reason);

private:
    void watchLogind();
    void watchSession(const QString& path);
    void watchScreenLockers();
    void watchBlanking();

    std::unique_ptr<X11::EventFilter> blanking_;
};

} // namespace Platform
