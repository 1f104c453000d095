/*
 * Draws its own subtree clipped to the shape of a stencil node, handing the renderer one callback
 * for each of the two. A stencil without a parent gets its enter and exit calls from here, and a
 * flag notes that this node made the enter call, so that only then does it make the exit call.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

#include <utility>

namespace vellora {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // Must come before the assignment, while the old stencil can still be reached.
    exitStencil();
    m_stencil = stencil;
    if (isRunning())
        enterStencil();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible())
        return;
    const auto drawStencil = [&] {
        if (m_stencil)
            m_stencil->visit(renderer, parentTransform * getNodeToParentTransform());
    };
    renderer.addClipped(getGlobalZOrder(), drawStencil, m_alphaThreshold, m_inverted,
                        [&] { Node::visit(renderer, parentTransform); });
}

void ClippingNode::onEnter() {
    Node::onEnter();
    enterStencil();
}

void ClippingNode::onExit() {
    exitStencil();
    Node::onExit();
}

void ClippingNode::enterStencil() {
    if (!m_stencil || m_stencil->getParent() || m_stencil->isRunning())
        return;
    m_enteredStencil = true;
    m_stencil->onEnter();
}

void ClippingNode::exitStencil() {
    // The flag is cleared whatever follows, so a repeated call does nothing. A stencil that has
    // gained a parent since is left to that parent.
    if (std::exchange(m_enteredStencil, false) && !m_stencil->getParent() && m_stencil->isRunning())
        m_stencil->onExit();
}

} // namespace vellora
