/*
 * Checks that after each wait all pages before the awaited offset are resident, and that faulting
 * them in leaves bytes written earlier as they were. SharedPages supplies the memory and asks the
 * system which of its pages are there, and the test walks through it in uneven steps for several
 * sizes and thread counts.
 */
#include "Platform/Process/FaultInInOrder.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

using Platform::Memory::FaultInInOrder;

namespace {

/// Shared memory of whole pages, none of which is there until it is touched, as a still's buffer is after resting.
class SharedPages {
public:
    explicit SharedPages(size_t bytes)
        : bytes_(bytes)
    {
        const int file = memfd_create("test-pages", MFD_CLOEXEC);
        // A mapping of zero bytes would fail, so an empty buffer keeps MAP_FAILED and bytes()
        // gives null.
        if (file >= 0 && ftruncate(file, static_cast<off_t>(bytes)) == 0 && bytes > 0)
            memory_ = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        // The mapping keeps the memory alive without the descriptor.
        if (file >= 0)
            close(file);
    }

    ~SharedPages()
    {
        if (memory_ != MAP_FAILED)
            munmap(memory_, bytes_);
    }

    // A copy would unmap the same memory a second time.
    SharedPages(const SharedPages&) = delete;
    SharedPages& operator=(const SharedPages&) = delete;

    std::byte* bytes() const { return memory_ == MAP_FAILED ? nullptr : static_cast<std::byte*>(memory_); }

    /// How many of the pages before this offset the system holds.
    size_t residentBefore(size_t end) const
    {
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // A page that is only partly before the offset counts: with pages of 4096 bytes, an end of
        // 4097 gives two.
        const size_t pages = (std::min(end, bytes_) + page - 1) / page;
        if (pages == 0)
            return 0;
        std::vector<unsigned char> held(pages);
        if (mincore(memory_, pages * page, held.data()) != 0)
            return 0;
        // mincore fills one byte per page, and only its lowest bit tells whether the page is
        // resident.
        return static_cast<size_t>(std::ranges::count_if(held, [](unsigned char state) { return state & 1; }));
    }

private:
    size_t bytes_;
    void* memory_ = MAP_FAILED;
};

TEST(FaultInInOrder, MakesThePagesFromTheStartOnAndKeepsWhatWasWrittenBefore)
{
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    struct Case {
        size_t pages;
        int threads;
    };
    // None, less than a band, and several bands whose last is not whole, on one thread and on several.
    for (const auto [pages, threads] : {Case{0, 4}, Case{3, 4}, Case{300, 1}, Case{1283, 4}, Case{1283, 16}}) {
        const size_t bytes = pages * page;
        const SharedPages buffer(bytes);
        constexpr std::byte written{0x5a};
        const size_t writtenAt = bytes / 2 + 1;
        if (bytes > 0)
            buffer.bytes()[writtenAt] = written;

        FaultInInOrder faulting(buffer.bytes(), bytes, threads);
        // The added page keeps the step above zero for an empty buffer, which gets a single round
        // at offset 0.
        for (size_t end = 0; end <= bytes; end += bytes / 7 + page) {
            faulting.awaitUpTo(end);
            const size_t wanted = (std::min(end, bytes) + page - 1) / page;
            EXPECT_EQ(buffer.residentBefore(end), wanted) << pages << " pages, before " << end;
        }
        // The steps can miss the end: three pages of 4096 bytes are awaited at 0, 5851 and 11702
        // of 12288.
        faulting.awaitUpTo(bytes);

        EXPECT_TRUE(faulting.isDone()) << pages << " pages";
        EXPECT_EQ(buffer.residentBefore(bytes), pages);
        if (bytes > 0) {
            EXPECT_EQ(buffer.bytes()[writtenAt], written) << pages << " pages";
        }
    }
}

} // namespace
