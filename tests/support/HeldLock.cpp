#include "tests/support/HeldLock.h"

#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>
#include <utime.h>

using namespace std::chrono_literals;

namespace Testing {
namespace {

// Qt takes a lock file that has not changed for 30 s for one that was left behind, whoever holds it.
constexpr auto refreshInterval = 1s;

} // namespace

HeldLock::HeldLock(QString path)
    : path_(std::move(path))
{
    QDir().mkpath(QFileInfo(path_).path());
    QFile file(path_);
    // What a lock file says: a process that runs, under the name of its program, on this machine.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                              + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                              + QSysInfo::machineHostName().toUtf8() + '\n';
    // The program may hold the lock itself for a moment, as it writes.
    EXPECT_TRUE(eventually([&] { return file.open(QIODevice::NewOnly); })) << path_.toStdString();
    EXPECT_EQ(file.write(holder), holder.size()) << path_.toStdString();
    file.close();
    refresh_.callOnTimeout([this] { utime(QFile::encodeName(path_).constData(), nullptr); });
    refresh_.start(refreshInterval);
}

HeldLock::~HeldLock()
{
    QFile::remove(path_);
}

} // namespace Testing
