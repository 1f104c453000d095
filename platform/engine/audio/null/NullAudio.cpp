/*
 * Stands in for a sound device by timing each sound instead of playing it. Decoding only measures
 * the file's length, and starting turns that length into a countdown on the engine's clock.
 */
#include "engine/audio/null/NullAudio.h"

#include "engine/audio/null/SoundLength.h"
#include "engine/core/Clock.h"

#include <limits>

namespace vellora {

namespace {

double now() {
    return static_cast<double>(Clock::microseconds()) / 1e6;
}

} // namespace

class NullAudio::Countdown final : public Voice {
public:
    explicit Countdown(double seconds) : m_end(now() + seconds) {}

    void setGain(float) override {}
    // While paused, the moment of the pause stands in for the present, so a paused sound cannot
    // finish.
    bool hasFinished() const override { return m_pausedAt.value_or(now()) >= m_end; }

    void setPaused(bool paused) override {
        // Moves the end by the time spent paused: an end at 10, paused at 4 and resumed at 7,
        // becomes 13.
        m_end += now() - m_pausedAt.value_or(now());
        m_pausedAt = paused ? std::optional(now()) : std::nullopt;
    }

private:
    double m_end;
    std::optional<double> m_pausedAt;
};

std::shared_ptr<Audio::Recording> NullAudio::decode(const std::string& file, const std::string& bytes) {
    const std::optional<double> seconds = soundLength(bytes);
    if (!seconds)
        return nullptr;
    auto silence = std::make_shared<Silence>();
    silence->file = file;
    silence->seconds = *seconds;
    return silence;
}

std::unique_ptr<Audio::Voice> NullAudio::start(Recording& recording, int, bool loop, float) {
    // An infinite length puts the end out of reach, so a loop lasts until it is stopped.
    const double seconds = loop ? std::numeric_limits<double>::infinity() : static_cast<Silence&>(recording).seconds;
    return std::make_unique<Countdown>(seconds);
}

} // namespace vellora
