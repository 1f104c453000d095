/*
 * Queues a change of blend equation before a sprite's drawing and a return to adding after it, so
 * that the sprite and its children are blended that way.
 */
#include "framework/nodes/QVSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace vellora {

QVSpriteBlendEquation* QVSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = autoNew<QVSpriteBlendEquation>();
    sprite->initWithFile(file);
    return sprite;
}

QVSpriteBlendEquation* QVSpriteBlendEquation::setEquation(BlendEquation equation) {
    m_equation = equation;
    return this;
}

void QVSpriteBlendEquation::visit(Renderer& renderer, const Mat4& parentTransform) {
    const Handle<QVSpriteBlendEquation> self = this;
    // Queued rather than done at once, since drawing happens only when the queue runs. The handle
    // held by both commands refers to the sprite until then.
    renderer.addCommand(getGlobalZOrder(), [self, &renderer] { self->onBeforeVisitScissor(renderer); });
    QVSprite::visit(renderer, parentTransform);
    renderer.addCommand(getGlobalZOrder(), [self, &renderer] { self->onAfterVisitScissor(renderer); });
}

void QVSpriteBlendEquation::onBeforeVisitScissor(Renderer& renderer) {
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(m_equation);
}

void QVSpriteBlendEquation::onAfterVisitScissor(Renderer& renderer) {
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(BlendEquation::Add);
}

} // namespace vellora
