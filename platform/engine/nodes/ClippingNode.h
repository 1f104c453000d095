#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace vellora {

/// A node whose children show only where its stencil would draw.
///
/// The stencil is placed as if it were a child, but is only borrowed for its shape: it may be a child elsewhere and
/// serve other clipping nodes. One without a parent enters and leaves the stage with this node, so its actions run.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// Without a visible stencil nothing shows; inverted, everything does.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }

    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    /// Only stencil pixels with more alpha than this (0 to 1) count; at the default of 1 they all do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void onEnter() override;
    void onExit() override;

private:
    void enterStencil();
    void exitStencil();

    Handle<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
    bool m_enteredStencil = false;
};

} // namespace vellora
