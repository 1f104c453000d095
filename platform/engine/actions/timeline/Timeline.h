#pragma once

#include "engine/actions/timeline/Frame.h"

namespace vellora {

class ActionTimeline;

/// One track of an `ActionTimeline`: the keys of one property of one node, in ascending order of their frames.
class Timeline : public Object {
public:
    explicit Timeline(int actionTag) : m_actionTag(actionTag) {}
    ~Timeline() override;

    /// An autoreleased copy with keys of its own, but without node or action.
    Timeline* clone() const;

    /// The number of the nodes that the track is meant for.
    int getActionTag() const { return m_actionTag; }
    /// The node that it drives, which is only watched.
    Node* getNode() const { return m_node; }
    void setNode(Node* node);
    /// Null while the track is in no action.
    ActionTimeline* getActionTimeline() const { return m_action; }

    const std::vector<Handle<Frame>>& getFrames() const { return m_frames; }
    void addFrame(Frame* frame);
    /// Drops the keys before `first` and after `last`.
    void keepFrames(int first, int last);

    /// Jumps to a frame, entering only the key in force there; before the first key, that is the first.
    void gotoFrame(int frameIndex);
    /// Moves on to a later moment, entering every key on the way.
    void stepToFrame(float frame);

private:
    friend class ActionTimeline;

    Frame* keyAfter(size_t index) const;
    void tweenTo(float frame);

    int m_actionTag;
    Weak<Node> m_node;
    ActionTimeline* m_action = nullptr;
    std::vector<Handle<Frame>> m_frames;
    size_t m_reached = 0; ///< How many keys lie at or before the present frame.
};

} // namespace vellora
