#pragma once

#include "framework/nodes/QVSprite.h"

namespace vellora {

/// A sprite that, with its children, can be subtracted from what lies behind it instead of added to it.
class QVSpriteBlendEquation : public QVSprite {
public:
    /// A missing picture gives an empty sprite.
    static QVSpriteBlendEquation* create(const std::string& file);

    QVSpriteBlendEquation* setBlendGlFuncAdd() { return setEquation(BlendEquation::Add); }
    /// The sprite minus what is behind it.
    QVSpriteBlendEquation* setBlendGlFuncSubtract() { return setEquation(BlendEquation::Subtract); }
    /// What is behind minus the sprite.
    QVSpriteBlendEquation* setBlendGlFuncReverseSutract() { return setEquation(BlendEquation::ReverseSubtract); }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    /// Run in the renderer's queue, before and after the sprite and its children are drawn.
    virtual void onBeforeVisitScissor(Renderer& renderer);
    virtual void onAfterVisitScissor(Renderer& renderer);

private:
    QVSpriteBlendEquation* setEquation(BlendEquation equation);

    BlendEquation m_equation = BlendEquation::Add;
};

} // namespace vellora
