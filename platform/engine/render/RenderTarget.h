#pragma once

#include "engine/core/Object.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>

namespace vellora {

namespace gl {
class Framebuffer;
}

/// A picture that nodes can be drawn into at any time, one unit to one pixel from its bottom left:
///
///     target->beginWithClear();
///     target->paint(*node);
///     target->end();
///
/// The picture is complete when `end` returns. Targets nest, and clipping works in them. As a node it has no size and
/// shows its picture upright, centred on its position.
class RenderTarget : public Node {
public:
    /// A transparent target; null when a side is below 1 or too large for the device.
    static RenderTarget* create(int width, int height);
    bool init(int width, int height);

    RenderTarget();
    ~RenderTarget() override;

    /// Makes this the renderer's current target until `end`.
    void begin();
    void beginWithClear(Rgba color = {});
    void end();

    /// Between `begin` and `end`: visits a node with its own transform but none of its ancestors'.
    void paint(Node& node);

    /// Fills the picture with exactly these bytes.
    void clear(Rgba color = {});

    /// Queued (the default) orders and batches until `end`; otherwise each thing is drawn as it is visited.
    void setQueued(bool queued) { m_queued = queued; }
    bool isQueued() const { return m_queued; }

    /// The pixels, premultiplied: top row first when `upright`, else in the texture's own order.
    Image readImage(bool upright = true);

    /// Reads the pixels, in the texture's own order, into an image of the same size; false for another size.
    bool readInto(Image& image);

    /// The texture, whose first row is the picture's bottom. `Texture::setImage` on it replaces the picture.
    Texture* getTexture() const { return m_texture.get(); }

    /// The child that shows the texture, flipped upright.
    Sprite* getSprite() const { return m_sprite.get(); }

private:
    Handle<Texture> m_texture;
    Handle<Sprite> m_sprite;
    std::unique_ptr<gl::Framebuffer> m_framebuffer;
    bool m_queued = true;
    int m_openCount = 0;
};

} // namespace vellora
