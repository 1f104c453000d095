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

/// The saved count to go on from. It is believed unless it is damaged, or leads to a slot that is taken while another
/// is free; the slots themselves, which `isTaken` is asked about from 0, then say how far the ring has come.
template <class IsTaken>
int trustedRingCounter(int saved, int ringSize, IsTaken isTaken) {
    const int counter = soundRingCounter(saved, ringSize);
    if (counter == saved && !isTaken(counter % ringSize))
        return counter;
    for (int slot = 0; slot < ringSize; ++slot)
        if (!isTaken(slot))
            return slot;
    return counter < ringSize ? counter + ringSize : counter;
}

} // namespace vellora
