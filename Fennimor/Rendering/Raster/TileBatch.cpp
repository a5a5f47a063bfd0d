#include "Fennimor/Rendering/Raster/TileBatch.h"

#include <QThreadPool>

#include <atomic>

namespace Fennimor {
namespace {

/// Threads of its own: a pool that others fill with long work would leave each batch to the calling thread.
QThreadPool& drawingPool()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return made;
    }();
    return *pool;
}

} // namespace

void TileBatch::add(const Sheet& sheet, const QRect& tile, std::function<Sprite()> make)
{
    pending_.push_back({sheet, tile, std::move(make)});
}

void TileBatch::makeInto(TileCache& cache)
{
    /// Shared with helpers that may start only after the batch is done, and then find nothing left to take.
    struct Work {
        std::vector<Pending> pending;
        std::vector<Sprite> made;
        std::atomic<size_t> next = 0;
        std::atomic<size_t> finished = 0;

        void takeTurns()
        {
            for (size_t index = next++; index < pending.size(); index = next++) {
                made[index] = pending[index].make();
                if (++finished == pending.size())
                    finished.notify_all();
            }
        }
    };
    if (pending_.empty())
        return;
    auto work = std::make_shared<Work>();
    work->pending = std::exchange(pending_, {});
    work->made.resize(work->pending.size());

    QThreadPool& pool = drawingPool();
    const auto helpers = std::min(qsizetype(pool.maxThreadCount()), qsizetype(work->pending.size()) - 1);
    for (qsizetype helper = 0; helper < helpers; ++helper)
        pool.start([work] { work->takeTurns(); });
    work->takeTurns();
    // What is left is being made by a helper, one tile each at most.
    for (size_t finished = work->finished; finished < work->pending.size(); finished = work->finished)
        work->finished.wait(finished);

    for (size_t index = 0; index < work->pending.size(); ++index)
        cache.keep(work->pending[index].sheet, work->pending[index].tile, std::move(work->made[index]));
}

} // namespace Fennimor
