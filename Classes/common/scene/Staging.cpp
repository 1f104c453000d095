/*
 * Gathers helpers that place nodes and particles, build a bounce, block touches and empty caches.
 * They keep no state of their own and work on the node they are given or on the engine's shared
 * objects.
 */
#include "common/scene/Staging.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVLayer.h"
#include "framework/skeleton/QVSkeletonDataCache.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

Vec2 windowCentre() {
    return Director::instance().winSize().center();
}

void centreAt(Node* node, Vec2 position) {
    node->setAnchorIgnoredForPosition(false);
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition(position);
}

ParticleSystem* addParticles(const std::string& file, Node* parent, Vec2 position, int z,
                             ParticleSystem::PositionType type) {
    ParticleSystem* particles = QVUtils::playParticle(file, parent, z, false, false, position);
    if (particles)
        particles->setPositionType(type);
    return particles;
}

ParticleSystem* addParticlesBeside(const std::string& file, const Node& node, Vec2 offset, int zOffset) {
    return addParticles(file, node.getParent(), node.getPosition() + offset, node.getLocalZOrder() + zOffset);
}

TimedAction* bounceAbout(float scale, float step, float settle) {
    // With a `scale` of 0.5 the sizes run 0.6, 0.4, 0.55, 0.45 and 0.5, and the whole takes four
    // times `step` plus `settle`.
    return sequence(scaleTo(step, 1.2f * scale), scaleTo(step, 0.8f * scale), scaleTo(step, 1.1f * scale),
                    scaleTo(step, 0.9f * scale), scaleTo(settle, scale));
}

void blockTouches(QVLayer* layer) {
    layer->noClickMoveEffect();
    layer->setClickAble(true);
    layer->setTouchSwallowsTouches(true);
    layer->setCustomizeTouchRect({{0, 0}, Director::instance().winSize()}, false);
}

void purgeUnusedContent() {
    // Textures go last, so that one let go by the two caches before can be freed in the same call.
    QVSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    SpriteFrameCache::instance().removeUnused();
    Director::instance().textures().removeUnused();
}

} // namespace vellora
