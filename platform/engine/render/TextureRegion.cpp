/*
 * Turns a rectangle of a texture into quads: `Quad::covering` places the corners, then their
 * texture coordinates are replaced by ones within the region.
 */
#include "engine/render/TextureRegion.h"

namespace vellora {

TextureRegion TextureRegion::whole(Texture* texture) {
    return {texture, Rect({0, 0}, texture ? texture->size() : Size())};
}

Quad TextureRegion::quad(const Rect& place, Rgba color) const {
    return quad(place, {0, 0, 1, 1}, color);
}

Quad TextureRegion::quad(const Rect& place, const Rect& part, Rgba color) const {
    // Without a texture, a size of 1 by 1 avoids dividing by zero.
    const Size size = texture ? texture->size() : Size(1, 1);
    // A rotated picture of 30 by 10 fills 10 by 30 pixels: its bottom left (0, 0) is at across 0,
    // down 0, and its top right (1, 1) at across 10, down 30.
    const auto uvAt = [&](float right, float up) {
        const float across = rotated ? up * rect.height : right * rect.width;
        const float down = rotated ? right * rect.width : (1 - up) * rect.height;
        return Vec2((rect.x + across) / size.width, (rect.y + down) / size.height);
    };
    Quad quad = Quad::covering(place, color);
    quad.bottomLeft.uv = uvAt(part.minX(), part.minY());
    quad.bottomRight.uv = uvAt(part.maxX(), part.minY());
    quad.topLeft.uv = uvAt(part.minX(), part.maxY());
    quad.topRight.uv = uvAt(part.maxX(), part.maxY());
    return quad;
}

} // namespace vellora
