/*
 * Plays sounds through the silent back end, and notes each start and decode for tests to query.
 * `start` adds an entry to `m_played` and wraps the voice in a `Witness`, which finds the entry
 * again by its id when the gain changes. Entries outlive their sounds until `forget`, which leaves
 * `m_decoded` as it is.
 */
#include "rig/RecordingAudio.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace vellora {

class RecordingAudio::Witness final : public Voice {
public:
    Witness(std::unique_ptr<Voice> voice, std::vector<Played>& record, int id)
        : m_voice(std::move(voice)), m_record(record), m_id(id) {}

    void setPaused(bool paused) override { m_voice->setPaused(paused); }
    bool hasFinished() const override { return m_voice->hasFinished(); }

    void setGain(float gain) override {
        // After `forget` a sound that plays on has no entry, and its new gain is dropped.
        if (const auto played = std::ranges::find(m_record, m_id, &Played::id); played != m_record.end())
            played->gain = gain;
    }

private:
    std::unique_ptr<Voice> m_voice;
    // Refers to the vector and not to an entry, since a later push_back may move the entries and
    // `forget` removes them.
    std::vector<Played>& m_record;
    int m_id;
};

RecordingAudio& RecordingAudio::installNew() {
    install(std::make_unique<RecordingAudio>());
    return static_cast<RecordingAudio&>(instance());
}

RecordingAudio::~RecordingAudio() {
    // Has to happen here: this class's members die before its base class, and a `Witness` refers
    // to `m_played`.
    releaseAll();
}

int RecordingAudio::timesPlayed(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        m_played, [&](const Played& sound) { return sound.file.find(fragment) != std::string::npos; }));
}

int RecordingAudio::timesDecoded(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        m_decoded, [&](const std::string& file) { return file.find(fragment) != std::string::npos; }));
}

bool RecordingAudio::isPlaying(std::string_view fragment) const {
    return std::ranges::any_of(m_played, [&](const Played& sound) {
        return sound.file.find(fragment) != std::string::npos && getState(sound.id) == State::Playing;
    });
}

std::unique_ptr<Audio::Voice> RecordingAudio::start(Recording& recording, int id, bool loop, float gain) {
    m_played.push_back({id, static_cast<Silence&>(recording).file, loop, gain, Clock::milliseconds()});
    return std::make_unique<Witness>(NullAudio::start(recording, id, loop, gain), m_played, id);
}

std::shared_ptr<Audio::Recording> RecordingAudio::decode(const std::string& file, const std::string& bytes) {
    // Noted before decoding, so a file that fails to decode counts as well.
    m_decoded.push_back(file);
    return NullAudio::decode(file, bytes);
}

} // namespace vellora
