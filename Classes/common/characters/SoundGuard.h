#pragma once

namespace vellora {

/// Keeps a character from talking over itself. Its time passes only through `update`.
class SoundGuard {
public:
    /// False while the guard is up; otherwise puts it up for so long.
    bool admit(float seconds) {
        if (m_up)
            return false;
        m_up = true;
        m_secondsLeft = seconds;
        return true;
    }
    void update(float seconds) {
        m_secondsLeft -= seconds;
        m_up = m_up && m_secondsLeft >= 0;
    }

private:
    bool m_up = false;
    float m_secondsLeft = 0;
};

} // namespace vellora
