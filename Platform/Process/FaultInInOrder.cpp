#include "Platform/Process/FaultInInOrder.h"

#include <sys/mman.h>

#include <algorithm>

namespace Platform::Memory {
namespace {

// Small enough that the first bands are there soon, large enough that a thread spends its time in the system's work.
constexpr size_t bandBytes = 1 << 20;

} // namespace

FaultInInOrder::FaultInInOrder(const void* start, size_t bytes, int threads)
    : start_(reinterpret_cast<uintptr_t>(start))
    , bytes_(bytes)
    , bands_((bytes + bandBytes - 1) / bandBytes)
    , isMade_(bands_, false)
{
    for (int thread = 0; thread < std::max(threads, 1); ++thread)
        threads_.emplace_back([this] { makeBands(); });
}

FaultInInOrder::~FaultInInOrder()
{
    threads_.clear();
}

void FaultInInOrder::awaitUpTo(size_t end) const
{
    const size_t wanted = std::min(end, bytes_);
    for (size_t made = madeUpTo_.load(); made < wanted; made = madeUpTo_.load())
        madeUpTo_.wait(made);
}

void FaultInInOrder::makeBands()
{
    // Each thread takes the next band that nobody has taken, so that one that the system keeps waiting holds up one
    // band only. Systems before Linux 5.14 refuse the advice; then the first writes fault the pages in, as they would.
    for (size_t band = nextBand_++; band < bands_; band = nextBand_++) {
        const size_t begin = band * bandBytes;
        madvise(reinterpret_cast<void*>(start_ + begin), std::min(bandBytes, bytes_ - begin), MADV_POPULATE_WRITE);
        markMade(band);
    }
}

void FaultInInOrder::markMade(size_t band)
{
    const std::lock_guard lock(progress_);
    isMade_[band] = true;
    while (firstMissing_ < bands_ && isMade_[firstMissing_])
        ++firstMissing_;
    madeUpTo_.store(std::min(bytes_, firstMissing_ * bandBytes));
    madeUpTo_.notify_all();
}

} // namespace Platform::Memory
