#pragma once

#include "Platform/Process/FileDescriptor.h"

#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <system_error>

namespace Platform {

/// Keeps the program to one instance per user. The claim ends with this object, or with the process however it ends.
///
/// The claim and the channel of requests are one named pipe in a folder that nobody else can reach: the desktop's
/// runtime folder, or else a folder of the program's own among the user's data.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        granted,
        heldByAnother, ///< That instance has been told, and this one should end.
        /// There is no private folder to hold it in, or the lock cannot be taken there: this one cannot tell whether
        /// another runs, and should end too, since two would both write the history. `obstacle` says why.
        impossible,
    };

    /// Why the claim was impossible.
    struct Obstacle {
        std::error_code error;
        QString path; ///< The folder or the lock that failed.
    };

    /// Needs the application object and its name.
    SingleInstance();

    /// An instance that `relaunch` started waits here for the old one to end.
    [[nodiscard]] Claim claim();
    const Obstacle& obstacle() const { return obstacle_; }

    /// Starts the instance that takes over from this one, which should then quit.
    [[nodiscard]] std::error_code relaunch();
    /// For when this one does not quit after all.
    void cancelRelaunch();

signals:
    /// The user started the program again.
    void reopenRequested();

private:
    void readRequests();

    /// Before the pipe, which sets it as it is opened.
    Obstacle obstacle_;
    /// A named pipe that is also the lock, so whoever holds the lock is sure to be listening.
    FileDescriptor pipe_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
    qint64 successor_ = 0;
};

} // namespace Platform
