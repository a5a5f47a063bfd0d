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

/// The processor time that it has used so far, in clock ticks.
qint64 processorTicks(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The name in brackets may hold blanks; user and system time are the 12th and 13th fields after it.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    constexpr int userTime = 11;
    constexpr int systemTime = 12;
    return fields.size() > systemTime ? fields[userTime].toLongLong() + fields[systemTime].toLongLong() : 0;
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
    // A thread that reads on a core of its own may run for seconds without once being switched out.
    const auto activity = [pid] { return std::pair(wakeUps(pid), processorTicks(pid)); };
    const QDeadlineTimer limit(std::chrono::minutes(10));
    for (std::pair<qint64, qint64> before{-1, -1}; activity() != before && !limit.hasExpired();) {
        before = activity();
        QTest::qWait(int(seconds * 1000));
    }
}

} // namespace Bench
