#pragma once

#include "Platform/Process/FileDescriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <system_error>

namespace Platform {

/// Keeps the program to one instance per user. The claim ends with this object, or with the process however it ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// Needs the application object.
    SingleInstance();

    /// False when another instance runs: that one has been told, and this one should end.
    /// An instance that `relaunch` started waits here for the old one to end.
    [[nodiscard]] bool claim();

    /// Starts the instance that takes over from this one, which should then quit.
    [[nodiscard]] std::error_code relaunch();
    /// For when this one does not quit after all.
    void cancelRelaunch();

signals:
    /// The user started the program again.
    void reopenRequested();

private:
    void readRequests();

    /// A named pipe that is also the lock, so whoever holds the lock is sure to be listening.
    FileDescriptor pipe_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
    qint64 successor_ = 0;
};

} // namespace Platform
