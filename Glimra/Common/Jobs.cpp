#include "Glimra/Common/Jobs.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThread>

namespace Glimra {

namespace {

QPointer<QThreadPool> idlePool;

/// As the application's child, a pool waits for its jobs last of all, after the text reader has been told to stop.
QThreadPool& applicationPool(QPointer<QThreadPool>& pool, int mostThreads = 0,
                             QThread::Priority priority = QThread::InheritPriority)
{
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        if (mostThreads > 0)
            pool->setMaxThreadCount(mostThreads);
        pool->setThreadPriority(priority);
    }
    return *pool;
}

} // namespace

QThreadPool& backgroundPool()
{
    static QPointer<QThreadPool> pool;
    return applicationPool(pool);
}

QThreadPool& deliveryPool()
{
    static QPointer<QThreadPool> pool;
    return applicationPool(pool);
}

QThreadPool& idleQueue()
{
    // On Linux the idle class of the scheduler, which the threads that a job starts inherit.
    return applicationPool(idlePool, 1, QThread::IdlePriority);
}

void waitForIdleQueue()
{
    if (idlePool)
        idlePool->waitForDone();
}

Job::Job(QObject* receiver, QThreadPool& pool, std::function<void(const Cancellation&)> work,
         std::function<void()> done)
    : stop_()
{
    // As the receiver's child, the watcher takes the result's way back with it when the receiver goes.
    auto* watcher = new QFutureWatcher<void>(receiver);
    QObject::connect(watcher, &QObject::destroyed, [stop = stop_] { stop.request_stop(); });
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, stop = stop_.get_token(), done = std::move(done)]() mutable {
                         // `done` may delete the receiver, which must not take the watcher in mid-signal.
                         watcher->setParent(nullptr);
                         watcher->deleteLater();
                         const auto answer = std::exchange(done, nullptr);
                         if (!stop.stop_requested())
                             answer();
                     });

    const auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    watcher->setFuture(promise->future());
    pool.start([promise, stop = stop_.get_token(), work = std::move(work)]() mutable {
        work(stop);
        // What the work holds, often a whole picture, is free again by the time `done` runs.
        work = nullptr;
        promise->finish();
    });
}

Job& Job::operator=(Job&& other) noexcept
{
    cancel();
    stop_ = std::move(other.stop_);
    return *this;
}

} // namespace Glimra
