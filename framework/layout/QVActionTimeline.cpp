/*
 * Connects the tracks of an animation to the nodes of a layout, and adjusts tracks and keys in
 * code. On start, tracks find their nodes by action tag, unless one animation target takes them
 * all. Edits that look at a key's node therefore have an effect only once the tracks are bound.
 * The position setters share positionTracks, which picks out the keys that move a node.
 * QVInnerActionFrame links two timelines: when the outer one reaches the key, it starts the one
 * inside a nested layout.
 */
#include "framework/layout/QVActionTimeline.h"

#include "framework/layout/QVLayerJson2x.h"

#include <algorithm>

namespace vellora {

void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& visit) {
    // Walks a copy of the list, because visit may add or remove children.
    for (Node* child : std::vector(node->getChildren())) {
        visit(child);
        // A nested layout is visited itself but not entered, so its inner nodes are left to its
        // own timeline even if they use the same tags.
        if (!dynamic_cast<QVLayerJson*>(child))
            foreachNodeDescendant(child, visit);
    }
}

QVActionTimeline* QVActionTimeline::clone() const {
    auto* copy = autoNew<QVActionTimeline>();
    copyInto(*copy);
    return copy;
}

// Read by onStart, so it takes effect at the next start; null goes back to matching by tag.
void QVActionTimeline::setAnimationTarget(Node* node) {
    m_animationTarget = node;
}

std::vector<Timeline*> QVActionTimeline::tracksFor(Node* node) const {
    const QVBase* base = QVBase::convertToQVBase(node);
    // On a node that is no QVBase the user data is the tag itself, stored as a number and never
    // followed as a pointer. Tag 0 means none and matches no track.
    const intptr_t tag = base ? base->getAnimationActionTag() : reinterpret_cast<intptr_t>(node->getUserData());
    std::vector<Timeline*> tracks;
    for (Timeline* track : getTimelines())
        if (tag != 0 && track->getActionTag() == tag)
            tracks.push_back(track);
    return tracks;
}

void QVActionTimeline::onStart() {
    if (m_animationTarget) {
        for (Timeline* track : getTimelines())
            track->setNode(m_animationTarget);
        return;
    }
    // The target itself is not among its descendants, so it gets no track here.
    foreachNodeDescendant(getTarget(), [this](Node* node) { bindTimelinesToNode(node); });
}

void QVActionTimeline::bindTimelinesToNode(Node* node) {
    for (Timeline* track : tracksFor(node))
        track->setNode(node);
}

void QVActionTimeline::gotoFrame(Node* node, int frameIndex) {
    // Starting comes first, as the timeline needs its target before it can show a frame on it.
    startWithTarget(node);
    gotoFrameAndPause(frameIndex);
}

void QVActionTimeline::stopAllNodeAction(Node* node) const {
    foreachNodeDescendant(node, [this](Node* descendant) { stopTaggedNodeAction(descendant); });
}

void QVActionTimeline::stopTaggedNodeAction(Node* node) const {
    // A node with at least one track loses all its actions, including those that other code
    // started; nodes without a track keep theirs.
    if (!tracksFor(node).empty())
        node->stopAllActions();
}

float QVActionTimeline::getAnimationDuration(const std::string& name) const {
    const Range whole{0, getDuration()};
    // An empty name means the whole timeline. An unknown name or a speed of 0 gives 0, which also
    // avoids the division by zero. Frames 10 to 70 at speed 2 last 30 / kFramesPerSecond seconds.
    const Range* range = name.empty() ? &whole : findRange(name);
    if (!range || getTimeSpeed() == 0)
        return 0;
    return (static_cast<float>(range->end) - static_cast<float>(range->start)) / (getTimeSpeed() * kFramesPerSecond);
}

void QVActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool framesOnly) {
    const Range* range = findRange(name);
    if (!range)
        return;
    // Works on a copy, since removeTimeline changes the list.
    for (Timeline* track : std::vector(getTimelines())) {
        const std::vector<Handle<Frame>>& keys = track->getFrames();
        // Relies on keys being ordered by frame. For a range of 20 to 40, keys at 0 and 10 lie
        // wholly before it and the track goes; keys at 10 and 50 span it and the track stays. A
        // track without keys is not removed.
        if (!keys.empty() && (keys.back()->frameIndex < range->start || keys.front()->frameIndex > range->end))
            removeTimeline(track);
        else if (framesOnly)
            track->keepFrames(range->start, range->end);
    }
}

// No inner list is empty, so callers may use front() and back() unchecked. The pointers belong to
// the tracks and must not be kept beyond a change to them.
std::vector<std::vector<PositionFrame*>> QVActionTimeline::positionTracks() const {
    std::vector<std::vector<PositionFrame*>> tracks;
    for (const Timeline* track : getTimelines()) {
        std::vector<PositionFrame*> keys;
        for (Frame* frame : track->getFrames())
            if (auto* key = dynamic_cast<PositionFrame*>(frame))
                keys.push_back(key);
        if (!keys.empty())
            tracks.push_back(std::move(keys));
    }
    return tracks;
}

// Adds up when repeated: a key at (10, 0) and a node at (100, 50) give (110, 50), and a second
// call gives (210, 100).
void QVActionTimeline::setPositionFrameRelative(const Node* node) {
    setPositionFrameOffset(node->getPosition());
}

void QVActionTimeline::setPositionFrameOffset(Vec2 offset) {
    for (const auto& keys : positionTracks())
        for (PositionFrame* key : keys)
            key->value += offset;
}

void QVActionTimeline::setPositionFrameOffset(const std::string& name, Vec2 offset) {
    for (const auto& keys : positionTracks())
        for (PositionFrame* key : keys)
            if (key->getNode() && key->getNode()->getName() == name)
                key->value += offset;
}

void QVActionTimeline::setFirstKeyframePosition() {
    for (const auto& keys : positionTracks())
        if (const Node* node = keys.front()->getNode())
            keys.front()->value = node->getPosition();
}

void QVActionTimeline::setLastKeyframePosition(Vec2 position) {
    for (const auto& keys : positionTracks())
        keys.back()->value = position;
}

void QVActionTimeline::setKeyframePosition(int index, Vec2 position) {
    // The index counts the position keys of a track from 0 and is not a frame number. Tracks with
    // too few keys stay unchanged.
    for (const auto& keys : positionTracks())
        if (index >= 0 && index < std::ssize(keys))
            keys[index]->value = position;
}

Frame* QVInnerActionFrame::clone() const {
    auto* copy = cloneAs<QVInnerActionFrame>();
    // Assigns just the InnerAction part of the object.
    static_cast<InnerAction&>(*copy) = *this;
    return copy;
}

void QVInnerActionFrame::onEnter(Frame*, int currentFrameIndex) {
    auto* nested = dynamic_cast<QVLayerJson2x*>(getNode());
    // Acts only when the playhead stands exactly on this key; entering further along leaves the
    // nested timeline alone.
    QVActionTimeline* inner = nested && currentFrameIndex == frameIndex ? nested->runInnerTimeline() : nullptr;
    if (!inner)
        return;
    if (type == Type::SingleFrame)
        return inner->gotoFrameAndPause(singleFrameIndex);

    // The key's own start and end hold unless a name replaces them, and they also serve when the
    // name is unknown.
    ActionTimeline::Range range{startFrameIndex, endFrameIndex};
    if (enterWithName && animationName == kAllAnimations)
        range = {0, inner->getDuration()};
    else if (enterWithName && inner->findRange(animationName))
        range = *inner->findRange(animationName);
    if (const ActionTimeline* outer = getTimeline()->getActionTimeline()) {
        // Keeps the inner range within the frames the outer timeline has left. With the key at 30,
        // an outer duration of 100 and an inner range of 10 to 200, the end becomes 10 + 100 - 30
        // = 80. The sum is made in 64 bits so that large frame numbers cannot overflow.
        const int64_t latestEnd = int64_t{range.start} + outer->getDuration() - frameIndex;
        range.end = static_cast<int>(std::min<int64_t>(range.end, latestEnd));
    }
    inner->gotoFrameAndPlay(range.start, range.end, type == Type::Loop);
}

} // namespace vellora
