#pragma once

#include "Mutator.h"

#include <QString>

#include <functional>
#include <map>

/// The readers of stored files, each fed one damaged input. A target aborts when a promise is broken; the sanitizers
/// and the watchdog catch crashes, leaks, undefined behaviour and hangs.
namespace Fuzz {

/// Before each run, the damaged input is written to `folder` under the target's name, so that what broke it stays.
struct Target {
    std::function<QByteArray(Mutator& mutator)> damaged;
    /// Works in `folder`. Whether the input was read as something, rather than refused.
    std::function<bool(const QByteArray& input, const QString& folder)> run;
};

std::map<QString, Target> targets();

} // namespace Fuzz
