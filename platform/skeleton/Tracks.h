#pragma once

#include "engine/core/Object.h"
#include "skeleton/Clip.h"

#include <functional>
#include <map>

namespace vellora::skeleton {

enum class TrackEvent { Start, Complete, Event };

/// Is told the track, what happened, the clip's event (null unless that is what happened) and the lap completed.
using TrackListener = std::function<void(int track, TrackEvent kind, const Event* event, int loopCount)>;

/// One playing of a clip. Its track holds it; whoever keeps it beyond the call uses a `Handle` or a `Weak`.
class TrackEntry : public Object {
public:
    const Clip* clip = nullptr;
    bool loop = false;
    double time = 0; ///< Seconds played, over all laps; setting it seeks without firing the events between.
    float timeScale = 1;
    TrackListener listener; ///< Hears of this entry alone.

private:
    friend class Tracks;

    void move(float seconds);
    void apply(Pose& pose, float weight) const;

    float m_delay = 0;
    bool m_stepped = false;
    bool m_completed = false;
    Handle<TrackEntry> m_next;
    Handle<TrackEntry> m_fadingOut;
    float m_mixSeconds = 0;
    float m_mixElapsed = 0;
};

/// Plays clips on numbered tracks; a higher track overrides only what it keys.
///
/// A one-shot clip completes once, still on its track, and then leaves it. A loop completes every lap. Played
/// backwards, a clip fires nothing and a one-shot waits at its start. The listener may do anything to the tracks.
class Tracks {
public:
    explicit Tracks(TrackListener listener) : m_listener(std::move(listener)) {}

    /// Replaces what plays and what waits on the track. Null for a negative track or if the listener replaced it.
    TrackEntry* play(int track, const Clip& clip, bool loop);
    /// Plays the clip after the last one of the track, or at once on an empty track. With a delay above 0 it starts
    /// that long after the previous clip began, otherwise when that clip, or the lap it is in, ends.
    TrackEntry* queue(int track, const Clip& clip, bool loop, float delay);
    /// Empties a track without a word to the listener; the pose stays as it is.
    void clear(int track) { m_entries.erase(track); }
    void clearAll() { m_entries.clear(); }
    /// What plays on the track, or null.
    TrackEntry* current(int track) const;
    /// Makes `to` blend in over this time whenever it replaces `from`.
    void setMix(const Clip& from, const Clip& to, float seconds) { m_mixes[{&from, &to}] = seconds; }

    /// Moves all tracks on, or back, poses the skeleton and then tells the listener what happened.
    void update(Pose& pose, float seconds);

private:
    class Step;

    void begin(int track, const Handle<TrackEntry>& entry);

    TrackListener m_listener;
    std::map<int, Handle<TrackEntry>> m_entries;
    std::map<std::pair<const Clip*, const Clip*>, float> m_mixes;
};

} // namespace vellora::skeleton
