#pragma once

#include "Platform/Process/FileDescriptor.h"

#include <QObject>
#include <QSocketNotifier>

namespace Platform {

/// While it lives, nothing from outside ends the program: it is asked, and may finish its work first.
///
/// The session manager's order to end arrives as `QCoreApplication::quit`, so that too only asks. The program ends
/// with `QCoreApplication::exit`. There can be one at a time.
class QuitRequests : public QObject {
    Q_OBJECT

public:
    QuitRequests();
    ~QuitRequests() override;

signals:
    /// SIGTERM, SIGINT, SIGHUP or the end of the session.
    void requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDescriptor wakeUp_;
    QSocketNotifier notifier_;
};

} // namespace Platform
