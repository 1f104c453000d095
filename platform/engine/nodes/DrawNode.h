#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace vellora {

/// A node that keeps plain shapes and draws them in the order given. Colours have straight alpha.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A square with sides of `size` around the point.
    void drawPoint(Vec2 centre, float size, Rgba color);
    void drawDot(Vec2 centre, float radius, Rgba color);
    void drawLine(Vec2 from, Vec2 to, Rgba color, float width = 1);
    void drawSolidRect(const Rect& rect, Rgba color);

    /// A convex polygon, with a border along its edges when the width is above 0.
    void drawPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth = 0, Rgba border = {});

    void clear() { m_triangles.clear(); }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::vector<Vertex> m_triangles;
};

} // namespace vellora
