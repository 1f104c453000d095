/*
 * Plays a layer's animations on clones of its stored timeline, which serves here as the template.
 * The play calls come down to two steps: copyTimeline() makes a tagged clone, and run() starts it
 * on a given node or on this layer. Between the two, a clone can be trimmed to one named animation
 * or made relative to a node. Without a stored timeline the play calls return null.
 */
#include "framework/layout/QVLayerJson2x.h"

#include "framework/layout/QVActionTimeline.h"

namespace vellora {

// The null check comes first, so a layer without a timeline stops nothing, even when stopOthers is
// set.
QVActionTimeline* QVLayerJson2x::copyTimeline(bool stopOthers) {
    if (!m_timeline)
        return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        m_timeline->stopAllNodeAction(this);
    }
    QVActionTimeline* copy = m_timeline->clone();
    copy->setTag(kTimelineTag);
    return copy;
}

// Takes the null that copyTimeline() may give and hands it back, so the callers can chain the two
// without a check.
QVActionTimeline* QVLayerJson2x::run(QVActionTimeline* copy, const std::string& name, bool loop, Node* node,
                                     const OnStarted& onStarted) {
    if (!copy)
        return nullptr;
    copy->setAnimationTarget(node);
    (node ? node : this)->runAction(copy);
    // The listener gets a copy that is already running on its node but has not been told what to
    // play, so its changes come before the start frame is chosen.
    if (onStarted)
        onStarted(copy);
    if (name.empty())
        copy->gotoFrameAndPlay(0, loop);
    else
        copy->play(name, loop);
    return copy;
}

QVActionTimeline* QVLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* node, const OnStarted& onStarted) {
    return run(copyTimeline(stopOthers), {}, loop, node, onStarted);
}

QVActionTimeline* QVLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop, Node* node,
                                               const OnStarted& onStarted) {
    if (name.empty())
        return playAllAnimation(stopOthers, loop, node);
    return run(copyTimeline(stopOthers), name, loop, node, onStarted);
}

QVActionTimeline* QVLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers, bool loop, Node* node,
                                                   const OnStarted& onStarted) {
    return playAnimationFramesOnly(name, stopOthers, loop, node, onStarted, false);
}

QVActionTimeline* QVLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* node, const OnStarted& onStarted) {
    return playAnimationFramesOnly(name, stopOthers, loop, node, onStarted, true);
}

// Trimming works on the clone, so the other animations stay in m_timeline for later calls.
QVActionTimeline* QVLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* node, const OnStarted& onStarted, bool framesOnly) {
    if (name.empty())
        return playAllAnimation(stopOthers, loop, node);
    QVActionTimeline* copy = copyTimeline(stopOthers);
    if (copy)
        copy->removeOtherAnimationTimeline(name, framesOnly);
    return run(copy, name, loop, node, onStarted);
}

// Here stopOthers reaches only the actions of the node itself, which is why the copy is made with
// false. A null node ends the call before anything is cloned or stopped.
QVActionTimeline* QVLayerJson2x::playAnimationRelative(Node* node, const std::string& name, bool stopOthers, bool loop,
                                                       const OnStarted& onStarted) {
    QVActionTimeline* copy = node ? copyTimeline(false) : nullptr;
    if (!copy)
        return nullptr;
    if (stopOthers)
        node->stopAllActions();
    if (!name.empty())
        copy->removeOtherAnimationTimeline(name, true);
    copy->setPositionFrameRelative(node);
    return run(copy, name, loop, node, onStarted);
}

float QVLayerJson2x::getAnimationDuration(const std::string& name) const {
    return m_timeline ? m_timeline->getAnimationDuration(name) : 0;
}

QVActionTimeline* QVLayerJson2x::runInnerTimeline() {
    if (!m_timeline)
        return nullptr;
    // The earlier copy is stopped before m_innerCopy is overwritten, so at most one inner copy
    // plays at a time.
    stopAction(m_innerCopy);
    m_innerCopy = m_timeline->clone();
    runAction(m_innerCopy);
    return m_innerCopy;
}

} // namespace vellora
