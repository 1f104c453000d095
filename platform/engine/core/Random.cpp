#include "engine/core/Random.h"

#include <random>

namespace vellora {
namespace {

bool s_pinned = false;

std::mt19937& generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

int Random::next() {
    return static_cast<int>(generator()() >> 1);
}

float Random::unit() {
    // A float holds 24 bits; with more the quotient could round up to 1.
    return static_cast<float>(generator()() >> 8) / (1 << 24);
}

void Random::seed(uint32_t value) {
    if (!s_pinned)
        generator().seed(value);
}

void Random::pin(uint32_t value) {
    generator().seed(value);
    s_pinned = true;
}

} // namespace vellora
