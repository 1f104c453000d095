/*
 * Changes a sound's volume gradually by giving the scheduler a VolumeFade to call on each step.
 * The key that comes back names that timer, and breakEffectVolumeFade ends it, both for callers
 * and for a fade that is done. A fade broken off early leaves the volume where the last step put
 * it, and its callback does not run.
 */
#include "framework/utils/QVUtils.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtilsTimer.h"

#include <cmath>

namespace vellora {

namespace {

int s_fadeCounter = 0;

/// One fade, stepped by the scheduler.
struct VolumeFade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> callback;
    // Empty until the first step, so the fade begins from the volume after the delay, not from
    // that at scheduling.
    std::optional<float> start;
    float elapsed = 0;

    void operator()(float seconds) {
        // The first step's time is the delay, which is no part of the fade.
        if (start)
            elapsed += seconds;
        else
            start = Audio::instance().getVolume(id);

        // From 0.8 to 0 in one second, the volume is 0.6 after 0.25 seconds. A duration of zero
        // finishes on the first step.
        if (elapsed < duration)
            Audio::instance().setVolume(id, std::lerp(*start, target, elapsed / duration));
        else
            finish();
    }

    void finish() const {
        // Settled before the stop below, which resets the music's id. While no music plays that id
        // is kNoSound, and a fade of a sound that never started must not pass for the music.
        const bool isMusic = id == QVUtils::getBackgroundMusicId() && id != Audio::kNoSound;
        if (isMusic)
            QVUtils::setBackgroundMusicVolume(target);
        Audio::instance().setVolume(id, target);
        if (stopAtEnd && isMusic)
            QVUtils::stopBackgroundMusic();
        else if (stopAtEnd)
            QVUtils::stopEffect(id);
        if (callback)
            callback();
        // Comes last, since the scheduler may drop this object here.
        QVUtils::breakEffectVolumeFade(key);
    }
};

} // namespace

std::string QVUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> callback) {
    // The counter gives each fade its own key, so a second fade on the same sound does not replace
    // the first.
    std::string key = stringAddInt("_effectTimer", ++s_fadeCounter, 1);
    Director::instance().scheduler().schedule(&QVUtilsTimer::instance(), key, {.delay = delay},
                                              VolumeFade{key, id, duration, target, stopAtEnd, std::move(callback)});
    return key;
}

std::string QVUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> callback) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(callback));
}

void QVUtils::breakEffectVolumeFade(Text key) {
    Director::instance().scheduler().unschedule(&QVUtilsTimer::instance(), key);
}

} // namespace vellora
