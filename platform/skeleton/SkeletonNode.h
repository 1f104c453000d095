#pragma once

#include "engine/scene/Node.h"
#include "skeleton/Pose.h"
#include "skeleton/Tracks.h"

namespace vellora {

/// Draws a skeleton and plays its clips while it is on the stage. Its content size is 0 x 0.
///
/// A listener may replace itself, remove the node, or start a clip on any track.
class SkeletonNode : public Node {
public:
    using StartListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const skeleton::Event& event)>;

    /// Null for null data.
    static SkeletonNode* create(std::shared_ptr<const skeleton::Data> data);
    /// Shares the data, which must not be null.
    explicit SkeletonNode(std::shared_ptr<const skeleton::Data> data);

    const std::shared_ptr<const skeleton::Data>& getData() const { return m_pose.data(); }
    skeleton::Pose& getPose() { return m_pose; }
    const skeleton::Pose& getPose() const { return m_pose; }
    /// Null for an unknown name.
    skeleton::Bone* findBone(std::string_view name) { return m_pose.findBone(name); }
    skeleton::Slot* findSlot(std::string_view name) { return m_pose.findSlot(name); }

    /// Puts on the named skin, or none for an empty name; an unknown name changes nothing and gives false.
    bool setSkin(std::string_view name);
    /// Resets the bones and all slots; the tracks play on.
    void setToSetupPose() { m_pose.setToSetupPose(); }
    /// Whether the named slot shows a polygon that contains a point of this node's space.
    bool polygonContains(std::string_view slot, Vec2 point) const { return m_pose.polygonContains(slot, point); }

    /// Plays a clip in place of what the track holds; an unknown clip changes nothing and gives null.
    skeleton::TrackEntry* playClip(int track, std::string_view name, bool loop);
    /// Plays a clip after what the track holds (see `Tracks::queue`); an unknown clip gives null.
    skeleton::TrackEntry* queueClip(int track, std::string_view name, bool loop, float delay = 0);
    /// What plays on the track, or null.
    skeleton::TrackEntry* getCurrent(int track) const { return m_tracks.current(track); }
    void clearTrack(int track) { m_tracks.clear(track); }
    void clearTracks() { m_tracks.clearAll(); }
    /// Makes one clip blend in over this time whenever it replaces the other; unknown names are ignored.
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// The speed of all tracks; it may be zero or negative.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void setStartListener(StartListener listener) { m_onStart = std::move(listener); }
    /// Is called once at the end of a one-shot clip, and after each lap of a loop, counting from 1.
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    void setEventListener(EventListener listener) { m_onEvent = std::move(listener); }

    /// The box around the pictures shown, moved and scaled into the parent's space but not turned.
    Rect getBoundingBox() const override;
    void onEnter() override;
    /// Moves the tracks on. An override that goes on after this call holds the node, as a listener may free it.
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// Calls the node's listeners.
    virtual void onAnimationStateEvent(int track, skeleton::TrackEvent kind, const skeleton::Event* event,
                                       int loopCount);
    /// Calls the listener of the track's entry, before the node's.
    virtual void onTrackEntryEvent(int track, skeleton::TrackEvent kind, const skeleton::Event* event, int loopCount);

private:
    const skeleton::Clip* requireClip(std::string_view name) const;

    skeleton::Pose m_pose;
    skeleton::Tracks m_tracks;
    float m_timeScale = 1;
    StartListener m_onStart;
    CompleteListener m_onComplete;
    EventListener m_onEvent;
};

} // namespace vellora
