#include "Dorravan/Text/Recognition/EnginePool.h"

#include <QCoreApplication>
#include <QThread>

#include <malloc.h>

namespace Dorravan {

EnginePool& EnginePool::shared()
{
    // Never destroyed, so that a reading that starts during the exit still finds it, closed.
    static EnginePool* const pool = [] {
        Engine::prepareLibrary();
        // The application object waits for its thread pool as it goes; a program that calls exit() skips that.
        qAddPostRoutine([] { shared().close(); });
        std::atexit([] { shared().close(); });
        return new EnginePool;
    }();
    return *pool;
}

void EnginePool::enter()
{
    const std::scoped_lock lock(mutex_);
    ++readings_;
}

void EnginePool::leave()
{
    std::vector<std::unique_ptr<Engine>> surplus;
    std::unique_lock lock(mutex_);
    while (readings_ == 1 && waiting_.size() > 1) {
        surplus.push_back(std::move(waiting_.back()));
        waiting_.pop_back();
    }
    lock.unlock();
    surplus.clear();
    malloc_trim(0);

    lock.lock();
    --readings_;
    hasEmptied_.notify_all();
}

int EnginePool::spare()
{
    constexpr int mostEngines = 4;
    const std::scoped_lock lock(mutex_);
    return std::max(std::min(QThread::idealThreadCount() - 1, mostEngines) - borrowed_, 0);
}

Result<std::unique_ptr<Engine>> EnginePool::borrow()
{
    std::unique_lock lock(mutex_);
    ++borrowed_;
    if (!waiting_.empty()) {
        // The oldest, so that the engine that stays warm does not wander from heap to heap.
        std::unique_ptr<Engine> engine = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        return engine;
    }
    lock.unlock();
    Result<std::unique_ptr<Engine>> started = Engine::start();
    lock.lock();
    if (!started)
        --borrowed_;
    return started;
}

void EnginePool::giveBack(std::unique_ptr<Engine> engine)
{
    const std::scoped_lock lock(mutex_);
    --borrowed_;
    waiting_.push_back(std::move(engine));
}

void EnginePool::empty()
{
    std::vector<std::unique_ptr<Engine>> idle;
    {
        const std::lock_guard lock(mutex_);
        if (readings_ == 0)
            idle = std::exchange(waiting_, {});
    }
    // Outside the lock: an engine takes a while to end.
}

void EnginePool::renew()
{
    // As a reading, so that quitting waits for it.
    enter();
    {
        // Started while the used ones still live: the library would otherwise drop its shared models and load them
        // again.
        Result<std::unique_ptr<Engine>> fresh = Engine::start();
        std::vector<std::unique_ptr<Engine>> used;
        std::unique_lock lock(mutex_);
        if (fresh && readings_ == 1 && !closing_.stop_requested()) {
            used = std::exchange(waiting_, {});
            waiting_.push_back(*std::move(fresh));
        }
        lock.unlock();
    }
    leave();
}

void EnginePool::close()
{
    closing_.request_stop();
    std::unique_lock lock(mutex_);
    hasEmptied_.wait(lock, [this] { return readings_ == 0; });
    waiting_.clear();
}

} // namespace Dorravan
