#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <deque>

namespace vellora {

class QVSkeletonAnimation;

/// A skeleton that stands in for another node, its target, while a queue of clips and actions plays.
class FQSkeletonAnimationHelper : public Node {
public:
    using EntryCallback = std::function<void(FQSkeletonAnimationHelper*, const std::string& name)>;

    /// Joins the target's parent, hidden. Null without a target or when the skeleton cannot be made.
    static FQSkeletonAnimationHelper* createWithFileAndTarget(const std::string& json, const std::string& atlas,
                                                              Node* target);
    void update(float seconds) override;

    /// With `seconds` the clip loops until they are over; otherwise it plays once.
    void addAnimationToQueue(const std::string& name, float seconds = 0, const std::string& soundKey = {});
    /// The action runs on the stand-in.
    void addActionToQueue(TimedAction* action, const std::string& name = {}, const std::string& soundKey = {});
    /// Empties the queue, for a new one.
    void startQueue() { m_queue.clear(); }
    /// Plays that clip in place of the queue or, without a name, the queue; false when there is nothing to play.
    bool playAnimation(const std::string& name = {}, float seconds = 0, const std::string& soundKey = {});
    /// Gives the stage back to the target, without any callback.
    void stopAnimation();
    /// Moves over to another target and its parent.
    void resetTarget(Node* target);
    void forceDestroy() { removeFromParent(); }

    bool isPlaying() const { return m_playing; }
    /// Whether the stand-in takes the target's place and scale every frame.
    void setSYN(bool follows) { m_follows = follows; }
    QVSkeletonAnimation* getSkAnimation() const { return m_skeleton; }
    void setOnEntryFinished(EntryCallback callback) { m_onEntryFinished = std::move(callback); }
    void setOnQueueFinished(std::function<void()> callback) { m_onQueueFinished = std::move(callback); }

private:
    struct Entry {
        std::string name;
        std::string soundKey;
        int64_t loopMilliseconds = 0; ///< 0 plays once.
        Handle<TimedAction> action;   ///< Null for a clip.
        int audioId = -1;
    };

    bool playHead();
    void onSkAnimationComplete();
    void sk_actionComplete();
    void finishHead();
    void giveWayToTarget();

    QVSkeletonAnimation* m_skeleton = nullptr;
    Handle<Node> m_target;
    std::deque<Entry> m_queue;
    bool m_playing = false;
    bool m_follows = false;
    int64_t m_startMilliseconds = 0;
    EntryCallback m_onEntryFinished;
    std::function<void()> m_onQueueFinished;
};

} // namespace vellora
