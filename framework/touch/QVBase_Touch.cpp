/*
 * Follows one finger from press to release and turns it into click, double-click, drag and end
 * events. `touchBegan` decides whether the node takes the finger and records the start,
 * `touchMoved` drags the node and rules out clicks, and `touchEnded` reports the outcome and lets
 * go. All of them share `m_touch`, with `globalMovingTouchId` naming the finger taken last.
 * Handlers may stop the touch from within an event, so the code checks its state again after
 * calling them.
 */
#include "framework/touch/QVBase.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

constexpr float kClickSlop = 15;    // World units on either axis.
constexpr float kTurnDeadZone = 20; // World units that one step must exceed to change the direction.

int s_forcedEndCount = 0;

// Small steps keep the old direction, so a trembling finger does not count as turning: after
// heading right, a step of -12 still heads right, while -25 turns left.
bool isHeadingOn(float step, bool wasHeadingOn) {
    return std::abs(step) > kTurnDeadZone ? step > 0 : wasHeadingOn;
}

} // namespace

void QVBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    m_touchArea = {rect, true};
    m_touchAreaInNodeSpace = inNodeSpace;
}

// The hollow area cuts a hole only in a custom touch area; without one, the content rectangle
// alone decides.
bool QVBase::containsTouchLocation(const Touch& touch) {
    if (!m_touchArea.enabled)
        return getContentRectInNode().contains(m_node.convertToNodeSpace(touch.location));
    const Vec2 point = m_touchAreaInNodeSpace ? m_node.convertToNodeSpace(touch.location) : touch.location;
    return m_touchArea.rect.contains(point) && !(m_hollowArea.enabled && m_hollowArea.rect.contains(point));
}

bool QVBase::qualifies(const Touch& touch) {
    // Another finger being held blocks this node only if `m_oneNodeOnce` is set.
    const bool heldElsewhere = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    return (isMoveAble() || isClickAble()) && m_enabled &&
           (m_invisibleTouchAble || QVUtils::isVisibleInParent(&m_node)) && !(heldElsewhere && m_oneNodeOnce) &&
           !m_touch.inProgress && !m_touch.becameMultiTouch && containsTouchLocation(touch);
}

// Without a parent it repeats the last known point, so offsets in the parent's space do not
// change.
Vec2 QVBase::fingerInParent(const Touch& touch) const {
    const Node* parent = m_node.getParent();
    return parent ? parent->convertToNodeSpace(touch.location) : m_touch.previousInParent;
}

// Also updates the tracked maximum, so it must run after the start point is set and before the
// previous points advance. Finger offsets of (30, -5) and then (10, -8) leave a maximum of (30,
// 8).
QVTouchEvent QVBase::describe(const Touch& touch) {
    const Vec2 inParent = fingerInParent(touch);
    const Vec2 way = touch.location - m_touch.startInWorld;
    m_touch.maxWorldOffset = {std::max(m_touch.maxWorldOffset.x, std::abs(way.x)),
                              std::max(m_touch.maxWorldOffset.y, std::abs(way.y))};
    return {.position = inParent,
            .offsetFromStart = inParent - m_touch.startInParent,
            .worldOffsetFromStart = way,
            .maxWorldOffset = m_touch.maxWorldOffset,
            .worldOffsetFromPrevious = touch.location - m_touch.previousInWorld,
            .worldOffsetFromTurn = touch.location - m_touch.turnInWorld,
            .elapsedMilliseconds = QVUtils::millisecond() - m_touch.startMilliseconds,
            .touch = &touch,
            .owner = this};
}

bool QVBase::touchBegan(const Touch& touch) {
    if (!qualifies(touch))
        return false;

    // All tracking is set before the handler is asked, since the event is built from it and the
    // handler may already end or cancel the touch.
    globalMovingTouchId = m_touch.trackedId = m_touch.firstId = touch.id;
    m_touch.secondId = kNoTouch;
    m_touch.inProgress = m_touch.firstMove = m_touch.isClick = true;
    m_touch.stopped = false;
    m_touch.latest = touch;
    m_touch.nodeStart = m_node.getPosition();
    m_touch.startInWorld = m_touch.previousInWorld = m_touch.turnInWorld = touch.location;
    m_touch.startInParent = m_touch.previousInParent = fingerInParent(touch);
    m_touch.maxWorldOffset = {0, 0};
    m_touch.startMilliseconds = QVUtils::millisecond();
    m_touch.pinchDistance = 0;
    m_touch.pinchAngle.reset();

    QVTouchEvent event = describe(touch);
    const bool accepted = doEventTouchAble(&m_node, &event);
    // A handler can accept the touch and still stop it. The node then lets go, which also drops a
    // scheduled end, but the dispatcher is told that the touch was accepted.
    if (!accepted || m_touch.stopped) {
        letGoOfTouch();
        globalMovingTouchId = kNoTouch;
    } else if (m_touch.inProgress && showsPress()) {
        setEffect(true);
    }
    return accepted;
}

void QVBase::touchMoved(const Touch& touch) {
    m_touch.latest = touch;
    if (m_touch.inProgress && !m_touch.multiTouchActive && !m_touch.stopped) {
        const Vec2 way = touch.location - m_touch.startInWorld;
        // An offset of (14, 14) can still be a click, (9, -15) cannot. Coming back to the start
        // does not restore it here.
        if (m_touch.becameMultiTouch || std::abs(way.x) >= kClickSlop || std::abs(way.y) >= kClickSlop)
            m_touch.isClick = false;
        const bool refused = isMoveAble() && !drag(touch);
        // A node that only clicks loses its pressed look as soon as the click is ruled out; a
        // movable one keeps it until the touch ends.
        if (!refused && !isMoveAble() && !m_touch.isClick && showsPress())
            setEffect(m_selected);
    }
    // Must come last, because the drag step measures from the previous point. It also runs during
    // a pinch, which reads this point as the first finger's place.
    m_touch.previousInParent = fingerInParent(touch);
    m_touch.previousInWorld = touch.location;
}

// One drag step; false means that the handler refused the move, or that the node stopped being
// movable or the touch was stopped meanwhile. With both axes off the node stays put, but the
// moving event is still sent.
bool QVBase::drag(const Touch& touch) {
    QVTouchEvent event = describe(touch);
    trackDirection(touch.location);
    if (getHorizontalMove() || getVerticalMove()) {
        event.position = dragTarget(event);
        if (!doEventWillMoveTo(&m_node, &event) || !isMoveAble() || m_touch.stopped)
            return false;
        m_node.setPosition(event.position);
    }
    doEventMoving(&m_node, &event);
    return true;
}

void QVBase::trackDirection(Vec2 world) {
    const Vec2 step = world - m_touch.previousInWorld;
    const bool right = isHeadingOn(step.x, m_touch.movingRight);
    const bool up = isHeadingOn(step.y, m_touch.movingUp);
    // The turn is placed where the finger was before the step that changed direction. The first
    // step has no earlier direction to compare with.
    if (!m_touch.firstMove && (right != m_touch.movingRight || up != m_touch.movingUp))
        m_touch.turnInWorld = m_touch.previousInWorld;
    m_touch.movingRight = right;
    m_touch.movingUp = up;
    m_touch.firstMove = false;
}

// A relative move adds the finger's latest step to the node's current position; otherwise the
// whole offset is added to where the node started. With a start of x = 50 and an offset of 30 the
// target is 80, or 70 if the limit ends there. A limit of zero size means none. The limit applies
// before the will-move-to handler, whose own changes are not limited again.
Vec2 QVBase::dragTarget(const QVTouchEvent& event) const {
    const Vec2 axes(getHorizontalMove(), getVerticalMove());
    const Vec2 target = m_relativeMove ? m_node.getPosition() + axes * (event.position - m_touch.previousInParent)
                                       : m_touch.nodeStart + axes * event.offsetFromStart;
    const Rect& limit = m_moveAbleRect;
    if (limit.size() == Size())
        return target;
    return {std::min(std::max(target.x, limit.minX()), limit.maxX()),
            std::min(std::max(target.y, limit.minY()), limit.maxY())};
}

void QVBase::touchEnded(const Touch& touch) {
    if (m_touch.stopped || !m_touch.inProgress)
        return;
    if (showsPress())
        setEffect(m_selected);

    QVTouchEvent event = describe(touch);
    // Evaluated afresh each time, because the click handler may change the click state, which then
    // allows a move-ended event.
    const auto endsAsClick = [this] { return isClickAble() && m_touch.isClick; };
    // A click spoiled by a second finger or by a disabled node sends neither click nor move-ended,
    // but the touch-ended event still follows.
    const bool spoiledClick = endsAsClick() && (m_touch.becameMultiTouch || !m_enabled);
    if (!spoiledClick) {
        if (endsAsClick())
            click(event);
        if (isMoveAble() && !endsAsClick())
            doEventMoveEnded(&m_node, &event);
    }
    // Letting go first means that the touch-ended handler finds no touch in progress.
    letGoOfTouch();
    doEventTouchEnded(&m_node, &event);
}

void QVBase::click(QVTouchEvent& event) {
    const int64_t now = QVUtils::millisecond();
    // With a window of 300 ms, clicks at 1000 and 1200 give a click and then a double click. A
    // third at 1400 is a double click again, since each click restarts the window.
    if (m_on.doubleClick && now - m_touch.lastClickMilliseconds <= m_doubleClickMilliseconds)
        doEventDblClick(&m_node, &event);
    else
        doEventClick(&m_node, &event);
    m_touch.lastClickMilliseconds = now;
}

void QVBase::touchCancelled(const Touch& touch) {
    Log::debug(QVUtils::kLogTag, "touchCancelled: touch cancelled");
    QVTouchEvent event = describe(touch);
    doEventTouchCancelled(&m_node, &event);
    touchEnded(touch);
}

// Stops the touch at once but leaves its end to the scheduler, so the end events do not run inside
// the caller. A key that is set marks an end as pending, and further calls add no second one.
void QVBase::endThisTouch(const Touch* touch) {
    m_touch.stopped = true;
    if (!m_forcedEndKey.empty() || !m_touch.inProgress)
        return;
    m_forcedEndKey = QVUtils::stringAddInt("EndTouchId", ++s_forcedEndCount, 1);
    // Copies the touch, because the pointer need not be valid when the scheduler runs this.
    const auto replay = [this, last = touch ? *touch : m_touch.latest](float) {
        const Handle<Node> held = &m_node;
        // Cleared before the end runs, or `letGoOfTouch` would try to unschedule the very call
        // that is running.
        m_forcedEndKey.clear();
        // `touchEnded` ignores a stopped touch, so the mark is lifted just for this call.
        m_touch.stopped = false;
        touchEnded(last);
        m_touch.stopped = true;
    };
    Director::instance().scheduler().scheduleOnce(this, m_forcedEndKey, 0, replay);
}

// Takes back the pressed look and drops the touch without sending any end event.
void QVBase::cancelThisTouch(const Touch*) {
    if (showsPress())
        setEffect(m_selected);
    m_touch.stopped = true;
    resetTracking();
}

void QVBase::letGoOfTouch() {
    // The global id is freed only if it is still this node's finger; another touch may have
    // replaced it.
    if (m_touch.trackedId == globalMovingTouchId)
        globalMovingTouchId = kNoTouch;
    m_touch.inProgress = m_touch.becameMultiTouch = false;
    m_touch.trackedId = kNoTouch;
    // A forced end that is still to come would end the next touch.
    if (!m_forcedEndKey.empty())
        Director::instance().scheduler().unschedule(this, std::exchange(m_forcedEndKey, {}));
}

void QVBase::resetTracking() {
    letGoOfTouch();
    // The qualified call runs this class's own version even if a subclass overrides it, so only
    // the pinch state is cleared.
    QVBase::touchesEnded({});
}

} // namespace vellora
