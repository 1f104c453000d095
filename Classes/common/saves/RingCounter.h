#pragma once

namespace vellora {

/// A saved count of the entries that a ring has been given, made safe to add to. One that is negative starts again;
/// one that is absurdly large shrinks, but keeps its place in the ring and still says that the ring is full.
constexpr int soundRingCounter(int saved, int ringSize) {
    constexpr int kMostEntries = 1'000'000'000;
    if (saved < 0)
        return 0;
    return saved > kMostEntries ? ringSize + saved % ringSize : saved;
}

} // namespace vellora
