/*
 * Keeps the sounds that are playing and the decoded files behind them, and leaves the actual
 * output to a back end. Playing a file fetches its recording from the cache or decodes it, asks
 * the back end for a voice, and stores both under a new id. Later calls reach the voice through
 * find, which treats a finished sound as unknown even before update removes it. The effect factor
 * is multiplied in only when a gain is handed to a voice, so a sound's own volume stays as it was
 * set.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <utility>

namespace vellora {

namespace {

std::unique_ptr<Audio> s_installed;
// Outside the back end, so that an id kept across a change of back end never names another sound.
int s_lastId = 0;

// A NaN fails the comparison and becomes 0, as a negative volume does; 1.5 becomes 1.
float clampedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::instance() {
    if (!s_installed)
        s_installed = std::make_unique<NullAudio>();
    return *s_installed;
}

// The old back end is destroyed here, so a reference taken from instance() earlier must not be
// kept. After null, the next instance() call makes a NullAudio.
void Audio::install(std::unique_ptr<Audio> audio) {
    s_installed = std::move(audio);
}

int Audio::play(const std::string& file, bool loop, float volume, bool unscaled) {
    Sound sound;
    sound.recording = recordingOf(file);
    if (!sound.recording)
        return kNoSound;

    sound.volume = clampedVolume(volume);
    // The id is only used up once a voice exists, so a failed start leaves it for the next sound.
    // Volume 0.5 with factor 0.5 starts at gain 0.25, or at 0.5 when unscaled.
    sound.voice = start(*sound.recording, s_lastId + 1, loop, sound.volume * (unscaled ? 1 : m_effectFactor));
    if (!sound.voice)
        return kNoSound;
    m_sounds.emplace(++s_lastId, std::move(sound));
    return s_lastId;
}

const Audio::Sound* Audio::find(int id) const {
    const auto entry = m_sounds.find(id);
    return entry == m_sounds.end() || entry->second.voice->hasFinished() ? nullptr : &entry->second;
}

Audio::Sound* Audio::find(int id) {
    // The cast is sound because this overload runs only on a non-const Audio.
    return const_cast<Sound*>(std::as_const(*this).find(id));
}

Audio::State Audio::getState(int id) const {
    const Sound* sound = find(id);
    if (!sound)
        return State::Unknown;
    return sound->paused ? State::Paused : State::Playing;
}

void Audio::setVolume(int id, float volume, bool unscaled) {
    if (Sound* sound = find(id)) {
        sound->volume = clampedVolume(volume);
        sound->voice->setGain(sound->volume * (unscaled ? 1 : m_effectFactor));
    }
}

float Audio::getVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

void Audio::setAllVolumes(float factor, int exceptId) {
    // The factor must be stored first, because setVolume reads it for each sound below.
    setEffectFactor(factor);
    for (const auto& [id, sound] : m_sounds) {
        if (id != exceptId)
            setVolume(id, sound.volume);
    }
}

void Audio::setEffectFactor(float factor) {
    m_effectFactor = clampedVolume(factor);
}

void Audio::stop(int id) {
    m_sounds.erase(id);
}

void Audio::stopAll(int exceptId) {
    // Ids start at 1, so the default kNoSound matches no entry and nothing is spared.
    stopAllExcept({exceptId});
}

void Audio::stopAllExcept(const std::vector<int>& ids) {
    std::erase_if(m_sounds, [&](const auto& entry) { return std::ranges::count(ids, entry.first) == 0; });
}

void Audio::setPaused(int id, bool paused) {
    Sound* sound = find(id);
    // The voice hears only of real changes; resuming a sound that is already playing does not
    // reach it.
    if (sound && sound->paused != paused) {
        sound->paused = paused;
        sound->voice->setPaused(paused);
    }
}

void Audio::setAllPaused(bool paused, int exceptId) {
    for (const auto& entry : m_sounds) {
        if (entry.first != exceptId)
            setPaused(entry.first, paused);
    }
}

void Audio::pause(int id) {
    setPaused(id, true);
}

void Audio::resume(int id) {
    setPaused(id, false);
}

void Audio::pauseAll(int exceptId) {
    setAllPaused(true, exceptId);
}

void Audio::resumeAll(int exceptId) {
    setAllPaused(false, exceptId);
}

std::shared_ptr<Audio::Recording> Audio::recordingOf(const std::string& file) {
    if (const auto cached = m_recordings.find(file); cached != m_recordings.end())
        return cached->second;

    const std::optional<std::string> bytes = Files::instance().read(file);
    std::shared_ptr<Recording> recording = bytes ? decode(file, *bytes) : nullptr;
    // Only successes are cached, so a file that failed is read, and logged, again at the next
    // attempt.
    if (recording)
        m_recordings.emplace(file, recording);
    else
        Log::error("Audio", formatText("%s: %s", file.c_str(), bytes ? "not an MP3 or WAV sound" : "cannot be read"));
    return recording;
}

bool Audio::preload(const std::string& file) {
    return recordingOf(file) != nullptr;
}

void Audio::uncache(const std::string& file) {
    // Each playing sound shares ownership of its recording, which therefore lives on until the
    // last of them is gone.
    m_recordings.erase(file);
}

void Audio::update() {
    std::erase_if(m_sounds, [](const auto& entry) { return entry.second.voice->hasFinished(); });
}

void Audio::releaseAll() {
    // Voices go before the recordings they play. A back end calls this in its own destructor,
    // since these maps would otherwise be destroyed only after its device had closed.
    m_sounds.clear();
    m_recordings.clear();
}

} // namespace vellora
