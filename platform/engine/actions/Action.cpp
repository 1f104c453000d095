#include "engine/actions/Action.h"

namespace vellora {

void Action::start(Node& target) {
    ++m_runNumber;
    m_target = &target;
    onStart();
}

void Action::stop() {
    if (!m_target)
        return;
    ++m_runNumber;
    onStop();
    m_target = nullptr;
}

void TimedAction::step(float seconds) {
    // Sixty steps of 1/60 s must count as a second, however the floats round.
    constexpr float kTolerance = 1e-4f;
    if (std::exchange(m_steppedRun, runNumber()) != runNumber())
        m_elapsed = 0;
    m_elapsed += seconds;
    if (m_elapsed < m_duration - kTolerance) {
        update(m_elapsed / m_duration);
    } else {
        m_finishedRun = runNumber();
        finish();
    }
}

} // namespace vellora
