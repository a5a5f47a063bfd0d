#include "Platform/Process/Memory.h"

#include <malloc.h>

namespace Platform::Memory {

void limitArenas()
{
    // The GUI thread's and one that all the others share. Text reading, which runs on several threads in the
    // background, takes about a sixth longer so; with three or four arenas, ten shots kept 200 to 220 MiB.
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
}

void giveBack()
{
    malloc_trim(0);
}

} // namespace Platform::Memory
