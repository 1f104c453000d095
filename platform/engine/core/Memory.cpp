#include "engine/core/Memory.h"

#include <cstdlib> // which tells whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellora {

void shareOneHeap() {
#if defined(__GLIBC__)
    // Pictures are decoded on threads of their own and freed on the game thread, and each thread's heap would keep
    // the megabytes freed into it for itself. The threads allocate little besides, so sharing one costs them nothing.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
    // The allocator keeps what was freed below the top of its heap for the next request, and pictures are megabytes
    // each: without this, every room's leftovers stay resident until the game ends.
    malloc_trim(0);
#endif
}

} // namespace vellora
