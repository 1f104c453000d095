#pragma once

#include <cstdint>

namespace vellora {

/// The one clock behind both frame time and time stamps.
class Clock {
public:
    using Source = int64_t (*)();

    /// Time since 1970. It never runs backwards.
    static int64_t microseconds();
    static int64_t milliseconds() { return microseconds() / 1000; }

    /// Takes the microseconds from `source` from now on; null is the real clock.
    static void setSource(Source source);
};

} // namespace vellora
