#include "ProcessFacts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Bench {
namespace {

/// The number on the line of a status file that begins with the name.
qint64 statusField(const QString& folder, const QByteArray& name)
{
    QFile status(folder + u"/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf('\n' + name + ':') + name.size() + 2).simplified().split(' ').first().toLongLong();
}

} // namespace

double residentMebibytes(qint64 pid)
{
    return double(statusField(u"/proc/%1"_s.arg(pid), "VmRSS")) / 1024;
}

qint64 wakeUps(qint64 pid)
{
    qint64 count = 0;
    for (const QFileInfo& thread : QDir(u"/proc/%1/task"_s.arg(pid)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        count += statusField(thread.filePath(), "voluntary_ctxt_switches")
                 + statusField(thread.filePath(), "nonvoluntary_ctxt_switches");
    }
    return count;
}

void waitUntilQuiet(qint64 pid, double seconds)
{
    const QDeadlineTimer limit(std::chrono::minutes(10));
    for (qint64 before = -1; wakeUps(pid) != before && !limit.hasExpired();) {
        before = wakeUps(pid);
        QTest::qWait(int(seconds * 1000));
    }
}

} // namespace Bench
