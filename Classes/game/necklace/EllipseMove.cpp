/*
 * Turns an action's progress into an angle, and the angle into a gem's position.
 */
#include "game/necklace/EllipseMove.h"

#include "game/necklace/EllipseConfig.h"
#include "game/necklace/Gem.h"

namespace vellora {

void EllipseMove::onStart() {
    // Read when the run starts, so that in a sequence a move continues from where the one before
    // it ended.
    m_startAngle = static_cast<Gem*>(getTarget())->getAngle();
}

void EllipseMove::update(float progress) {
    auto* gem = static_cast<Gem*>(getTarget());
    if (!gem)
        return;
    gem->setAngle(m_startAngle + m_deltaAngle * progress);
    gem->setPosition(m_ellipse->pointAt(gem->getAngle()));
}

} // namespace vellora
