#pragma once

#include "engine/actions/timeline/ActionTimeline.h"

namespace vellora {

class Json;

/// Calls `visit` for every node below `node`, parents first, but not for those inside a nested layout.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& visit);

/// The timeline of a second-generation layout. When it starts it binds its tracks to the nodes below its target by
/// their action tags, and it ends by itself unless it loops.
class QVActionTimeline : public ActionTimeline {
public:
    /// Reads the inner "Content" of a file; null when that has no animation.
    static QVActionTimeline* createActionTimeline(const Json& content);
    /// Reads an element of "Timelines".
    static Timeline* readTimeline(const Json& track);

    /// An autoreleased copy without tag, listener or animation target.
    QVActionTimeline* clone() const;
    bool isDone() const override { return !isLoop() && getCurrentFrame() >= getEndFrame(); }

    /// Makes every track drive this one node from the next start on.
    void setAnimationTarget(Node* node);
    /// Takes `node` as the target and binds the tracks, as running it on that node does.
    void startWithTarget(Node* node) { start(*node); }
    /// Binds the tracks below `node`, and shows a frame without playing.
    void gotoFrame(Node* node, int frameIndex);
    /// Stops all actions of the nodes below `node` that have a track here.
    void stopAllNodeAction(Node* node) const;
    /// Seconds of a range, or for an empty name of the whole; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    /// Drops the tracks whose keys all lie to one side of the range, and with `framesOnly` every key outside it.
    void removeOtherAnimationTimeline(const std::string& name, bool framesOnly);

    // Editing the position keys of every track

    void setPositionFrameRelative(const Node* node);
    void setPositionFrameOffset(Vec2 offset);
    /// Only where the track drives a node of that name.
    void setPositionFrameOffset(const std::string& name, Vec2 offset);
    /// Starts each bound track from where its node is.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    void setKeyframePosition(int index, Vec2 position);

private:
    void onStart() override;
    void bindTimelinesToNode(Node* node);
    void stopTaggedNodeAction(Node* node) const;
    std::vector<Timeline*> tracksFor(Node* node) const;
    /// The position keys of each track that has any.
    std::vector<std::vector<PositionFrame*>> positionTracks() const;

    Weak<Node> m_animationTarget;
};

/// The key that plays a nested layout's own timeline, cut so that it ends with the outer one.
class QVInnerActionFrame : public InnerActionFrame {
public:
    static QVInnerActionFrame* create() { return autoNew<QVInnerActionFrame>(); }

    Frame* clone() const override;
    void onEnter(Frame* next, int currentFrameIndex) override;
};

} // namespace vellora
