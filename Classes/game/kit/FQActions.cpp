/*
 * Moves a node by setting its position on each update: round an ellipse, along an inner action,
 * towards another node, or at random about its start. The timed actions work from the progress
 * they are given or from a saved start, while the chase builds on the node's present position at
 * each step.
 */
#include "game/kit/FQActions.h"

#include "framework/utils/QVUtils.h"
#include "game/kit/FQUtility.h"
#include "game/kit/UTValues.h"

#include <algorithm>
#include <cmath>

namespace vellora {

FQActionOval* FQActionOval::creat(float seconds, float a, float b, Node* followed) {
    return autoNew<FQActionOval>(seconds, a, b, followed);
}

FQActionOval::FQActionOval(float seconds, float a, float b, Node* followed)
    : TimedAction(seconds), m_a(a), m_b(b), m_followed(followed) {}

void FQActionOval::update(float progress) {
    if (m_followed)
        m_centre = m_followed->getPosition();
    const float angle = 2 * kPi * progress;
    // With a = 5 and b = 3 the half height is 4; if b is the greater, the ellipse flattens to a
    // line.
    const float halfHeight = std::sqrt(std::max(m_a * m_a - m_b * m_b, 0.0f));
    getTarget()->setPosition(m_centre + Vec2(-m_a * std::cos(angle), halfHeight * std::sin(angle)));
}

FQActionRotating* FQActionRotating::create(TimedAction* inner) {
    if (!inner)
        return nullptr;
    auto* action = autoNew<FQActionRotating>();
    action->setInnerAction(inner);
    return action;
}

FQActionRotating* FQActionRotating::clone() const {
    FQActionRotating* copy = create(m_inner);
    copy->setOffsetRotate(m_offset);
    return copy;
}

void FQActionRotating::setInnerAction(TimedAction* inner) {
    m_inner = inner;
    setDuration(inner->getDuration());
}

void FQActionRotating::onStart() {
    m_innerDone = false;
    m_inner->start(*getTarget());
}

void FQActionRotating::update(float progress) {
    faceAfter([&] { m_inner->update(progress); });
}

void FQActionRotating::finish() {
    m_innerDone = true;
    faceAfter([&] { m_inner->finish(); });
}

// Takes the heading from the positions before and after `move`. A step that goes nowhere has no
// heading, so the rotation stays. The handle keeps the node alive even if the move lets go of it.
void FQActionRotating::faceAfter(const std::function<void()>& move) {
    const Handle<Node> node = getTarget();
    const Vec2 before = node->getPosition();
    move();
    if (node->getPosition() != before)
        node->setRotation(m_offset - toDegrees(UTMath::TwoPointRadianNormal(node->getPosition(), before)));
}

void FQTrace::step(float) {
    if (!m_chased)
        return;
    const Vec2 here = getTarget()->getPosition();
    const Vec2 goal = FQUtility::WorldPosition(m_chased);
    const float distance = distanceBetween(here, goal);
    // The first branch prevents an overshoot, and a division by zero once the node has arrived.
    getTarget()->setPosition(distance <= m_velocity ? goal : here + (goal - here) * (m_velocity / distance));
}

FQShake* FQShake::create(float seconds, float amplitude, shakeMode mode) {
    return autoNew<FQShake>(seconds, amplitude, mode);
}

void FQShake::onStart() {
    m_start = getTarget()->getPosition();
    QVUtils::randomize();
}

void FQShake::update(float) {
    const int reach = static_cast<int>(m_amplitude);
    const auto jolt = [reach] { return static_cast<float>(UTRandom::RandomInt(-reach, reach - 1)); };
    const Vec2 offset{m_mode == shakeMode::Vertical ? 0 : jolt(), m_mode == shakeMode::Horizontal ? 0 : jolt()};
    // Measured from the saved start, so the jolts do not add up.
    getTarget()->setPosition(m_start + offset);
}

} // namespace vellora
