/*
 * Forwards stage events, displayed colour and opacity, the camera mask and drawing to an extra
 * node that the engine class does not reach through its child list. The forwarding methods let the
 * engine class act first, so the protected node sees the owner's updated state. As that node is
 * made lazily, it is brought up to the owner's current look and running state when it appears.
 */
#pragma once

#include "framework/touch/QVBase.h"

namespace vellora {

/// Joins an engine node class with the mixin, and gives it a protected node: one that is drawn with it, above the
/// children of negative z and below the others, but is no child and so survives `removeAllChildren`.
template <class EngineNode>
class QVNode : public EngineNode, public QVBase {
public:
    // The engine part is built before the mixin, which is given a reference to it as a plain node.
    template <class... Args>
    explicit QVNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), QVBase(static_cast<Node&>(*this)) {
        this->setCascadeOpacityEnabled(true);
        this->setCascadeColorEnabled(true);
    }

    using EngineNode::update;

    // Asks without side effects, whereas `getProtectedNode` would make the node.
    bool hasProtectedNode() const { return m_protectedNode != nullptr; }
    /// Makes it on first use.
    Node* getProtectedNode() {
        if (!m_protectedNode)
            makeProtectedNode();
        return m_protectedNode;
    }

    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
        // A protected node first made while the owner is entering may have been entered by
        // `makeProtectedNode` already; the test keeps it from entering twice.
        if (m_protectedNode && !m_protectedNode->isRunning())
            m_protectedNode->onEnter();
    }
    void onEnterTransitionDidFinish() override {
        EngineNode::onEnterTransitionDidFinish();
        if (m_protectedNode)
            m_protectedNode->onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        EngineNode::onExitTransitionDidStart();
        if (m_protectedNode)
            m_protectedNode->onExitTransitionDidStart();
    }
    void onExit() override {
        // Runs before the engine class leaves the stage, just as `doOnEnter` runs before it
        // enters.
        doOnExit();
        EngineNode::onExit();
        if (m_protectedNode)
            m_protectedNode->onExit();
    }
    void cleanup() override {
        EngineNode::cleanup();
        if (m_protectedNode)
            m_protectedNode->cleanup();
    }

    void updateDisplayedOpacity(uint8_t inherited) override {
        EngineNode::updateDisplayedOpacity(inherited);
        // Passes on the value just computed for this node, not the inherited one, so the protected
        // node is dimmed by the owner's own opacity as well.
        if (m_protectedNode)
            m_protectedNode->updateDisplayedOpacity(this->getDisplayedOpacity());
    }
    void updateDisplayedColor(Color inherited) override {
        EngineNode::updateDisplayedColor(inherited);
        if (m_protectedNode)
            m_protectedNode->updateDisplayedColor(this->getDisplayedColor());
    }
    void setCameraMask(uint16_t mask, bool applyToChildren = true) override {
        EngineNode::setCameraMask(mask, applyToChildren);
        if (m_protectedNode)
            m_protectedNode->setCameraMask(mask, applyToChildren);
    }

    void visit(Renderer& renderer, const Mat4& parentTransform) override {
        if (m_protectedNode)
            visitProtectedNode(renderer, parentTransform);
        else
            EngineNode::visit(renderer, parentTransform);
    }

protected:
    void disableCascadeOpacity() override {
        EngineNode::disableCascadeOpacity();
        // Full opacity stands for nothing inherited; otherwise the last dimming would stick after
        // cascading ends.
        if (m_protectedNode)
            m_protectedNode->updateDisplayedOpacity(255);
    }
    void disableCascadeColor() override {
        EngineNode::disableCascadeColor();
        if (m_protectedNode)
            m_protectedNode->updateDisplayedColor(kWhite);
    }

    /// Gives `copy` clones of the protected node's children and of this node's own.
    void cloneContentInto(QVNode& copy, bool withTouch, bool copyPlain) const {
        // Tested first, because asking the copy for its protected node would make an empty one
        // there.
        if (m_protectedNode)
            cloneSubNodes(m_protectedNode, copy.getProtectedNode(), withTouch, copyPlain);
        cloneSubNodes(this, &copy, withTouch, copyPlain);
    }

private:
    void makeProtectedNode() {
        m_protectedNode = Node::create();
        m_protectedNode->setCascadeOpacityEnabled(true);
        m_protectedNode->setCascadeColorEnabled(true);
        m_protectedNode->updateDisplayedOpacity(this->getDisplayedOpacity());
        m_protectedNode->updateDisplayedColor(this->getDisplayedColor());
        // A running owner has already had its enter event, so the new node must be entered here.
        // Otherwise the owner's `onEnter` does it later.
        if (this->isRunning())
            m_protectedNode->onEnter();
    }

    void visitProtectedNode(Renderer& renderer, const Mat4& parentTransform) {
        // This path bypasses the engine's `visit`, so visibility has to be checked here.
        if (!this->isVisible())
            return;
        const Mat4 transform = parentTransform * this->getNodeToParentTransform();
        this->visitChildrenBehind(renderer, transform);
        this->drawSelf(renderer, transform);
        // Given the owner's full transform as its parent's, the protected node is placed in the
        // owner's space just like a child.
        m_protectedNode->visit(renderer, transform);
        this->visitChildrenInFront(renderer, transform);
    }

    Handle<Node> m_protectedNode;
};

} // namespace vellora
