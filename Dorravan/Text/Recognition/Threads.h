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
        // Not the lowest: the user may be waiting for the text while the machine is busy.
        constexpr int niceness = 5;
        setpriority(PRIO_PROCESS, gettid(), niceness);
        work();
    });
}

} // namespace Dorravan
