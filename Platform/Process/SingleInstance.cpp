#include "Platform/Process/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

constexpr auto takeOverOption = "--take-over"_L1;

/// Whatever else has the pipe's name is replaced, once for each launch that may be doing the same at this moment.
constexpr int attemptsToMakeThePipe = 3;

/// Another user who can reach the folder could put a pipe of theirs in place of ours, and hold the lock of our history.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat status{};
    return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid()
           && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// The folder of the program's own beside its history, created or closed to others as need be.
QByteArray ownDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return {};
    const QByteArray path = QFile::encodeName(data + u'/' + QCoreApplication::applicationName());
    mkdir(path.constData(), S_IRWXU);
    struct stat status{};
    if (lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid())
        chmod(path.constData(), S_IRWXU);
    return isPrivateFolder(path) ? path : QByteArray();
}

QByteArray privateFolder()
{
    // Qt gives none when the desktop sets none and the folder that stands in for it is not private.
    const QByteArray runtime = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return !runtime.isEmpty() && isPrivateFolder(runtime) ? runtime : ownDataFolder();
}

bool isOwnPipe(const struct stat& status)
{
    return S_ISFIFO(status.st_mode) && status.st_uid == geteuid();
}

/// A file left in the pipe's place would always be ready to read, and keep the event loop from ever resting.
int openPipe()
{
    const QByteArray folder = privateFolder();
    if (folder.isEmpty())
        return -1;
    const QByteArray path = folder + '/' + QFile::encodeName(QCoreApplication::applicationName()) + ".instance";
    for (int attempt = 0; attempt < attemptsToMakeThePipe; ++attempt) {
        mkfifo(path.constData(), S_IRUSR | S_IWUSR);
        const int pipe = open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        struct stat opened{};
        const bool isOpened = pipe >= 0 && fstat(pipe, &opened) == 0;
        if (isOpened && isOwnPipe(opened))
            return pipe;
        if (pipe >= 0)
            close(pipe);
        struct stat named{};
        if (lstat(path.constData(), &named) != 0)
            continue;
        // Only what was looked at goes, not a pipe that another launch has made meanwhile.
        const bool isWhatWasOpened = isOpened && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
        if ((isWhatWasOpened || !isOpened) && !isOwnPipe(named))
            unlink(path.constData());
    }
    return -1;
}

/// Where locking is impossible, two instances are better than none.
bool isLockedByAnother(const FileDescriptor& file, bool waits)
{
    const int outcome = TEMP_FAILURE_RETRY(flock(file.number(), waits ? LOCK_EX : LOCK_EX | LOCK_NB));
    return outcome != 0 && errno == EWOULDBLOCK;
}

} // namespace

SingleInstance::SingleInstance()
    : pipe_(openPipe())
{
    connect(&notifier_, &QSocketNotifier::activated, this, &SingleInstance::readRequests);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!pipe_.isOpen())
        return Claim::impossible;
    if (isLockedByAnother(pipe_, QCoreApplication::arguments().contains(takeOverOption))) {
        pipe_.wakeReader();
        return Claim::heldByAnother;
    }
    notifier_.setSocket(pipe_.number());
    notifier_.setEnabled(true);
    return Claim::granted;
}

std::error_code SingleInstance::relaunch()
{
    cancelRelaunch();
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {takeOverOption}, {}, &successor_))
        return std::make_error_code(std::errc::executable_format_error);
    return {};
}

void SingleInstance::cancelRelaunch()
{
    // It has done nothing yet but wait for the lock.
    if (const qint64 successor = std::exchange(successor_, 0); successor > 0)
        kill(pid_t(successor), SIGKILL);
}

void SingleInstance::readRequests()
{
    if (pipe_.drain())
        emit reopenRequested();
}

} // namespace Platform
