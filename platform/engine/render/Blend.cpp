/*
 * Turns two stored OpenGL factor numbers into a blend function, replacing an unknown one by its
 * counterpart in the premultiplied default.
 */
#include "engine/render/Blend.h"

namespace vellora {

namespace {

BlendFactor factorOf(int number, BlendFactor fallback) {
    const auto factor = static_cast<BlendFactor>(number);
    // The named factors run without gaps from 0x300 to 0x307.
    const bool known = factor == BlendFactor::Zero || factor == BlendFactor::One ||
                       (factor >= BlendFactor::SourceColor && factor <= BlendFactor::OneMinusDestinationColor);
    return known ? factor : fallback;
}

} // namespace

BlendFunc BlendFunc::fromNumbers(int source, int destination) {
    return {factorOf(source, kBlendPremultiplied.source), factorOf(destination, kBlendPremultiplied.destination)};
}

} // namespace vellora
