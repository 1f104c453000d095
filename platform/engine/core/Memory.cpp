#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellora {

void returnFreeMemory() {
#if defined(__GLIBC__)
    // The allocator keeps what was freed below the top of its heap for the next request, and pictures are megabytes
    // each: without this, every room's leftovers stay resident until the game ends.
    malloc_trim(0);
#endif
}

} // namespace vellora
