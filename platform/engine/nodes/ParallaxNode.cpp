/*
 * Places its layers anew on each visit, just before they are drawn, from the positions summed up
 * the parent chain; the scale and rotation of ancestors are not counted.
 */
#include "engine/nodes/ParallaxNode.h"

namespace vellora {

ParallaxNode* ParallaxNode::create() {
    return make<ParallaxNode>();
}

void ParallaxNode::addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    addChild(child, localZ);
    m_planes.push_back({child, ratio, offset});
}

void ParallaxNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    Vec2 absolute = s_visitOffset;
    for (const Node* node = this; node; node = node->getParent())
        absolute += node->getPosition();

    // Removing a child needs no call here: its entry is dropped once the child is gone or has
    // another parent.
    std::erase_if(m_planes, [this](const Plane& plane) { return !plane.node || plane.node->getParent() != this; });
    // Taking `absolute` away cancels the movement inherited from this node: at 100 with ratio 0.5
    // and offset 0 the child is set to -50 and so appears at 50.
    for (const Plane& plane : m_planes)
        plane.node->setPosition(plane.offset + absolute * plane.ratio - absolute);
    Node::visit(renderer, parentTransform);
}

} // namespace vellora
