/*
 * Draws a rectangle of the content size as one untextured quad, either in a single colour or
 * shaded between two. Colours are kept with straight alpha and premultiplied only while drawing,
 * after the displayed opacity has been applied. The gradient reuses the plain layer's colour as
 * its start colour and works out one mix for each corner, leaving the blend between corners to the
 * quad.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace vellora {

ColorLayer* ColorLayer::create(Color color, uint8_t opacity) {
    return make<ColorLayer>(color, opacity);
}

ColorLayer* ColorLayer::create(Color color, uint8_t opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    if (layer)
        layer->setContentSize(size);
    return layer;
}

bool ColorLayer::init(Color color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
    return Layer::init();
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform) {
    const Rgba color = premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(getGlobalZOrder(), {nullptr, m_blend, getProgram()},
                     Quad::covering(Rect({0, 0}, getContentSize()), color), transform);
}

GradientLayer* GradientLayer::create(Color start, uint8_t startOpacity, Color end, uint8_t endOpacity, Vec2 direction) {
    // The node opacity starts at full because it fades both ends; the start colour's own opacity
    // is kept apart in m_startOpacity.
    GradientLayer* layer = make<GradientLayer>(start, uint8_t{255});
    if (layer) {
        layer->m_endColor = end;
        layer->m_startOpacity = startOpacity;
        layer->m_endOpacity = endOpacity;
        layer->m_direction = direction;
    }
    return layer;
}

void GradientLayer::draw(Renderer& renderer, const Mat4& transform) {
    const Rgba fade = withAlpha(kWhite, getDisplayedOpacity());
    const Rgba start = premultiplied(withAlpha(getDisplayedColor(), m_startOpacity) * fade);
    const Rgba end = premultiplied(withAlpha(m_endColor, m_endOpacity) * fade);

    // Scaled so that the two colours are reached exactly in the corners farthest along the direction.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // Direction (0, -1) gives slope (0, -0.5), so the top corners mix at 0 and the bottom ones at
    // 1. Direction (1, 1) gives (0.25, 0.25): bottom left 0, top right 1, the other two 0.5. A
    // zero direction puts all four corners at 0.5, an even mix without shading.
    const Vec2 slope = reach > 0 ? m_direction / (2 * reach) : Vec2(0, 0);
    Quad quad = Quad::covering(Rect({0, 0}, getContentSize()), start);
    quad.bottomLeft.color = mixed(start, end, 0.5f - slope.x - slope.y);
    quad.bottomRight.color = mixed(start, end, 0.5f + slope.x - slope.y);
    quad.topLeft.color = mixed(start, end, 0.5f - slope.x + slope.y);
    quad.topRight.color = mixed(start, end, 0.5f + slope.x + slope.y);
    renderer.addQuad(getGlobalZOrder(), {nullptr, getBlendFunc(), getProgram()}, quad, transform);
}

} // namespace vellora
