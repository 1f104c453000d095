/*
 * Puts a skeleton in the place of a target node while queued clips and actions run one after
 * another, then gives the place back. playHead starts the front entry; the skeleton's listener or
 * a call appended to the action reports its end, and finishHead removes it and plays the next.
 * When none is left, giveWayToTarget shows the target again. The front entry stays in m_queue
 * while it plays, as the completion handlers read it there.
 */
#include "game/kit/FQSkeletonAnimationHelper.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/UTValues.h"

namespace vellora {
namespace {

/// Enough for the skeleton to take up a pose before it is first seen.
constexpr float kFirstStepSeconds = 0.01f;

void copyPlace(const Node& from, Node& to) {
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setPosition(from.getPosition());
}

} // namespace

FQSkeletonAnimationHelper* FQSkeletonAnimationHelper::createWithFileAndTarget(const std::string& json,
                                                                              const std::string& atlas, Node* target) {
    QVSkeletonAnimation* skeleton = QVSkeletonAnimation::createWithFile(json, atlas);
    if (!skeleton || !target)
        return nullptr;
    auto* helper = make<FQSkeletonAnimationHelper>();
    helper->m_skeleton = skeleton;
    helper->addChild(skeleton);
    helper->setVisible(false);
    skeleton->update(kFirstStepSeconds);
    skeleton->setCompleteListener([helper](int, int) { helper->onSkAnimationComplete(); });
    helper->resetTarget(target);
    helper->scheduleUpdate();
    return helper;
}

void FQSkeletonAnimationHelper::resetTarget(Node* target) {
    // The old parent may hold the last reference, so this handle keeps the node alive until it has
    // joined the new one.
    const Handle<Node> self = this;
    m_target = target;
    removeFromParent(false);
    if (Node* parent = target->getParent())
        parent->addChild(this);
}

void FQSkeletonAnimationHelper::update(float) {
    if (m_follows)
        copyPlace(*m_target, *this);
}

void FQSkeletonAnimationHelper::addAnimationToQueue(const std::string& name, float seconds,
                                                    const std::string& soundKey) {
    // 0.5 seconds become 500; less than a millisecond is cut to 0, and the clip plays once.
    m_queue.push_back({name, soundKey, static_cast<int64_t>(seconds * 1000), nullptr});
}

void FQSkeletonAnimationHelper::addActionToQueue(TimedAction* action, const std::string& name,
                                                 const std::string& soundKey) {
    // An action's name serves only for the report to m_onEntryFinished.
    m_queue.push_back({name.empty() ? "FiniteTimeAction" : name, soundKey, 0, action});
}

bool FQSkeletonAnimationHelper::playAnimation(const std::string& name, float seconds, const std::string& soundKey) {
    if (!name.empty()) {
        startQueue();
        addAnimationToQueue(name, seconds, soundKey);
    }
    return playHead();
}

bool FQSkeletonAnimationHelper::playHead() {
    if (m_queue.empty())
        return false;
    m_target->setVisible(false);
    setVisible(true);
    setLocalZOrder(m_target->getLocalZOrder());
    copyPlace(*m_target, *this);
    m_playing = true;
    m_startMilliseconds = UTTime::CurrentTimeMillis();

    Entry& entry = m_queue.front();
    if (!entry.soundKey.empty())
        entry.audioId = Common::sound.play(entry.soundKey);
    if (entry.action)
        runAction(sequence(entry.action.get(), call([this] { sk_actionComplete(); })));
    else
        m_skeleton->playAnimation(entry.name, entry.loopMilliseconds > 0);
    return true;
}

void FQSkeletonAnimationHelper::onSkAnimationComplete() {
    // A clip that loops goes on completing under the action that follows it.
    if (!m_playing || m_queue.empty() || m_queue.front().action)
        return;
    // Checked only when a clip completes, so it is not cut off midway: a clip of 0.8 seconds asked
    // to loop for 2 ends at 2.4.
    if (UTTime::CurrentTimeMillis() - m_startMilliseconds >= m_queue.front().loopMilliseconds)
        finishHead();
}

void FQSkeletonAnimationHelper::sk_actionComplete() {
    copyPlace(*this, *m_target);
    if (!m_queue.empty() && m_queue.front().action)
        finishHead();
}

void FQSkeletonAnimationHelper::finishHead() {
    // A callback may remove this node from its parent; the handle keeps it alive until the end of
    // the method.
    const Handle<Node> self = this;
    const Entry finished = std::move(m_queue.front());
    // Taken out before the callback runs, so that the callback can clear or refill the queue, and
    // playHead then plays what it finds.
    m_queue.pop_front();
    QVUtils::stopEffect(finished.audioId);
    if (const EntryCallback callback = m_onEntryFinished)
        callback(this, finished.name);
    if (playHead())
        return;
    // Before the last callback, which thus finds the target visible and isPlaying false, and can
    // start a new queue.
    giveWayToTarget();
    if (const std::function<void()> callback = m_onQueueFinished)
        callback();
}

void FQSkeletonAnimationHelper::stopAnimation() {
    stopAllActions();
    m_skeleton->stopAllAnimation();
    if (!m_queue.empty() && m_queue.front().loopMilliseconds > 0)
        QVUtils::stopEffect(m_queue.front().audioId);
    m_queue.clear();
    giveWayToTarget();
}

void FQSkeletonAnimationHelper::giveWayToTarget() {
    // A stand-in that has not played has never taken the target's place, and so has none to hand back.
    if (std::exchange(m_playing, false))
        copyPlace(*this, *m_target);
    m_target->setVisible(true);
    setVisible(false);
}

} // namespace vellora
