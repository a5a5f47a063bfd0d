#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Memory {

/// Faults in the pages of a buffer on threads of its own, band after band from the start, and tells how much of the
/// start is there, so that whoever fills the buffer can begin with the first bands while the later ones are still
/// being made. It ends with the threads' work: destroying it waits for that.
class FaultInInOrder {
public:
    /// `start` lies on a page. The content stays as it is, so the buffer may be written to meanwhile.
    FaultInInOrder(const void* start, size_t bytes, int threads);
    ~FaultInInOrder();
    FaultInInOrder(const FaultInInOrder&) = delete;
    FaultInInOrder& operator=(const FaultInInOrder&) = delete;

    /// Blocks until the pages before this offset are there.
    void awaitUpTo(size_t end) const;
    bool isDone() const { return madeUpTo_.load() == bytes_; }

private:
    void makeBands();
    void markMade(size_t band);

    uintptr_t start_;
    size_t bytes_;
    size_t bands_;
    std::atomic<size_t> nextBand_ = 0;
    std::atomic<size_t> madeUpTo_ = 0;
    std::mutex progress_;
    std::vector<bool> isMade_; ///< For each band.
    size_t firstMissing_ = 0; ///< The first band that is not there yet.
    std::vector<std::jthread> threads_;
};

} // namespace Platform::Memory
