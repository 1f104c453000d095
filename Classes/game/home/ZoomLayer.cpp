/*
 * Moves and scales the layer under one or two fingers, refusing each step that would bring its
 * edge into view. A drag is applied step by step in doEventWillMoveTo; its end becomes a spring
 * back if the last step was refused, and otherwise perhaps a fling, both through glideTo. A second
 * finger sets multiTouchActive, which shuts the drag handlers out until touchesEnded. Pinching
 * moves the anchor point, while the drag bounds hold only for the middle one, so a pinch must end
 * by putting the anchor back.
 */
#include "game/home/ZoomLayer.h"

#include "common/Common.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

constexpr float kEdgeMargin = 50;
constexpr float kSpringMargin = 120;
constexpr float kShortestFlick = 30;
constexpr int64_t kLongestFlickMilliseconds = 299;
constexpr int64_t kFlickMilliseconds = 200; // A flick as long as this carries the map as far again.
constexpr float kGlideSeconds = 0.5f;
constexpr int kGlideActionTag = 1;
constexpr double kZoomPerWindowWidth = 2;

// Leaves a value within the bounds as it is. With bounds 200 to 800 and a margin of 50, 850
// becomes 750 and 100 becomes 250. If the bounds lie closer together than the margin, the result
// can miss the other bound, so callers check it again.
float insideOf(float value, float least, float most, float margin) {
    if (value > most)
        return most - margin;
    return value < least ? least + margin : value;
}

Vec2 cornerNearest(Vec2 point, Vec2 middle) {
    if (point.x > middle.x && point.y > middle.y)
        return {1, 1};
    if (point.x < middle.x && point.y != middle.y)
        return {0, point.y > middle.y ? 1 : 0};
    return {1, 0};
}

} // namespace

bool ZoomLayer::initFromJsonFile(const std::string& file) {
    if (!QVLayerJson1x::initFromJsonFile(file))
        return false;
    m_winSize = Director::instance().winSize();
    m_visibleOrigin = Director::instance().visibleOrigin();

    setMoveAble(true);
    setRelativeMove(true);
    setZoomAble(true, false);
    setTouchSwallowsTouches(false);
    noClickMoveEffect();

    centreAt(this, m_winSize.center());
    return true;
}

bool ZoomLayer::checkLayerInView(Vec2 position, float scale) const {
    const Size size = getContentSize() * scale;
    // The position is that of the anchor point, wherever a pinch has put it. A layer 1600 wide,
    // held by its middle at x = 850, begins at 50 and would uncover x = 0.
    const Rect area(position - getAnchorPoint() * size.toVec2(), size);
    return area.contains(m_visibleOrigin) && area.contains(m_winSize.toVec2() - m_visibleOrigin);
}

// Dragging

bool ZoomLayer::doEventTouchAble(Node*, QVTouchEvent*) {
    m_outOfView = false;
    return !m_touch.multiTouchActive;
}

bool ZoomLayer::doEventWillMoveTo(Node*, QVTouchEvent* event) {
    if (m_touch.multiTouchActive)
        return false;
    m_outOfView = !checkLayerInView(event->position, getScale());
    if (!m_outOfView) {
        // Moves add up, so a glide that went on under the finger could carry the layer out of bounds.
        stopActionByTag(kGlideActionTag);
        setPosition(event->position);
    }
    return false;
}

void ZoomLayer::doEventTouchEnded(Node*, QVTouchEvent* event) {
    if (m_touch.multiTouchActive || isClick())
        return;
    if (m_outOfView)
        springBack(event->worldOffsetFromStart);
    else
        fling(event->worldOffsetFromStart, event->elapsedMilliseconds);
}

Vec2 ZoomLayer::broughtInside(Vec2 position, float margin) const {
    return {insideOf(position.x, getMinXFromScale(), getMaxXFromScale(), margin),
            insideOf(position.y, getMinYFromScale(), getMaxYFromScale(), margin)};
}

void ZoomLayer::springBack(Vec2 drag) {
    const Vec2 wanted = getPosition() + drag;
    if (checkLayerInView(broughtInside(wanted, kEdgeMargin), getScale()))
        glideTo(broughtInside(wanted, kSpringMargin * TO_SCALE_HEIGHT));
}

void ZoomLayer::fling(Vec2 drag, int64_t milliseconds) {
    const bool quick = milliseconds > 0 && milliseconds <= kLongestFlickMilliseconds;
    if (!quick || std::max(std::abs(drag.x), std::abs(drag.y)) <= kShortestFlick)
        return;
    // Whole division: 60 ms adds 3 times the drag, 150 ms adds it once, and above 200 ms the
    // factor is 0, so the layer stays. The test above also keeps zero out of the divisor.
    const int64_t wholeTimes = kFlickMilliseconds / milliseconds;
    glideTo(broughtInside(getPosition() + drag * static_cast<float>(wholeTimes), kEdgeMargin));
}

void ZoomLayer::glideTo(Vec2 position) {
    // Testing the end is enough: at one scale the allowed positions form a rectangle, so a
    // straight path between two of them stays inside.
    if (!checkLayerInView(position, getScale()))
        return;
    stopAllActions();
    runAction(tagged(kGlideActionTag, sineOut(moveTo(kGlideSeconds, position))));
}

// Pinching

const Touch* ZoomLayer::secondFinger(const Touches& touches) const {
    const auto found = std::ranges::find_if(touches, [this](const Touch& t) { return t.id != m_touch.firstId; });
    return m_touch.inProgress && found != touches.end() ? &*found : nullptr;
}

void ZoomLayer::touchesBegan(const Touches& touches) {
    if (!(isZoomAble() || isRotateAble()) || !secondFinger(touches))
        return;
    m_touch.isClick = false;
    m_touch.multiTouchActive = m_touch.becameMultiTouch = true;
}

void ZoomLayer::touchesMoved(const Touches& touches) {
    const Touch* second = secondFinger(touches);
    if (!second || !m_touch.multiTouchActive || m_touch.stopped)
        return;
    const Vec2 first = m_touch.previousInWorld;
    const float distance = distanceBetween(first, second->location);
    // The first step of a pinch has no earlier distance to compare with, so it only records one.
    if (m_pinchDistance != 0 && isZoomAble())
        zoomAbout((first + second->location) * 0.5f, distance);
    m_pinchDistance = distance;
}

void ZoomLayer::touchesEnded(const Touches&) {
    QVUtils::setNodeAnchorPoint(this, kAnchorMiddle);
    m_touch.multiTouchActive = false;
    // Otherwise the next pinch would measure its first step against this one's distance and jump.
    m_pinchDistance = 0;
}

void ZoomLayer::zoomAbout(Vec2 pivot, float distance) {
    stopAllActions();
    // Both sizes are unscaled, so the quotient is a fraction: (400, 300) in a layer of 1600 by
    // 1200 gives (0.25, 0.25).
    QVUtils::setNodeAnchorPoint(this, convertToNodeSpace(pivot) / getContentSize().toVec2());
    if (scaleNodeFromZoom(distance))
        return;
    // An edge has come into view; with a corner held still the layer may shrink further.
    QVUtils::setNodeAnchorPoint(this, cornerNearest(pivot, m_winSize.center()));
    scaleNodeFromZoom(distance);
}

bool ZoomLayer::scaleNodeFromZoom(float distance) {
    // In a window 1000 wide, fingers going from 300 to 350 apart give 1 + 2 * 50 / 1000 = 1.1.
    const auto factor = static_cast<float>(1 + kZoomPerWindowWidth * (distance - m_pinchDistance) / m_winSize.width);
    const float scale = std::min(std::max(factor * getScale(), getZoomMinScale()), getZoomMaxScale());
    if (!checkLayerInView(getPosition(), scale))
        return false;
    stopAllActions();
    setScale(scale);
    return true;
}

} // namespace vellora
