#include "Platform/Process/Memory.h"

#include <malloc.h>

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

void giveBack()
{
#ifndef __SANITIZE_ADDRESS__
    malloc_trim(0);
#endif
    // The address sanitizer allocates on its own, and the C library's heap, unused then, crashed when it was trimmed
    // from a pool's thread while the program ended.
}

} // namespace Platform::Memory
