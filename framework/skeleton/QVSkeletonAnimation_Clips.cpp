/*
 * Starts, queues and inspects clips on the skeleton's tracks. Forward and reverse play share the
 * node's one time scale: reverse play runs the clip ahead and then makes the scale negative, and
 * playAnimation makes it positive again. Start events record the clip name of a track, and that
 * record outlasts the entry itself.
 */
#include "framework/skeleton/QVSkeletonAnimation.h"

#include <cmath>

namespace vellora {

using skeleton::TrackEntry;

TrackEntry* QVSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    setTimeScale(std::abs(getTimeScale()));
    return playClip(track, name, loop);
}

TrackEntry* QVSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay) {
    return queueClip(track, name, loop, delay);
}

TrackEntry* QVSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    // Laps run ahead for a looped clip, to be played back afterwards: a 2-second loop is advanced
    // by 2 * 10000 - 0.01 = 19999.99 seconds, a single run by 1.99.
    constexpr float kLapsInHand = 10000;
    constexpr float kShortOfTheEnd = 0.01f;
    // Listeners called during update might release this node or end the entry, so the node is held
    // and the entry is watched weakly.
    const Handle<Node> held = this;
    const Weak<TrackEntry> entry = playAnimation(name, loop, 0);
    if (!entry)
        return nullptr;
    // At another scale, update would not advance the clip by the seconds worked out here.
    setTimeScale(1);
    update(entry->clip->duration * (loop ? kLapsInHand : 1) - kShortOfTheEnd);
    setTimeScale(-1);
    return entry;
}

void QVSkeletonAnimation::resumeAnimation(TrackEntry* entry, float timeScale) {
    if (entry)
        entry->timeScale = timeScale;
}

void QVSkeletonAnimation::seekAnimation(TrackEntry* entry, float seconds) {
    if (entry)
        entry->time = seconds;
}

bool QVSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getCurrent(track);
    // An empty track counts as completed.
    return !entry || entry->time >= entry->clip->duration;
}

bool QVSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->loop;
}

std::string QVSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->clip->name : std::string();
}

std::string QVSkeletonAnimation::getAnimationName(int track) const {
    const auto name = m_trackAnimationNames.find(track);
    return name == m_trackAnimationNames.end() ? std::string() : name->second;
}

void QVSkeletonAnimation::onAnimationStateEvent(int track, skeleton::TrackEvent kind, const skeleton::Event* event,
                                                int loopCount) {
    SkeletonNode::onAnimationStateEvent(track, kind, event, loopCount);
    // Without the getCurrent test, a track already emptied would have its last name overwritten
    // with an empty one.
    if (kind == skeleton::TrackEvent::Start && getCurrent(track))
        m_trackAnimationNames[track] = getPlayingAnimationName(track);
}

// Gives the time of the first matching key, or -1. Without a text any text matches. The timeline
// must be -1 or equal the channel count, so a clip with 12 channels accepts 12 but not 11.
float QVSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const std::optional<std::string>& text, int timeline) const {
    const skeleton::Clip* clip = getAnimation(animation);
    if (!clip || (timeline != -1 && timeline != std::ssize(clip->channels)))
        return -1;
    for (const skeleton::Event& key : clip->events)
        if (key.name == event && (!text || key.text == *text))
            return key.time;
    return -1;
}

// Both directions of a pair are set, so three different names make six setMix calls.
void QVSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float seconds) {
    for (const std::string& from : names)
        for (const std::string& to : names)
            if (from != to)
                setMix(from, to, seconds);
}

} // namespace vellora
