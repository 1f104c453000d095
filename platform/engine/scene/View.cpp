/*
 * Fits a frame of fixed shape into the window and converts window pixels to design units through
 * it.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace vellora {

void View::setFrameShape(Size pixels) {
    m_shape = m_window = m_design = pixels;
}

void View::setWindowSize(Size pixels) {
    m_window = pixels;
}

void View::setDesignResolution(Size design) {
    // The given width is ignored: a 1366 x 768 shape with height 640 gives 1138.33, rounded up to
    // 1139.
    m_design = {std::ceil(m_shape.width * design.height / m_shape.height), design.height};
}

Rect View::viewport() const {
    const float scale = std::min(m_window.width / m_shape.width, m_window.height / m_shape.height);
    // At least one pixel, so that windowToWorld does not divide by zero in a tiny window.
    const float width = std::max(1.0f, std::round(m_shape.width * scale));
    const float height = std::max(1.0f, std::round(m_shape.height * scale));
    return {std::floor((m_window.width - width) / 2), std::floor((m_window.height - height) / 2), width, height};
}

Vec2 View::windowToWorld(Vec2 pixels) const {
    const Rect frame = viewport();
    // World y grows upward, so the window's y is flipped before the lower bar is taken off.
    return {(pixels.x - frame.x) / scaleX(), (m_window.height - pixels.y - frame.y) / scaleY()};
}

} // namespace vellora
