#pragma once

namespace vellora {

/// Has every thread allocate from the one heap; for the start of the program, before other threads run.
void shareOneHeap();

/// Gives the pages that the heap holds free back to the system. It takes a few milliseconds, so it suits a
/// loading screen, where a room's pictures and sounds have just been let go.
void returnFreeMemory();

} // namespace vellora
