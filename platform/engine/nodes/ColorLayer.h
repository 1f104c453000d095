#pragma once

#include "engine/core/Color.h"
#include "engine/render/Blend.h"
#include "engine/scene/Layer.h"

#include <cstdint>

namespace vellora {

/// A layer filled with its node colour at its node opacity.
class ColorLayer : public Layer {
public:
    /// As large as the window.
    static ColorLayer* create(Color color, uint8_t opacity = 255);
    static ColorLayer* create(Color color, uint8_t opacity, Size size);

    using Layer::init;
    bool init(Color color, uint8_t opacity);

    /// The colour is premultiplied before it is blended.
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    BlendFunc m_blend;
};

/// A layer that shades from its start colour (the node colour) to its end colour. The node opacity fades both.
class GradientLayer : public ColorLayer {
public:
    /// As large as the window; by default it shades downwards.
    static GradientLayer* create(Color start, uint8_t startOpacity, Color end, uint8_t endOpacity,
                                 Vec2 direction = {0, -1});

    void setStartColor(Color color) { setColor(color); }
    Color getStartColor() const { return getColor(); }
    void setEndColor(Color color) { m_endColor = color; }
    Color getEndColor() const { return m_endColor; }
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(uint8_t opacity) { m_endOpacity = opacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }

    /// From the start colour to the end colour; its length does not matter.
    void setDirection(Vec2 direction) { m_direction = direction; }
    Vec2 getDirection() const { return m_direction; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Color m_endColor{};
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_direction{0, -1};
};

} // namespace vellora
