/*
 * Tells the time in microseconds, from a replaceable source function or else from the system's
 * clocks.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace vellora {
namespace {

Clock::Source s_source = nullptr;

template <class SystemClock>
int64_t read() {
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::microseconds() {
    if (s_source)
        return s_source();
    // Measured once, at the first call without a source: the steady clock then carries the time
    // on, so a later change of the system's date cannot make it jump.
    static const int64_t offset = read<std::chrono::system_clock>() - read<std::chrono::steady_clock>();
    return offset + read<std::chrono::steady_clock>();
}

void Clock::setSource(Source source) {
    s_source = source;
}

} // namespace vellora
