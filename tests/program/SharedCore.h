#pragma once

#include <QtGlobal>

#include <sys/types.h>

#include <thread>

namespace Testing {

/// A machine under load, as far as one program is concerned: a loop that never rests shares one core with it.
class SharedCore {
public:
    SharedCore();
    Q_DISABLE_COPY_MOVE(SharedCore)

    /// Every thread that the process has now, and so every one that they start later.
    void pin(pid_t process) const;

private:
    int core_;
    std::jthread loop_;
};

} // namespace Testing
