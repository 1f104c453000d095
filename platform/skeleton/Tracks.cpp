/*
 * Moves clips along numbered tracks, blends them into a pose and reports what happened. An update
 * runs in two passes: a `Step` for each entry first moves it and applies it to the pose, and after
 * the world transforms are done the same steps tell laps, ends and events and start what waits.
 * Splitting it lets a listener change the tracks while no loop is walking the map. `play`, and a
 * queued entry falling due, both go through `begin`, which sets up the blend.
 */
#include "skeleton/Tracks.h"

#include "engine/storage/Numbers.h"
#include "skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vellora::skeleton {

namespace {

// A step over more laps than this is a jump rather than a slow frame, and only its last lap is told.
constexpr int kMostLapsTold = 16;
constexpr double kEndless = std::numeric_limits<double>::infinity();

Handle<TrackEntry> newEntry(const Clip& clip, bool loop) {
    auto entry = Handle<TrackEntry>::adopt(new TrackEntry);
    entry->clip = &clip;
    entry->loop = loop;
    return entry;
}

// Guards every division and `fmod` by the duration: a looping clip of length 0 is handled like a
// one-shot, though it does not complete.
bool laps(const TrackEntry& entry) {
    return entry.loop && entry.clip->duration > 0;
}

} // namespace

void TrackEntry::move(float seconds) {
    time += static_cast<double>(seconds) * timeScale;
    if (!std::isfinite(time))
        time = 0;
    // A loop played backwards wraps into its last lap: with a duration of 2, a time of -0.5
    // becomes 1.5. A one-shot stops at 0.
    if (time < 0)
        time = laps(*this) ? std::fmod(time, clip->duration) + clip->duration : 0;
}

void TrackEntry::apply(Pose& pose, float weight) const {
    // A one-shot past its end holds its last moment, as it may stay on the track waiting for a
    // delayed successor.
    const double moment = laps(*this) ? std::fmod(time, clip->duration) : std::min<double>(time, clip->duration);
    clip->apply(pose, static_cast<float>(moment), weight);
}

/// What one update does to one entry. Each call of the listener may have taken the entry off its track.
class Tracks::Step {
public:
    // Reads the old time before `move` changes it, as the events told later are those between the
    // two. The handle keeps the entry alive even if a listener empties the track.
    Step(Tracks& tracks, int track, const Handle<TrackEntry>& entry, float seconds)
        : m_tracks(tracks), m_track(track), m_entry(entry), m_seconds(seconds), m_from(entry->time) {
        m_entry->move(seconds);
        m_to = m_entry->time;
        m_forwards = seconds * m_entry->timeScale >= 0;
        m_first = !std::exchange(m_entry->m_stepped, true);
    }

    void apply(Pose& pose) const {
        TrackEntry& entry = *m_entry;
        // Counts the blend in absolute time, so it also ends when played backwards. A blend time
        // of 0 drops the old entry here, before the division below.
        entry.m_mixElapsed += std::abs(m_seconds);
        if (entry.m_mixElapsed >= entry.m_mixSeconds)
            entry.m_fadingOut.reset();
        if (entry.m_fadingOut) {
            entry.m_fadingOut->move(m_seconds);
            entry.m_fadingOut->apply(pose, 1);
        }
        // The old clip is laid down in full and the new one over it: 0.1 s into a blend of 0.4 s
        // its weight is 0.25.
        entry.apply(pose, entry.m_fadingOut ? entry.m_mixElapsed / entry.m_mixSeconds : 1);
    }

    void finish() const {
        if (!m_forwards)
            return;
        if (laps(*m_entry))
            tellLaps();
        else
            tellOnce();

        // The listener may have put something else on the track, which this step must not replace
        // or clear.
        if (!isCurrent())
            return;
        // Takes the next entry out first, because `begin` resets `m_next` of the entry it
        // replaces.
        if (m_entry->m_next && isNextDue())
            m_tracks.begin(m_track, std::exchange(m_entry->m_next, nullptr));
        else if (!m_entry->m_next && m_entry->m_completed)
            m_tracks.clear(m_track);
    }

private:
    bool isCurrent() const { return m_tracks.current(m_track) == m_entry; }
    int lapAt(double time) const { return saturatedInt(time / m_entry->clip->duration); }

    void tell(TrackEvent kind, const Event* event, int loopCount) const {
        if (isCurrent())
            m_tracks.m_listener(m_track, kind, event, loopCount);
    }

    // An event at the very moment where a step begins belongs to the step before, if there was one.
    void tellEvents(double from, double to) const {
        for (const Event& event : m_entry->clip->events) {
            if ((event.time > from || (m_first && event.time == from)) && event.time <= to)
                tell(TrackEvent::Event, &event, 0);
        }
    }

    void tellOnce() const {
        tellEvents(m_from, m_to);
        // Storing `atEnd` each time completes a clip once, yet lets it complete again if its time
        // was set back.
        const bool atEnd = !m_entry->loop && m_to >= m_entry->clip->duration;
        if (!std::exchange(m_entry->m_completed, atEnd) && atEnd)
            tell(TrackEvent::Complete, nullptr, 1);
    }

    void tellLaps() const {
        const double duration = m_entry->clip->duration;
        const int first = lapAt(m_from);
        const int last = lapAt(m_to);
        // With a duration of 2, a step from 1.5 to 4.5 tells the events after 1.5 and lap 1, all
        // events and lap 2, then those up to 0.5.
        const auto startIn = [&](int lap) { return lap == first ? m_from - lap * duration : -kEndless; };
        for (int lap = first < last - kMostLapsTold ? last - 1 : first; lap < last; ++lap) {
            tellEvents(startIn(lap), kEndless);
            tell(TrackEvent::Complete, nullptr, lap + 1);
        }
        tellEvents(startIn(last), m_to - last * duration);
    }

    bool isNextDue() const {
        if (m_entry->m_next->m_delay > 0)
            return m_to >= m_entry->m_next->m_delay;
        return laps(*m_entry) ? lapAt(m_to) > lapAt(m_from) : m_to >= m_entry->clip->duration;
    }

    Tracks& m_tracks;
    int m_track;
    Handle<TrackEntry> m_entry;
    float m_seconds;
    double m_from;
    double m_to;
    bool m_forwards;
    bool m_first;
};

TrackEntry* Tracks::play(int track, const Clip& clip, bool loop) {
    if (track < 0)
        return nullptr;
    const Handle<TrackEntry> entry = newEntry(clip, loop);
    begin(track, entry);
    // A listener may already have replaced the entry, and the local handle would then free it on
    // return, so null is given instead.
    return current(track) == entry ? entry.get() : nullptr;
}

TrackEntry* Tracks::queue(int track, const Clip& clip, bool loop, float delay) {
    TrackEntry* last = current(track);
    if (!last)
        return play(track, clip, loop);
    while (last->m_next)
        last = last->m_next;
    last->m_next = newEntry(clip, loop);
    last->m_next->m_delay = delay;
    return last->m_next;
}

TrackEntry* Tracks::current(int track) const {
    const auto entry = m_entries.find(track);
    return entry == m_entries.end() ? nullptr : entry->second.get();
}

void Tracks::begin(int track, const Handle<TrackEntry>& entry) {
    if (const Handle<TrackEntry> previous = std::exchange(m_entries[track], entry)) {
        previous->m_next.reset();
        // Dropping the older fade keeps a blend to two clips, however fast clips replace each
        // other.
        previous->m_fadingOut.reset();
        if (const auto mix = m_mixes.find({previous->clip, entry->clip}); mix != m_mixes.end()) {
            entry->m_fadingOut = previous;
            entry->m_mixSeconds = mix->second;
        }
    }
    // Comes last, with the entry already on its track, since the listener may call `play` or
    // `clear` from here.
    m_listener(track, TrackEvent::Start, nullptr, 0);
}

void Tracks::update(Pose& pose, float seconds) {
    std::vector<Step> steps;
    // The map is sorted, so lower tracks are applied first and higher ones go over them.
    for (const auto& [track, entry] : m_entries)
        steps.emplace_back(*this, track, entry, seconds).apply(pose);
    pose.updateWorld();
    for (const Step& step : steps)
        step.finish();
}

} // namespace vellora::skeleton
