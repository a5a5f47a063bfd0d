#pragma once

#include <QtGlobal>

// What /proc says about a running program.
namespace Bench {

double residentMebibytes(qint64 pid);

/// How often any of its threads has run so far.
qint64 wakeUps(qint64 pid);

/// Returns once it has not run for this many seconds, or after some minutes.
void waitUntilQuiet(qint64 pid, double seconds);

} // namespace Bench
