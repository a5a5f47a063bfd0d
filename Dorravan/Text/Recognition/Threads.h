#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace Dorravan {

/// Runs the work on a new thread that gives way to the rest of the program and of the desktop.
template <typename Work>
std::jthread startAtLowPriority(Work work)
{
    return std::jthread([work = std::move(work)] {
        // Not the lowest: the user may be waiting for the text while the machine is busy. A caller that runs lower
        // still, as the history's readings do, stays there.
        constexpr int niceness = 5;
        if (getpriority(PRIO_PROCESS, gettid()) < niceness)
            setpriority(PRIO_PROCESS, gettid(), niceness);
        work();
    });
}

} // namespace Dorravan
