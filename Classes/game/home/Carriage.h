#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class ParticleSystem;
class QVLayerJson1x;
class QVSkeletonAnimation;

/// The coach and pony that bring the princess home, with a trail of sparkles. It starts out facing left.
class Carriage : public QVLayer {
public:
    static Carriage* create() { return make<Carriage>(); }
    bool init() override;

    QVSkeletonAnimation* getSkeleton() const { return m_skeleton; }
    /// Puts the trail behind the coach, whichever way the skeleton faces.
    void resetParticlePosition();

private:
    QVLayerJson1x* m_carriageLayout = nullptr;
    QVSkeletonAnimation* m_skeleton = nullptr;
    ParticleSystem* m_trailParticles = nullptr;
};

} // namespace vellora
