/*
 * Builds the coach from its layout, mirrors the skeleton and starts it idling with a particle
 * trail one layer behind it. Whoever flips the skeleton later has to call resetParticlePosition,
 * as the trail does not follow by itself.
 */
#include "game/home/Carriage.h"

#include "common/Common.h"
#include "common/scene/SceneOf.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {
namespace {

constexpr Vec2 kTrailOnRight{1000, 250};
constexpr Vec2 kTrailOnLeft{400, 250};

} // namespace

bool Carriage::init() {
    if (!QVLayer::init())
        return false;
    setName("coach");
    setContentSize(kDesignSize);
    centreAt(this, {0, 0});

    m_carriageLayout = addCentredLayout(*this, "game/json/mache.json");
    if (!m_carriageLayout)
        return false;
    m_skeleton = m_carriageLayout->getSubSkeleton("carriage");
    m_skeleton->setScaleX(-m_skeleton->getScaleX());
    m_skeleton->setSkin("01");
    m_skeleton->playAnimation("aniIdle", true);

    m_trailParticles = ParticleSystem::create("particles/horse.plist");
    m_carriageLayout->addChild(m_trailParticles, m_skeleton->getLocalZOrder() - 1);
    resetParticlePosition();
    return true;
}

void Carriage::resetParticlePosition() {
    // A negative horizontal scale means the coach faces left, so the trail belongs on its right,
    // at x 1000 instead of 400.
    if (m_trailParticles)
        m_trailParticles->setPosition(m_skeleton->getScaleX() < 0 ? kTrailOnRight : kTrailOnLeft);
}

} // namespace vellora
