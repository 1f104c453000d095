#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <array>

namespace vellora {

/// Lines in space, hidden by whatever stands in front of them. Colours are shares of red, green, blue and alpha.
class DrawNode3D : public Node {
public:
    static DrawNode3D* create() { return make<DrawNode3D>(); }
    bool init() override;

    void drawLine(Vec3 from, Vec3 to, Vec4 color);
    /// The twelve edges between corners in the order of `Box::corners`.
    void drawCube(const std::array<Vec3, 8>& corners, Vec4 color);
    void clear() { m_ends.clear(); }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::vector<Vertex> m_ends;
    BlendFunc m_blend;
};

} // namespace vellora
