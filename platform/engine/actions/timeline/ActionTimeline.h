#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/timeline/Timeline.h"

#include <functional>
#include <map>

namespace vellora {

/// An action that plays keyed tracks, each on a node of its own. It runs until it is stopped.
class ActionTimeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60;

    /// A named stretch of frames.
    struct Range {
        int start = 0;
        int end = 0;
    };
    using EventListener = std::function<void(const EventFrame&)>;

    ~ActionTimeline() override;

    /// The length in frames.
    int getDuration() const { return m_duration; }
    void setDuration(int frames) { m_duration = frames; }
    float getTimeSpeed() const { return m_timeSpeed; }
    void setTimeSpeed(float speed) { m_timeSpeed = speed; }

    const std::vector<Handle<Timeline>>& getTimelines() const { return m_timelines; }
    void addTimeline(Timeline* timeline);
    void removeTimeline(Timeline* timeline);
    /// Of two ranges with one name the first stays.
    void addRange(const std::string& name, Range range) { m_ranges.emplace(name, range); }
    /// Null for an unknown name.
    const Range* findRange(const std::string& name) const;

    /// Each shows its first frame at once.
    void gotoFrameAndPlay(int start, int end, bool loop);
    void gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, m_duration, loop); }
    void gotoFrameAndPause(int frameIndex);
    /// Plays a named range; an unknown name is only reported.
    void play(const std::string& name, bool loop);
    void pause() { m_playing = false; }
    void resume() { m_playing = true; }

    bool isPlaying() const { return m_playing; }
    bool isLoop() const { return m_loop; }
    int getCurrentFrame() const { return static_cast<int>(m_frame); }
    int getStartFrame() const { return m_range.start; }
    int getEndFrame() const { return m_range.end; }

    /// Hears of every event key that the play reaches. It may do anything to the action.
    void setFrameEventListener(EventListener listener) { m_onEvent = std::move(listener); }
    void announce(const EventFrame& frame) const;

    void step(float seconds) override;
    bool isDone() const override { return false; }

protected:
    /// Gives `copy` the length, speed and ranges, and copies of the tracks.
    void copyInto(ActionTimeline& copy) const;

private:
    void jumpTo(int frameIndex);
    bool advanceTo(double frame);
    bool forEachTrack(const std::function<void(Timeline&)>& work);

    int m_duration = 0;
    float m_timeSpeed = 1;
    std::vector<Handle<Timeline>> m_timelines;
    std::map<std::string, Range> m_ranges;
    EventListener m_onEvent;

    Range m_range;
    double m_frame = 0;
    bool m_loop = false;
    bool m_playing = false;
    unsigned m_jumps = 0; ///< Tells a step that a listener has sent the play elsewhere.
};

} // namespace vellora
