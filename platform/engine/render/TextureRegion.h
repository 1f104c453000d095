#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace vellora {

/// A rectangle of a texture.
struct TextureRegion {
    Handle<Texture> texture;
    Rect rect;            ///< pixels from the texture's top left; the size is that of the picture as shown
    bool rotated = false; ///< the picture lies in the texture turned a quarter clockwise

    /// All of a texture, which may be null.
    static TextureRegion whole(Texture* texture);

    /// A quad over `place` that shows the region.
    Quad quad(const Rect& place, Rgba color) const;

    /// The same for a part of the region, given in shares (0 to 1) from its bottom left; negative sizes mirror.
    Quad quad(const Rect& place, const Rect& part, Rgba color) const;
};

} // namespace vellora
