#include "Platform/Process/SingleInstance.h"

#include <QCoreApplication>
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

int openPipe()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return -1;
    const QByteArray path = QFile::encodeName(folder + u'/' + QCoreApplication::applicationName() + u".instance"_s);
    mkfifo(path.constData(), S_IRUSR | S_IWUSR);
    return open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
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

bool SingleInstance::claim()
{
    if (!pipe_.isOpen())
        return true;
    if (isLockedByAnother(pipe_, QCoreApplication::arguments().contains(takeOverOption))) {
        pipe_.wakeReader();
        return false;
    }
    notifier_.setSocket(pipe_.number());
    notifier_.setEnabled(true);
    return true;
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
