/*
 * Collects a shape as one byte per pixel, thickens it and blends it in a colour into an image.
 * `widened` and `paintOver` visit just the non-zero pixels through `forEachCovered`, and writes to
 * the mask go through the bounds check in `cover`.
 */
#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace vellora {

Coverage::Coverage(int width, int height)
    : m_width(width), m_height(height), m_amounts(static_cast<size_t>(width * height)) {}

template <class Work>
void Coverage::forEachCovered(Work work) const {
    const uint8_t* amount = m_amounts.data();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x, ++amount) {
            if (*amount != 0)
                work(x, y, *amount);
        }
    }
}

void Coverage::cover(int x, int y, uint8_t amount) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t& pixel = m_amounts[static_cast<size_t>(y * m_width + x)];
    // Overlapping writes keep the larger amount, so their order does not matter.
    pixel = std::max(pixel, amount);
}

// Stamps the shape once for each brush position. The mask keeps its size, so what spreads past its
// edge is lost unless `radius` pixels are free around the shape.
Coverage Coverage::widened(int radius) const {
    Coverage wide(m_width, m_height);
    for (int down = -radius; down <= radius; ++down) {
        for (int right = -radius; right <= radius; ++right) {
            // The brush's rim is soft, so that the outline is as smooth as the letters.
            const double weight = std::min(radius + 1 - std::hypot(right, down), 1.0);
            // For radius 1 the sides weigh 1 and the corners 2 - 1.41 = 0.59, which turns 255 into
            // 149.
            if (weight > 0)
                forEachCovered([&](int x, int y, uint8_t amount) {
                    wide.cover(x + right, y + down, static_cast<uint8_t>(amount * weight));
                });
        }
    }
    return wide;
}

void Coverage::paintOver(Image& image, Rgba color, int right, int down) const {
    const Rgba ink = premultiplied(color);
    forEachCovered([&](int x, int y, uint8_t amount) {
        x += right;
        y += down;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return;
        const Rgba over = ink * Rgba{amount, amount, amount, amount};
        // The share of the pixel beneath that still shows: 127 for an ink alpha of 128, and 0 for
        // opaque ink.
        const auto rest = static_cast<uint8_t>(255 - over.a);
        const Rgba under = image.at(x, y) * Rgba{rest, rest, rest, rest};
        const auto sum = [](int a, int b) { return static_cast<uint8_t>(a + b); };
        image.at(x, y) = {sum(over.r, under.r), sum(over.g, under.g), sum(over.b, under.b), sum(over.a, under.a)};
    });
}

} // namespace vellora
