#include "Platform/Process/Memory.h"

#include <malloc.h>

namespace Platform::Memory {

void limitArenas()
{
    // The GUI thread and one shared by all the others: background work comes in short bursts, which rarely overlap.
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
}

void giveBack()
{
    malloc_trim(0);
}

} // namespace Platform::Memory
