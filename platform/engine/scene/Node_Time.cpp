/*
 * Ties a node to what advances it over time: actions, and callbacks kept by the director's
 * scheduler. The run of an action is one shared record, listed in m_actions and handed to the
 * action runner; stopping it clears the record's node. Callbacks pass through heldDuring, which
 * also sets m_usesScheduler, so that pausing and clearing can skip the scheduler for a node that
 * has not used it.
 */
#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vellora {
namespace {

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

} // namespace

Action* Node::runAction(Action* action) {
    if (!Log::check(action))
        return nullptr;
    // The new record exists before the previous target, perhaps this same node, gives up its own.
    const auto run = std::make_shared<RunningAction>(RunningAction{action, this});
    if (Node* previous = action->getTarget())
        previous->stopAction(action);
    m_actions.push_back(run);
    Director::instance().actions().add(run);
    // Started last, so that a stop from within start() already finds the run in m_actions.
    action->start(*this);
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find_if(m_actions, [&](const auto& run) { return run->action == action; });
    if (found == m_actions.end())
        return;
    // Copied first, because erasing destroys the list's own pointer. stop() comes last, when a
    // nested call no longer finds the run.
    const auto run = *found;
    m_actions.erase(found);
    run->node = nullptr;
    action->stop();
}

void Node::stopActionByTag(int tag) {
    // An unknown tag gives null, which matches no run because runAction refuses null.
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions() {
    // The list is emptied first, so stop() may start or stop actions without disturbing the loop.
    for (const auto& run : std::exchange(m_actions, {})) {
        run->node = nullptr;
        run->action->stop();
    }
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find_if(m_actions, [&](const auto& run) { return run->action->getTag() == tag; });
    return found == m_actions.end() ? nullptr : (*found)->action.get();
}

void Node::update(float) {}

// A callback may remove the node; it must outlive that call.
std::function<void(float)> Node::heldDuring(std::function<void(float)> callback) {
    m_usesScheduler = true;
    // Between calls only a plain pointer is stored, so a waiting callback does not itself keep the
    // node alive.
    return [this, callback = std::move(callback)](float seconds) {
        const Handle<Node> held = this;
        callback(seconds);
    };
}

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate(this, priority, m_paused, heldDuring([this](float seconds) { update(seconds); }));
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    schedule(key, interval, Scheduler::kForever, 0, std::move(callback));
}

void Node::schedule(const std::string& key, float interval, int repeats, float firstDelay,
                    std::function<void(float)> callback) {
    scheduler().schedule(this, key, {interval, repeats, firstDelay, m_paused}, heldDuring(std::move(callback)));
}

void Node::scheduleOnce(const std::string& key, float seconds, std::function<void(float)> callback) {
    // A delay of 2 seconds becomes interval 0, repeats 0, firstDelay 2.
    schedule(key, 0, 0, seconds, std::move(callback));
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (std::exchange(m_usesScheduler, false))
        scheduler().unscheduleAll(this);
}

void Node::pause() {
    // Recorded even when nothing is scheduled, since callbacks added later start with this state.
    m_paused = true;
    if (m_usesScheduler)
        scheduler().setPaused(this, true);
}

void Node::resume() {
    m_paused = false;
    if (m_usesScheduler)
        scheduler().setPaused(this, false);
}

} // namespace vellora
