#pragma once

#include "Fennimor/Cancellation.h"

#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace Glimra {

using Fennimor::Cancellation;

/// The handle of work in the background. Dropping or replacing it asks the work to stop and drops its result.
class [[nodiscard]] Job {
public:
    Job() = default;
    Job(QObject* receiver, QThreadPool& pool, std::function<void(const Cancellation&)> work,
        std::function<void()> done);
    Job(Job&&) noexcept = default;
    Job& operator=(Job&& other) noexcept;
    ~Job() { cancel(); }

    void cancel() { stop_.request_stop(); }
    /// Lets the work go on without a handle, for as long as its receiver lives.
    void detach() { stop_ = std::stop_source(std::nostopstate); }

private:
    std::stop_source stop_{std::nostopstate};
};

/// Runs its jobs one at a time, in the order given. Its destructor waits for them.
class SerialQueue : public QThreadPool {
public:
    SerialQueue() { setMaxThreadCount(1); }
};

/// Where jobs run by default. It is not Qt's global pool: `QPainter` hands parts of its fills to that one and waits
/// for them, so long jobs there would stall the GUI thread. Ask for it, and the two below, on the GUI thread.
QThreadPool& backgroundPool();

/// Where copies, saves and pins are made, so that they never wait behind other work.
QThreadPool& deliveryPool();

/// Runs one job at a time, on a thread that gets the processor only when nothing else wants it: work that nobody waits
/// for, such as reading the text of the history's shots.
QThreadPool& idleQueue();
/// Returns once what runs on `idleQueue()` has ended, or at once when it never ran.
void waitForIdleQueue();

/// Runs `work(const Cancellation&)` on the pool, then `done(result)` on the receiver's thread. The work always runs;
/// `done` does not when the job was cancelled or the receiver is gone. Work without a result has a `done()`.
template <typename Work, typename Done>
Job runInBackground(QObject* receiver, Work work, Done done, QThreadPool& pool = backgroundPool())
{
    using Value = std::invoke_result_t<Work&, const Cancellation&>;
    if constexpr (std::is_void_v<Value>) {
        return {receiver, pool, std::move(work), std::move(done)};
    } else {
        const auto result = std::make_shared<std::optional<Value>>();
        return {receiver, pool,
                [result, work = std::move(work)](const Cancellation& stop) mutable { result->emplace(work(stop)); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); }};
    }
}

} // namespace Glimra
