/*
 * Does colour arithmetic in floats, rounding back to bytes through `toByte`, and lays out the
 * corners of a quad.
 */
#include "engine/render/Vertex.h"

namespace vellora {

namespace {

// Clamps and rounds to the nearest: a share of 0.5 arrives as 127.5 and becomes 128. NaN fails the
// first comparison and gives 0.
uint8_t toByte(float value) {
    return value > 0 ? static_cast<uint8_t>(value < 255 ? value + 0.5f : 255) : 0;
}

} // namespace

Rgba rgbaFromShares(float red, float green, float blue, float alpha) {
    return {toByte(red * 255), toByte(green * 255), toByte(blue * 255), toByte(alpha * 255)};
}

Rgba mixed(Rgba from, Rgba to, float share) {
    const auto mix = [share](float a, float b) { return toByte(a + (b - a) * share); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::vector<Vertex> tinted(std::vector<Vertex> vertices, Rgba tint) {
    for (Vertex& vertex : vertices)
        vertex.color = vertex.color * tint;
    return vertices;
}

Quad Quad::covering(const Rect& place, Rgba color) {
    // Positions grow upwards but uv counts from the top, so the bottom corners get 1.
    return {{{place.minX(), place.minY(), 0}, {0, 1}, color},
            {{place.maxX(), place.minY(), 0}, {1, 1}, color},
            {{place.minX(), place.maxY(), 0}, {0, 0}, color},
            {{place.maxX(), place.maxY(), 0}, {1, 0}, color}};
}

} // namespace vellora
