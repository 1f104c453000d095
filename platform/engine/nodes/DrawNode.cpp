/*
 * Turns every shape into triangles in one growing list, which is drawn in a single call. Points
 * become rectangles, rectangles become thick lines, and lines and dots become polygons, so
 * `drawPolygon` is the one place that adds vertices. The shape's colour is premultiplied when
 * stored, while the node's colour and opacity tint the list at drawing time and so affect shapes
 * added earlier too.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

#include <array>
#include <cmath>

namespace vellora {

DrawNode* DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawPoint(Vec2 centre, float size, Rgba color) {
    drawSolidRect(Rect(centre, Size()).grown(size / 2), color);
}

void DrawNode::drawDot(Vec2 centre, float radius, Rgba color) {
    std::array<Vec2, 32> rim;
    for (size_t i = 0; i < rim.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / rim.size();
        rim[i] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    drawPolygon(rim, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Rgba color, float width) {
    const float length = distanceBetween(from, to);
    // A line without length has no direction, and the division below would be by zero. A rectangle
    // of zero width therefore adds nothing either.
    if (length <= 0)
        return;
    // Perpendicular to the line and half its width long: from (0, 0) to (10, 0) at width 2 it is
    // (0, 1), so the corners lie at y -1 and 1.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / length);
    drawPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::drawSolidRect(const Rect& rect, Rgba color) {
    drawLine({rect.minX(), rect.midY()}, {rect.maxX(), rect.midY()}, color, rect.height);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth, Rgba border) {
    // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3, and fewer
    // than three give no fill.
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]})
            m_triangles.push_back({Vec3(corner, 0), {0, 0}, premultiplied(fill)});
    }
    // The border is centred on the edge, with a dot rounding each join. Both calls come back to
    // `drawPolygon` with its default border width of 0, which ends the recursion.
    for (size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        drawLine(corners[i], corners[(i + 1) % corners.size()], border, borderWidth);
        drawDot(corners[i], borderWidth / 2, border);
    }
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform) {
    const Rgba tint = premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addTriangles(getGlobalZOrder(), {.program = getProgram()}, tinted(m_triangles, tint), transform);
}

} // namespace vellora
