/*
 * Keeps the tree of nodes and carries stage events down it. A child added to a running node enters
 * at once; otherwise it enters when its parent does. Hooks may change the tree, so walks go over a
 * copy of the child list, and adding and removing check the child's state again after calling out.
 * Siblings are ordered by local z and then by arrival, but only when sortChildren is called.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vellora {
namespace {

uint64_t s_arrivals = 0;

} // namespace

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(m_children, [&](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [&](const Node* child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_localZ : 0);
}

void Node::addChild(Node* child, int localZ) {
    // Null is passed on to the last overload, which refuses it.
    addChild(child, localZ, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!Log::check(child && !child->m_parent && child != this))
        return;
    // onEnter may remove the child again; the handle keeps it alive for the checks that follow.
    const Handle<Node> held = child;
    m_children.push_back(held);
    m_childrenSorted = false;
    child->m_parent = this;
    child->m_localZ = localZ;
    child->m_tag = tag;
    child->m_arrival = ++s_arrivals;
    child->inheritLook();
    if (!m_running)
        return;
    // While the scene is still arriving, the child hears of the transition's end with everyone else.
    const bool arrived = m_transitionFinished;
    child->onEnter();
    if (arrived && child->m_running && !child->m_transitionFinished)
        child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_parent != this)
        return;
    const Handle<Node> self = this;
    const Handle<Node> held = child;
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanUp)
        child->cleanup();
    // A hook may already have removed the child, or even given it to another parent, whose link
    // must stay.
    if (child->m_parent != this)
        return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
    child->inheritLook();
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(getChildByTag(tag), cleanUp);
}

void Node::removeChildByName(std::string_view name, bool cleanUp) {
    removeChild(getChildByName(name), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent)
        m_parent->removeChild(this, cleanUp);
}

void Node::setLocalZOrder(int z) {
    if (z == m_localZ)
        return;
    m_localZ = z;
    // A changed node counts as newly arrived. With A and B at z 0 and arrivals 1 and 2, moving A
    // to z 1 and back gives it arrival 4, so it now sorts after B.
    m_arrival = ++s_arrivals;
    if (m_parent)
        m_parent->m_childrenSorted = false;
}

void Node::sortChildren() {
    if (std::exchange(m_childrenSorted, true))
        return;
    // Arrivals are unique, so the order is definite without a stable sort: (-1, 9), (0, 5), (0,
    // 7).
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return std::pair(a->m_localZ, a->m_arrival) < std::pair(b->m_localZ, b->m_arrival);
    });
}

// The work may add and remove children.
void Node::forEachChild(const std::function<void(Node&)>& work) {
    // The copied handles keep the children alive through the loop; one that has left this node
    // meanwhile is skipped.
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this)
            work(*child);
    }
}

void Node::onEnter() {
    m_running = true;
    m_transitionFinished = false;
    resume();
    forEachChild([this](Node& child) {
        // A child's hook may take this node off the stage, which ends the entering. A child
        // removed and added again meanwhile has already entered through addChild.
        if (m_running && !child.m_running)
            child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk, so that a child added during it is told by addChild.
    m_transitionFinished = true;
    forEachChild([](Node& child) {
        if (child.m_running && !child.m_transitionFinished)
            child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    m_running = false;
    m_transitionFinished = false;
    // Callbacks are paused, not dropped: a child removed without cleanup resumes them when it
    // enters again.
    pause();
    forEachChild([](Node& child) {
        if (child.m_running)
            child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node& child) { child.cleanup(); });
}

} // namespace vellora
