#pragma once

#include "engine/nodes/SpriteFrame.h"
#include "engine/render/Blend.h"
#include "engine/render/TextureRegion.h"
#include "engine/scene/Node.h"

#include <string>

namespace vellora {

/// A node that shows a picture, one pixel to one unit, from its bottom left. Without a texture it draws nothing.
/// A content size set by hand moves the anchor and the bounds but does not stretch the picture.
class Sprite : public Node {
public:
    /// Each gives null when its `init` fails.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    /// An empty sprite, anchored at its centre.
    Sprite();

    /// Each may be called again: it takes the picture's size and resets anchor, flips and blend function.
    /// False, changing nothing, when the file, texture or frame is missing.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// The step that all the others end in; `rect` is in pixels from the texture's top left.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    /// Swaps the texture alone: rectangle and size stay.
    void setTexture(Texture* texture);

    /// Shows the whole of a picture file and takes its size; a file that cannot be loaded changes nothing.
    void setTexture(const std::string& file);

    Texture* getTexture() const { return m_region.texture.get(); }

    /// Shows another rectangle of the texture and takes its size.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return m_region.rect; }
    bool isTextureRectRotated() const { return m_region.rotated; }
    const TextureRegion& getRegion() const { return m_region; }

    /// Shows a frame and takes its full size; null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);

    /// A frame of what is shown, margins included; null without a texture.
    SpriteFrame* getSpriteFrame() const;

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    virtual void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    TextureRegion m_region;
    Handle<SpriteFrame> m_frame; ///< keeps a frame in use from being purged, and knows its margins
    BlendFunc m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace vellora
