/*
 * Builds the fades, moves and timed callbacks of a node as engine action sequences and hands them
 * to the node to run. A fade starts at the node and walks down through the children until it meets
 * one that cascades its opacity. Framework children repeat the walk for their own subtree, while a
 * plain engine child is faded alone.
 */
#include "framework/touch/QVBase.h"

#include "engine/actions/Actions.h"

namespace vellora {
namespace {

constexpr uint8_t kOpaque = 255;

/// Where a fade ends. One that is asked for with a negative opacity starts from nothing.
uint8_t prepareFade(Node& node, int opacity, uint8_t savedOpacity) {
    // Read before the node is cleared, or the present opacity would be lost: with kCurrentOpacity,
    // a node at 180 drops to 0 and gets 180 as its target.
    const uint8_t current = node.getOpacity();
    if (opacity < 0)
        node.setOpacity(0);
    if (opacity == QVBase::kCurrentOpacity)
        return current;
    return opacity == QVBase::kSavedOpacity ? savedOpacity : static_cast<uint8_t>(opacity);
}

TimedAction* showIf(bool show) {
    return show ? showSelf() : nullptr;
}

TimedAction* hideIf(bool hide) {
    return hide ? hideSelf() : nullptr;
}

} // namespace

bool QVBase::fadesItself() const {
    return getQVInstanceType() != kLayerInstance || m_node.isCascadeOpacityEnabled();
}

void QVBase::runActionFadeTo(float seconds, int opacity, float wait, bool show, int depth, bool stopAll) {
    const auto fade = [&](Node& node, uint8_t savedOpacity, bool showNode) {
        if (stopAll)
            node.stopAllActions();
        // This runs at the call and not after the wait, so a fade with a negative opacity blanks
        // the node at once.
        const uint8_t target = prepareFade(node, opacity, savedOpacity);
        node.runAction(sequence(delay(wait), showIf(showNode), fadeTo(seconds, target)));
    };
    // A layer that does not cascade is only made visible; its opacity stays, and stopAll does not
    // touch its own actions.
    if (fadesItself())
        fade(m_node, m_saved.opacity, show);
    else if (show && !m_node.isVisible())
        m_node.runAction(sequence(delay(wait), showSelf()));

    // Cascading already carries this node's opacity down, so fading the children as well would
    // apply it twice.
    if (m_node.isCascadeOpacityEnabled())
        return;
    // With depth 1 the children are shown and the grandchildren, reached with depth 0, only fade.
    const bool showChildren = show && depth > 0;
    for (Node* child : m_node.getChildren()) {
        if (QVBase* base = convertToQVBase(child))
            base->runActionFadeTo(seconds, opacity, wait, showChildren, depth - 1, stopAll);
        else
            fade(*child, kOpaque, showChildren);
    }
}

void QVBase::runActionFadeIn(float seconds, float wait, bool show, int depth, bool stopAll) {
    // The target is not negative, so prepareFade will not clear the node; it has to start from 0
    // here.
    setOpacityAndChildren(0);
    runActionFadeTo(seconds, kOpaque, wait, show, depth, stopAll);
}

void QVBase::runActionFadeInCurrentOpacity(float seconds, float wait, bool show, int depth, bool stopAll) {
    runActionFadeTo(seconds, kCurrentOpacity, wait, show, depth, stopAll);
}

void QVBase::runActionFadeInSavedOpacity(float seconds, float wait, bool show, int depth, bool stopAll) {
    runActionFadeTo(seconds, kSavedOpacity, wait, show, depth, stopAll);
}

void QVBase::runActionFadeOut(float seconds, float wait, bool hide, int depth, bool stopAll) {
    const auto fade = [&](Node& node) {
        if (stopAll)
            node.stopAllActions();
        node.runAction(sequence(delay(wait), fadeOut(seconds), hideIf(hide)));
    };
    // A layer that does not fade itself hides once its children are done: with wait 0.5 and
    // seconds 1, after 1.5 seconds.
    if (fadesItself())
        fade(m_node);
    else if (hide)
        m_node.runAction(sequence(delay(wait + seconds), hideSelf()));

    if (m_node.isCascadeOpacityEnabled())
        return;
    for (Node* child : m_node.getChildren()) {
        if (QVBase* base = convertToQVBase(child))
            base->runActionFadeOut(seconds, wait, hide && depth > 0, depth - 1, stopAll);
        else if (child->isVisible())
            fade(*child);
    }
}

void QVBase::runActionMoveTo(float seconds, Vec2 position, float wait) {
    TimedAction* move = moveTo(seconds, position);
    m_node.runAction(wait > 0 ? sequence(delay(wait), move) : move);
}

void QVBase::runActionMoveIn(float seconds, Vec2 offset, float wait) {
    const Vec2 place = m_node.getPosition();
    // The node jumps now but stays hidden until the wait is over. From (100, 50) with offset (0,
    // 20) it appears at (100, 70) and moves back.
    m_node.setPosition(place + offset);
    m_node.setVisible(false);
    m_node.runAction(sequence(delay(wait), showSelf(), moveTo(seconds, place)));
}

void QVBase::runActionMoveOut(float seconds, Vec2 offset, float wait) {
    const Vec2 place = m_node.getPosition();
    // Hiding comes before the jump back, so the return to the old place is not seen.
    m_node.runAction(sequence(delay(wait), moveTo(seconds, place + offset), hideSelf(), placeAt(place)));
}

void QVBase::runActionDelayRemoveSelf(float wait) {
    m_node.runAction(sequence(delay(wait), removeSelf()));
}

void QVBase::runActionDelay(float wait, std::function<void()> callback) {
    m_node.runAction(sequence(delay(wait), call(std::move(callback))));
}

void QVBase::runActionRepeat(float wait, unsigned times, std::function<void()> callback) {
    // The wait is inside the repeated part, so 3 times with a wait of 2 calls at 2, 4 and 6
    // seconds.
    m_node.runAction(repeat(sequence(delay(wait), call(std::move(callback))), static_cast<int>(times)));
}

void QVBase::runActionRepeatForever(float wait, std::function<void()> callback) {
    m_node.runAction(repeatForever(sequence(delay(wait), call(std::move(callback)))));
}

} // namespace vellora
