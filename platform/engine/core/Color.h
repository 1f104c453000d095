#pragma once

#include <cstdint>

namespace vellora {

/// An opaque colour, 0 to 255 a channel.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Color&) const = default;
};

/// A colour with straight alpha, 0 to 255 a channel.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    Color rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGray{166, 166, 166};

constexpr Rgba withAlpha(Color color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace vellora
