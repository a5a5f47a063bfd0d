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
QByteArray ownDataFolder(SingleInstance::Obstacle& obstacle)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString own = data + u'/' + QCoreApplication::applicationName();
    obstacle = {std::make_error_code(std::errc::permission_denied), own};
    if (data.isEmpty() || !QDir().mkpath(data))
        return {};
    const QByteArray path = QFile::encodeName(own);
    mkdir(path.constData(), S_IRWXU);
    struct stat status{};
    if (lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid())
        chmod(path.constData(), S_IRWXU);
    return isPrivateFolder(path) ? path : QByteArray();
}

QByteArray privateFolder(SingleInstance::Obstacle& obstacle)
{
    // Qt gives none when the desktop sets none and the folder that stands in for it is not private.
    const QByteArray runtime = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return !runtime.isEmpty() && isPrivateFolder(runtime) ? runtime : ownDataFolder(obstacle);
}

bool isOwnPipe(const struct stat& status)
{
    return S_ISFIFO(status.st_mode) && status.st_uid == geteuid();
}

/// A file left in the pipe's place would always be ready to read, and keep the event loop from ever resting.
int openPipe(SingleInstance::Obstacle& obstacle)
{
    const QByteArray folder = privateFolder(obstacle);
    if (folder.isEmpty())
        return -1;
    const QByteArray path = folder + '/' + QFile::encodeName(QCoreApplication::applicationName()) + ".instance";
    obstacle = {std::make_error_code(std::errc::permission_denied), QFile::decodeName(path)};
    for (int attempt = 0; attempt < attemptsToMakeThePipe; ++attempt) {
        mkfifo(path.constData(), S_IRUSR | S_IWUSR);
        const int pipe = open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        if (pipe < 0)
            obstacle.error = std::error_code(errno, std::system_category());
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

/// The error of the lock, or none once it is held.
std::error_code lock(const FileDescriptor& file, bool waits)
{
    if (TEMP_FAILURE_RETRY(flock(file.number(), waits ? LOCK_EX : LOCK_EX | LOCK_NB)) == 0)
        return {};
    return {errno, std::system_category()};
}

} // namespace

SingleInstance::SingleInstance()
    : pipe_(openPipe(obstacle_))
{
    connect(&notifier_, &QSocketNotifier::activated, this, &SingleInstance::readRequests);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!pipe_.isOpen())
        return Claim::impossible;
    // A lock that cannot be taken tells as little as no folder to hold it: either way another instance may be
    // running, and two would write the history over each other's shots.
    const std::error_code locked = lock(pipe_, QCoreApplication::arguments().contains(takeOverOption));
    if (locked == std::errc::operation_would_block) {
        pipe_.wakeReader();
        return Claim::heldByAnother;
    }
    if (locked) {
        obstacle_.error = locked;
        return Claim::impossible;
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
