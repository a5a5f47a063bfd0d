/*
 * Watches a long run from two sides. The thread that drives the test calls note(), lives() and
 * checkAnswers(), while guard() looks once a second, on a thread of its own, at how old the last
 * note is. Each failure ends in fail(), which prints the recent actions and ends the process.
 * follow() has to come before lives(), which uses its pointer unchecked.
 */
#include "Watch.h"

#include <QDateTime>
#include <QPainter>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace Abuse {
namespace {

constexpr int recentKept = 40;
constexpr qint64 stuckSeconds = 180;

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool hasReport(const QByteArray& errors)
{
    return errors.contains("ERROR: AddressSanitizer") || errors.contains("ERROR: LeakSanitizer")
           || errors.contains("runtime error:");
}

} // namespace

// The thread starts within this initialiser and reads the other members, so guard_ is declared
// last, when they all exist.
Watch::Watch(Testing::TestDesktop& desktop)
    : desktop_(desktop)
    , lastNote_(now())
    , guard_([this] { guard(); })
{}

Watch::~Watch()
{
    // Set before the join, or guard() would never leave its loop. It may be asleep, so this can
    // take about a second.
    ends_ = true;
    guard_.join();
}

void Watch::guard()
{
    while (!ends_) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (now() - lastNote_ > stuckSeconds) {
            // Where both stand tells which one waits for the other.
            for (const qint64 pid : {qint64(::getpid()), glimra_ ? qint64(glimra_->process().pid()) : 0}) {
                if (pid != 0)
                    std::system(
                        qPrintable(u"gdb -p %1 -batch -ex 'thread apply all bt 30' 2>&1 | grep '^#'"_s.arg(pid)));
            }
            fail(u"Nothing has happened for %1 s: a call to the program hangs."_s.arg(stuckSeconds));
        }
    }
}

void Watch::note(const QString& action)
{
    lastNote_ = now();
    const QMutexLocker lock(&mutex_);
    ++count_;
    recent_.append(u"%1 %2"_s.arg(count_).arg(action));
    // The numbers go on counting: after 41 notes the list runs from 2 to 41.
    if (recent_.size() > recentKept)
        recent_.removeFirst();
}

bool Watch::lives()
{
    Testing::Process& process = glimra_->process();
    // Comes before the exit code, so that an end brought about by a sanitizer is reported as such.
    if (hasReport(process.errors()))
        fail(u"The sanitizers reported a fault."_s);
    if (process.isRunning())
        return true;
    const std::optional<int> code = process.wait();
    // An empty optional differs from 0 too, so an end without an exit code also fails, shown as
    // -1.
    if (code != 0)
        fail(u"The program ended with %1."_s.arg(code.value_or(-1)));
    return false;
}

void Watch::checkAnswers()
{
    if (!eventuallyBefore([&] { return !lives() || !desktop_.trayHost().openMenu().isEmpty(); }))
        fail(u"The program does not answer its menu."_s);
}

void Watch::fail(const QString& why) const
{
    const QMutexLocker lock(&mutex_);
    std::fprintf(stderr, "\nFAILED: %s\nThe last actions:\n%s\n", qPrintable(why), qPrintable(recent_.join(u'\n')));
    if (glimra_)
        std::fprintf(stderr, "What the program said:\n%s\n", glimra_->process().errors().right(60'000).constData());
    std::fflush(stderr);
    // Runs no destructors, so the guard thread can end the process while the other one hangs.
    std::_Exit(EXIT_FAILURE);
}

bool eventuallyBefore(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition comes before the deadline, so it is tested once even with a limit of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

QImage pageOfText(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(QFont(u"Inter"_s, 13));
    const QStringList lines{u"Please answer by Monday"_s, u"anna@example.org"_s, u"+1 415 555 0100"_s,
                            u"The quick brown fox jumps over the lazy dog"_s};
    for (int row = 0; row * 40 + 50 < size.height(); ++row)
        painter.drawText(30, 50 + row * 40, lines[row % lines.size()]);
    return page;
}

} // namespace Abuse
