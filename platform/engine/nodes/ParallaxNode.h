#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

namespace vellora {

/// A node whose children follow its movement across the screen each at a pace of its own, which looks like depth.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    /// Adds a child that stands at `offset` plus `ratio` times this node's absolute position.
    void addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset);

    /// Added to every parallax node's absolute position; a capture that shifts the scene cancels the shift with it.
    static void setVisitOffset(Vec2 offset) { s_visitOffset = offset; }
    static Vec2 getVisitOffset() { return s_visitOffset; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    struct Plane {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    static inline Vec2 s_visitOffset{0, 0};
    std::vector<Plane> m_planes;
};

} // namespace vellora
