#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace vellora {

/// How much of each pixel a shape covers, 0 to 255, top row first.
class Coverage {
public:
    Coverage(int width, int height);

    /// Raises a pixel to at least `amount`; one outside is ignored.
    void cover(int x, int y, uint8_t amount);

    /// The shape with `radius` pixels added all round.
    Coverage widened(int radius) const;

    /// Paints the shape, moved right and down, over a premultiplied image.
    void paintOver(Image& image, Rgba color, int right = 0, int down = 0) const;

private:
    template <class Work>
    void forEachCovered(Work work) const;

    int m_width;
    int m_height;
    std::vector<uint8_t> m_amounts;
};

} // namespace vellora
