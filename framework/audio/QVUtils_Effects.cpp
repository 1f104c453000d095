/*
 * Keeps a list of sound effects under short keys and plays them through Audio. A key leads to an
 * index in the list, the index to a path, and playing gives back an id, which the calls to stop,
 * pause, resume or query a sound take. The background music runs through the same Audio, so calls
 * that act on all effects pass its id along to leave it alone.
 */
#include "framework/utils/QVUtils.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace vellora {

namespace {

struct Effect {
    std::string key;
    std::string path;
};

std::vector<Effect> s_effectVector;

// Null for an index outside the list, including the -1 of a failed search. The pointer holds only
// until the list next changes.
const Effect* effectAt(int index) {
    return index >= 0 && index < std::ssize(s_effectVector) ? &s_effectVector[static_cast<size_t>(index)] : nullptr;
}

} // namespace

// Does not look for duplicates: a key added twice has two entries, and searches find the first.
void QVUtils::addEffect(Text key, Text path) {
    if (!fileExists(path)) {
        Log::debug(kLogTag, "WARNING addEffect: Not found sound file: " + path);
        return;
    }
    s_effectVector.push_back({key, path});
    Audio::instance().preload(path);
}

void QVUtils::addEffect(Text path) {
    addEffect(getEffectKeyByFileName(path), path);
}

void QVUtils::addEffectOnce(Text path) {
    // Compares keys, not paths: once pop.mp3 is listed, a pop.wav from any folder is not added.
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0)
        addEffect(path);
}

std::string QVUtils::getEffectKeyByFileName(Text path) {
    const std::string name = getFileName(path);
    // Cuts at the last dot, so star.big.mp3 becomes star.big. Without a dot, rfind gives npos and
    // the whole name stays.
    return name.substr(0, name.rfind('.'));
}

int QVUtils::getEffectIndexByKey(Text key) {
    const auto found = std::ranges::find(s_effectVector, key, &Effect::key);
    return found == s_effectVector.end() ? -1 : static_cast<int>(found - s_effectVector.begin());
}

std::string QVUtils::getEffectFileNameByKey(Text key) {
    const Effect* effect = effectAt(getEffectIndexByKey(key));
    return effect ? effect->path : "";
}

int QVUtils::playEffect(Text key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int QVUtils::playEffectByIndex(int index, bool loop, float volume) {
    // Muted effects still start, with their factor at zero, so the caller gets an id as usual.
    if (getIsEffectMute())
        Audio::instance().setEffectFactor(0);
    return playEffectForceByIndex(index, loop, volume);
}

int QVUtils::playEffectForce(Text key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int QVUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    const Effect* effect = effectAt(index);
    // An unknown key or index ends here as kNoSound, without a call to Audio.
    return effect ? Audio::instance().play(effect->path, loop, volume) : Audio::kNoSound;
}

void QVUtils::stopEffect(int id) {
    Audio::instance().stop(id);
}

void QVUtils::pauseEffect(int id) {
    Audio::instance().pause(id);
}

void QVUtils::resumeEffect(int id) {
    Audio::instance().resume(id);
}

void QVUtils::stopAllEffect() {
    Audio::instance().stopAll(getBackgroundMusicId());
}

// The list is taken by value, so adding the music's id does not alter the caller's copy.
void QVUtils::stopAllEffectExcept(std::vector<int> ids) {
    ids.push_back(getBackgroundMusicId());
    Audio::instance().stopAllExcept(ids);
}

void QVUtils::pauseAllEffect() {
    Audio::instance().pauseAll(getBackgroundMusicId());
}

void QVUtils::resumeAllEffect() {
    Audio::instance().resumeAll(getBackgroundMusicId());
}

bool QVUtils::isEffectPlaying(int id) {
    return isEffectPlayingOrPaused(id) && !isEffectPaused(id);
}

bool QVUtils::isEffectPaused(int id) {
    return Audio::instance().getState(id) == Audio::State::Paused;
}

bool QVUtils::isEffectPlayingOrPaused(int id) {
    // Unknown is the state of an id that Audio has no sound for, so neither playing nor paused.
    return Audio::instance().getState(id) != Audio::State::Unknown;
}

// Only Audio's cached copy goes. The entry stays in the list, and its key can still be played.
void QVUtils::releaseEffect(Text path) {
    Audio::instance().uncache(path);
}

void QVUtils::releaseEffectByKey(Text key) {
    if (const Effect* effect = effectAt(getEffectIndexByKey(key)))
        releaseEffect(effect->path);
}

// Compares paths, not keys. Removing entries moves later ones down: if index 0 goes, the old index
// 1 becomes 0, so an index kept from before may mean another effect.
void QVUtils::clearAllEffectExcept(const std::vector<std::string>& keptPaths) {
    std::erase_if(s_effectVector, [&keptPaths](const Effect& effect) {
        const bool kept = std::ranges::count(keptPaths, effect.path) > 0;
        if (!kept)
            releaseEffect(effect.path);
        return !kept;
    });
}

} // namespace vellora
