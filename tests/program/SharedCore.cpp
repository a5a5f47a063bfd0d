#include "tests/program/SharedCore.h"

#include <QDir>

#include <sched.h>

using namespace Qt::Literals::StringLiterals;

namespace Testing {
namespace {

void pinThread(pid_t thread, int core)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(thread, sizeof cores, &cores);
}

/// The last core that this process may use, which the other tests are least likely to crowd as well.
int lastCore()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    int last = 0;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &cores))
            last = core;
    }
    return last;
}

} // namespace

SharedCore::SharedCore()
    : core_(lastCore())
    , loop_([core = core_](const std::stop_token& stop) {
        pinThread(0, core);
        while (!stop.stop_requested()) {
        }
    })
{}

void SharedCore::pin(pid_t process) const
{
    const QDir threads(u"/proc/%1/task"_s.arg(process));
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        pinThread(thread.toInt(), core_);
}

} // namespace Testing
