#include "Platform/Process/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace Platform::Memory {

void prepareHeap()
{
    // The GUI thread's and one that all the others share. Text reading, which runs on several threads in the
    // background, takes about a sixth longer so; with three or four arenas, ten shots kept 200 to 220 MiB.
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);

    // Pictures, their grey copies and every other large block.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(ownPagesFrom));
}

namespace {

/// The whole pages that lie inside a buffer.
struct Pages {
    void* start = nullptr;
    size_t bytes = 0;
};

Pages pagesWithin(const void* start, size_t bytes)
{
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(start);
    const uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const uintptr_t end = (begin + bytes) / pageSize * pageSize;
    if (end <= first)
        return {};
    return {reinterpret_cast<void*>(first), end - first};
}

} // namespace

void giveBack()
{
#ifndef __SANITIZE_ADDRESS__
    malloc_trim(0);
#endif
    // The address sanitizer allocates on its own, and the C library's heap, unused then, crashed when it was trimmed
    // from a pool's thread while the program ended.
}

bool giveBackPages(const void* start, size_t bytes)
{
    const Pages pages = pagesWithin(start, bytes);
    if (pages.bytes == 0)
        return true;
    // Leaving a shared mapping alone would free nothing while another program maps the same memory: it has to go from
    // the memory itself. Memory of our own refuses that, and goes with the mapping.
    if (madvise(pages.start, pages.bytes, MADV_REMOVE) == 0)
        return true;
    return errno == EINVAL && madvise(pages.start, pages.bytes, MADV_DONTNEED) == 0;
}

} // namespace Platform::Memory
