#pragma once

#include <cstddef>

namespace Platform::Memory {

/// From this size on, `prepareHeap` gives a block pages of its own, which go back to the system the moment it is freed.
/// Their next use pays for fresh pages, about 9 ms for a selection of 3680x1880, where a trim of the whole heap takes
/// 2 ms and leaves that cost the same.
constexpr size_t ownPagesFrom = 256 << 10;

/// How the heap of a program that holds a few large pictures at a time is best kept. Call it first in `main`, before
/// any thread starts.
///
/// The allocator gives every thread that has ever allocated an arena of its own, and keeps what was freed there. With
/// pictures of a whole display passing through the background threads, that came to more than a hundred megabytes
/// that nothing used. It also raises the size from which a block gets pages of its own to that of the largest block
/// freed so far, so that after the first shot every picture came from the heap and stayed there when freed.
void prepareHeap();

/// Returns the freed parts of the heap to the system. It takes a few milliseconds: call it when work is over, never on
/// the way to something that the user waits for.
void giveBack();

/// Gives the whole pages of a buffer that nothing needs for now back to the system, shared memory too: those pages read
/// as zeros from then on, for every program that maps them, and the mapping stays. False where the system refused.
bool giveBackPages(const void* start, size_t bytes);

} // namespace Platform::Memory
