#include "Readers.h"
#include "rig/Machine.h"

#include <cstdlib>

// One program serves every kind of file; scripts/fuzz says which.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vellora;
    static auto* machine = new Machine;
    static const char* kind = std::getenv("VELLORA_FUZZ_KIND");
    Log::setObserver({});
    if (!kind || !readAndUse(*machine, kind, {data, data + size}))
        std::abort();
    return 0;
}
