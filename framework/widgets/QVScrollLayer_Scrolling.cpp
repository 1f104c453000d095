/*
 * Turns touches into scrolling along one axis and keeps the list between getMinPosition and
 * getMaxPosition. A touch stops the running scroll, moves beyond an end are damped, and the
 * release reaches updateScrollPosition, which turns a page, flings or springs back. Other methods
 * call it with a zero offset just to settle the list after a change. Animated scrolls share one
 * action tag, so a new one replaces the old, and they end in doEventScrollStoped.
 */
#include "framework/widgets/QVScrollLayer.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

constexpr float kPageTurnDistance = 100;
/// So far beyond an end, the list follows the finger at half speed.
constexpr float kRubberBandLength = 50;
constexpr float kSpringBackSeconds = 0.2f;

constexpr float kShortestFling = 30;
constexpr int64_t kSlowestFlingMilliseconds = 299;
/// A fling travels as far again as the drag for each time that the drag fits into this.
constexpr int64_t kFlingMilliseconds = 200;
constexpr float kFlingSeconds = 0.3f;
constexpr float kOvershoot = 50;
constexpr float kOvershootSeconds = 0.1f;

constexpr float kResumeSeconds = 0.1f;
constexpr float kCrossAxisReach = 10000;

bool isFling(float offset, int64_t milliseconds) {
    // The lower limit of one millisecond also keeps updateScrollPosition from dividing by zero.
    return milliseconds >= 1 && milliseconds <= kSlowestFlingMilliseconds && std::abs(offset) > kShortestFling;
}

} // namespace

float QVScrollLayer::getMinPosition() const {
    if (!isHScrollbox())
        return m_firstPagePosition.y - m_firstSpace;
    // A horizontal list advances towards smaller x, so its end is the minimum; a vertical one ends
    // at its maximum. From 0 and without spaces, content of 1000 in a window of 400 can go to
    // -600, while shorter content than the window stays put.
    return m_firstPagePosition.x - std::max(m_contentLength - m_scrollRect.width, 0.0f) - m_lastSpace;
}

float QVScrollLayer::getMaxPosition() const {
    if (isHScrollbox())
        return m_firstPagePosition.x + m_firstSpace;
    return m_firstPagePosition.y + std::max(m_contentLength - m_scrollRect.height, 0.0f) + m_lastSpace;
}

Vec2 QVScrollLayer::getLastPagePosition() const {
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

void QVScrollLayer::setScrollFirstLastSpace(float firstSpace, float lastSpace) {
    m_firstSpace = firstSpace;
    m_lastSpace = lastSpace;
    updateScrollPosition(0, 0);
}

void QVScrollLayer::setLimitScroll(bool limit, float overMax, float overMin) {
    m_limitScroll = limit;
    // The limits are worked out at this call, so a later change of content or spaces needs another
    // one. The cross axis gets a wide fixed range instead.
    const Vec2 low = withAlong(Vec2(-kCrossAxisReach), getMinPosition() - overMin);
    const Vec2 high = withAlong(Vec2(kCrossAxisReach), getMaxPosition() + overMax);
    setMoveAbleRect(limit ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect());
}

void QVScrollLayer::setScrollRect(const Rect& rect) {
    m_scrollRect = m_touchRect = rect;
    const bool clips = isClipAreaEnabled();
    setClipArea(m_scrollRect, true);
    setClipEnabled(clips);
    setCustomizeTouchRect(m_touchRect, true);
    updateScrollPosition(0, 0);
}

void QVScrollLayer::resetScrollRectWithBoundingBox() {
    // Must come first: setScrollRect settles the list against bounds that start from this
    // position.
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

void QVScrollLayer::pauseScroll() {
    m_scrollPaused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void QVScrollLayer::resumeScroll() {
    scheduleOnce("resumeScroll", kResumeSeconds, [this](float) {
        m_scrollPaused = false;
        setHorizontalMove(isHScrollbox());
        setVerticalMove(!isHScrollbox());
        setEnabled(true, false);
    });
}

bool QVScrollLayer::containsTouchLocation(const Touch& touch) {
    if (!hasCustomizeTouchRect())
        return QVLayer::containsTouchLocation(touch);
    // The list itself moves, so its window is fixed in the parent.
    const Vec2 point = isCustomizeTouchRectInNodeSpace() ? toParentSpace(touch.location) : touch.location;
    return getCustomizeTouchRect().contains(point);
}

bool QVScrollLayer::doEventTouchAble(Node* node, QVTouchEvent* event) {
    // Stopping the action also drops its final call, so an interrupted scroll reports no stop.
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = toParentSpace(event->touch->location);
    return QVLayer::doEventTouchAble(node, event);
}

bool QVScrollLayer::doEventWillMoveTo(Node* node, QVTouchEvent* event) {
    if (!m_limitScroll) {
        const Vec2 finger = toParentSpace(event->touch->location);
        const float step = along(finger - m_lastTouchPoint);
        // Kept up to date within the bounds too, or the first step beyond an end would count the
        // whole drag.
        m_lastTouchPoint = finger;
        const float position = along(getPosition());
        const float stretch = std::max(getMinPosition() - position, position - getMaxPosition());
        if (stretch > 0) {
            // The further out, the less it gives: at 150 beyond the end, 50 / 200 lets the list
            // follow at a quarter of the finger's speed.
            const float give = kRubberBandLength / (stretch + kRubberBandLength);
            event->position = withAlong(event->position, position + step * give);
        }
    }
    return QVLayer::doEventWillMoveTo(node, event);
}

void QVScrollLayer::doEventMoveEnded(Node* node, QVTouchEvent* event) {
    QVLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_scrollPaused)
        updateScrollPosition(along(event->worldOffsetFromStart), event->elapsedMilliseconds);
}

void QVScrollLayer::doEventScrollStoped(Node*) {
    if (const ListCallback callback = m_onScrollStopped)
        callback(this);
}

void QVScrollLayer::updateScrollPosition(float offset, int64_t elapsedMilliseconds) {
    if (!m_pageScrollAni)
        return;
    if (pageMode) {
        // A drag of up to 100 returns to the current page, and so does the zero offset of a
        // settling call.
        if (std::abs(offset) <= kPageTurnDistance)
            showCurrPage(true);
        else if (along(forwards(offset)) < 0)
            showNextPage();
        else
            showPrevPage();
        return;
    }

    // The stop callback may release the list, which lazyLoadPage still needs below.
    const Handle<Node> self = this;
    const bool flung = isFling(offset, elapsedMilliseconds);
    // The division is between integers: a drag of 90 in 80 ms travels 2 times as far again, 180,
    // and one that took more than 200 ms travels 0.
    const float travel = flung ? offset * static_cast<float>(kFlingMilliseconds / elapsedMilliseconds) : 0;
    const float target = along(getPosition()) + travel;
    const float rest = target < getMinPosition() ? getMinPosition() : std::min(target, getMaxPosition());
    if (flung)
        runScrollAction(flingTo(target, rest));
    else if (rest != target)
        runScrollAction(sineOut(scrollTo(kSpringBackSeconds, rest)));
    else
        doEventScrollStoped(this);
    // Loads for the place where the list will come to rest, before the animation gets there.
    if (m_lazyLoad)
        lazyLoadPage(getPageFromPosition(rest), true);
}

void QVScrollLayer::glideTo(float position, float seconds) {
    runScrollAction(sineOut(scrollTo(seconds, position)));
}

TimedAction* QVScrollLayer::scrollTo(float seconds, float position) const {
    return moveTo(seconds, withAlong(getPosition(), position));
}

TimedAction* QVScrollLayer::flingTo(float target, float restingPosition) const {
    TimedAction* settle = sineOut(scrollTo(kFlingSeconds, restingPosition));
    if (target == restingPosition || m_limitScroll)
        return settle;
    // With a minimum of -600, a target of -800 first runs to -650 and then settles at -600.
    const float beyond = restingPosition + std::copysign(kOvershoot, target - restingPosition);
    return sequence(sineIn(scrollTo(kOvershootSeconds, beyond)), settle);
}

void QVScrollLayer::runScrollAction(TimedAction* action) {
    stopActionByTag(kScrollActionTag);
    runAction(tagged(kScrollActionTag, sequence(action, call([this] { doEventScrollStoped(this); }))));
}

} // namespace vellora
