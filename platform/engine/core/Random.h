#pragma once

#include <cstdint>

namespace vellora {

/// The game's random numbers. Game thread only.
class Random {
public:
    static constexpr int kMax = 0x7fffffff;

    /// 0 to `kMax`.
    static int next();
    /// 0 up to, but never, 1.
    static float unit();
    /// `low` up to `high`.
    static float between(float low, float high) { return low + (high - low) * unit(); }

    static void seed(uint32_t value);
    /// Seeds, and ignores every later `seed`, so that a whole game can be replayed.
    static void pin(uint32_t value);
};

} // namespace vellora
