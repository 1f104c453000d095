#pragma once

#include <algorithm>
#include <array>
#include <functional>

namespace vellora {

/// What the game shows once in a run of the program, such as a list's first glide, is remembered in statics that the
/// game never resets. A test program runs the game many times in one process, so each such static is tracked here
/// from the start, and `putBack` makes a new run of it.
class RunStatics {
public:
    /// Remembers the value that `flag` starts with; true, so that it can initialise a static of its own beside it.
    template <typename T>
    static bool track(T& flag) {
        return add([&flag, start = flag] { flag = start; });
    }
    template <typename T, size_t N>
    static bool track(T (&flags)[N]) {
        return add([&flags, start = std::to_array(flags)] { std::ranges::copy(start, flags); });
    }

    /// Gives every tracked static its starting value again.
    static void putBack();

private:
    static bool add(std::function<void()> putBack);
};

} // namespace vellora
