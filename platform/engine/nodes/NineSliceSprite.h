#pragma once

#include "engine/render/Blend.h"
#include "engine/render/TextureRegion.h"
#include "engine/scene/Node.h"

#include <string>

namespace vellora {

/// A picture stretched to the content size with its corners kept as they are. Anchored at its centre.
class NineSliceSprite : public Node {
public:
    /// One without a picture.
    static NineSliceSprite* create();
    /// Null when the file or the texture is missing.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithTexture(Texture* texture, const Rect& capInsets = {});

    NineSliceSprite();

    /// Each takes the picture's size and blend function, and keeps all else; false, changing nothing, without one.
    /// An empty rectangle is the whole picture.
    bool initWithFile(const std::string& file, const Rect& rect = {});
    bool initWithTexture(Texture* texture, const Rect& rect = {});

    Texture* getTexture() const { return m_region.texture.get(); }

    /// The picture's own size; zero without one.
    Size getOriginalSize() const;

    /// The stretching middle, in pixels from the picture's top left; an empty one is the middle third.
    void setCapInsets(const Rect& middle) { m_middle = middle; }
    const Rect& getCapInsets() const { return m_middle; }

    /// On by default; off stretches the picture as a whole.
    void setSlicingEnabled(bool enabled) { m_slicing = enabled; }
    bool isSlicingEnabled() const { return m_slicing; }

    /// Draws in shades of grey, or normally again.
    void setGray(bool gray);
    bool isGray() const;

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    TextureRegion m_region;
    Rect m_middle;
    BlendFunc m_blend;
    bool m_slicing = true;
};

} // namespace vellora
