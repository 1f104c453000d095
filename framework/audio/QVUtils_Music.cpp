#include "framework/utils/QVUtils.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"

namespace vellora {

namespace {

/// The music's volume is its own: the factor that mutes the effects leaves it alone.
constexpr bool kUnscaled = true;

/// A saved switch that is read only once.
class MuteSetting {
public:
    explicit constexpr MuteSetting(const char* key) : m_key(key) {}

    bool get() {
        if (!m_mute)
            m_mute = Settings::instance().getInt(m_key) == 1;
        return *m_mute;
    }

    /// The next `get` reads the setting again.
    void forget() { m_mute.reset(); }

    /// False when it is known to have that value already.
    bool change(bool mute) {
        if (m_mute == mute)
            return false;
        m_mute = mute;
        Settings::instance().setInt(m_key, mute ? 1 : 0);
        Settings::instance().flush();
        return true;
    }

private:
    const char* m_key;
    std::optional<bool> m_mute;
};

std::string s_currentBGMusic;
std::string s_previousBGMusic; ///< still decoded, for the way back to the home map
int s_bgMusicEffectId = Audio::kNoSound;
float s_bgMusicVolume = 1;
MuteSetting s_bgMusicMute("isBGMusicMute");
MuteSetting s_effectMute("isEffectMute");

float audibleMusicVolume() {
    return s_bgMusicMute.get() ? 0 : s_bgMusicVolume;
}

/// A tune is megabytes once decoded: the one before the next is kept for the way back, any older one is let go.
void moveOnTo(const std::string& next) {
    if (next == s_currentBGMusic)
        return;
    // After a stop, the tune that was stopped is still the one before.
    if (s_currentBGMusic.empty()) {
        s_currentBGMusic = next;
        if (s_previousBGMusic == next)
            s_previousBGMusic.clear();
        return;
    }
    if (!s_previousBGMusic.empty() && s_previousBGMusic != next)
        Audio::instance().uncache(s_previousBGMusic);
    s_previousBGMusic = std::exchange(s_currentBGMusic, next);
}

void applyMusicVolume() {
    Audio::instance().setVolume(s_bgMusicEffectId, audibleMusicVolume(), kUnscaled);
}

} // namespace

int QVUtils::playBackgroundMusic(Text path, float volume) {
    Audio& audio = Audio::instance();
    if (path == s_currentBGMusic && audio.getState(s_bgMusicEffectId) != Audio::State::Unknown)
        return s_bgMusicEffectId;
    moveOnTo(path);
    s_bgMusicVolume = volume;
    audio.stop(s_bgMusicEffectId);
    s_bgMusicEffectId = audio.play(path, true, audibleMusicVolume(), kUnscaled);
    return s_bgMusicEffectId;
}

void QVUtils::stopBackgroundMusic() {
    Audio::instance().stop(s_bgMusicEffectId);
    s_bgMusicEffectId = Audio::kNoSound;
    moveOnTo({});
}

void QVUtils::pauseBackgroundMusic() {
    Audio::instance().pause(s_bgMusicEffectId);
}

void QVUtils::resumeBackgroundMusic() {
    Audio::instance().resume(s_bgMusicEffectId);
}

void QVUtils::setBackgroundMusicVolume(float volume) {
    s_bgMusicVolume = volume;
    applyMusicVolume();
}

float QVUtils::getBackgroundMusicVolume() {
    return s_bgMusicVolume;
}

int QVUtils::getBackgroundMusicId() {
    return s_bgMusicEffectId;
}

bool QVUtils::getIsBGMusicMute() {
    return s_bgMusicMute.get();
}

void QVUtils::setIsBGMusicMute(bool mute) {
    if (s_bgMusicMute.change(mute))
        applyMusicVolume();
}

bool QVUtils::getIsEffectMute() {
    return s_effectMute.get();
}

void QVUtils::setIsEffectMute(bool mute) {
    if (s_effectMute.change(mute))
        Audio::instance().setAllVolumes(mute ? 0 : 1, s_bgMusicEffectId);
}

void QVUtils::pauseGameSound() {
    Audio::instance().setAllVolumes(0);
}

void QVUtils::resumeGameSound() {
    applyMusicVolume();
    if (!getIsEffectMute())
        Audio::instance().setAllVolumes(1, s_bgMusicEffectId);
}

void QVUtils::forgetSounds() {
    s_currentBGMusic.clear();
    s_previousBGMusic.clear();
    s_bgMusicEffectId = Audio::kNoSound;
    s_bgMusicVolume = 1;
    s_bgMusicMute.forget();
    s_effectMute.forget();
}

void QVUtils::pauseSound3x() {
    Audio::instance().pauseAll();
}

void QVUtils::resumeSound() {
    Audio::instance().resumeAll();
}

} // namespace vellora
