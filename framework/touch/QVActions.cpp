/*
 * Carries out the actions that need framework calls: the enabling and tagging actions convert
 * their target to QVBase and skip nodes that are not one, and the random delay draws its length.
 */
#include "framework/touch/QVActions.h"

#include "framework/touch/QVBase.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

void QVActionSetEnabled::perform(Node& target) {
    if (QVBase* base = QVBase::convertToQVBase(&target))
        base->setEnabled(m_enabled, m_recursive);
}

void QVActionSetUserTag::perform(Node& target) {
    if (QVBase* base = QVBase::convertToQVBase(&target))
        base->setUserTag(m_userTag);
}

void QVActionStopEffect::perform(Node&) {
    QVUtils::stopEffect(m_soundId);
}

QVActionDelayTimeRandom::QVActionDelayTimeRandom(float minimum, float maximum)
    : m_minimum(minimum), m_maximum(maximum) {
    // Gives the action a length before its first start; onStart then replaces it, so a duration
    // read earlier is not the one used.
    setDuration(getNewDuration());
}

float QVActionDelayTimeRandom::getNewDuration() const {
    constexpr float kStepsPerSecond = 10000;
    // Reversed bounds give 0 steps instead of a negative count. From 1 to 3 seconds there are
    // 20000 steps, and a draw of 5000 gives 1.5 seconds.
    const int steps = static_cast<int>(std::max(m_maximum - m_minimum, 0.0f) * kStepsPerSecond);
    return m_minimum + static_cast<float>(QVUtils::randomInt(steps)) / kStepsPerSecond;
}

void QVActionDelayTimeRandom::onStart() {
    setDuration(getNewDuration());
}

} // namespace vellora
