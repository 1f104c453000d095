#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace vellora {

/// Each channel of one colour scaled by the same channel of the other.
constexpr Rgba operator*(Rgba a, Rgba b) {
    const auto scale = [](int value, int share) { return static_cast<uint8_t>((value * share + 127) / 255); };
    return {scale(a.r, b.r), scale(a.g, b.g), scale(a.b, b.b), scale(a.a, b.a)};
}

/// Red, green and blue scaled by alpha.
constexpr Rgba premultiplied(Rgba color) {
    return color * Rgba{color.a, color.a, color.a, 255};
}

/// The colour of four shares from 0 to 1; values outside are clamped.
Rgba rgbaFromShares(float red, float green, float blue, float alpha);

/// The colour `share` (0 to 1) of the way from one to the other.
Rgba mixed(Rgba from, Rgba to, float share);

/// One corner of something drawn.
struct Vertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0}; ///< 0 to 1 across the texture, from its top left
    Rgba color;    ///< multiplies the texture; premultiplied when the texture is
};

/// The vertices with their colours multiplied by another.
std::vector<Vertex> tinted(std::vector<Vertex> vertices, Rgba tint);

/// Four corners, drawn as two triangles.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// An upright quad over `place` that shows the whole texture.
    static Quad covering(const Rect& place, Rgba color);
};

} // namespace vellora
