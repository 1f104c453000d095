/*
 * Turns and scales the node with two fingers. The first finger belongs to the one-by-one handlers,
 * which must have begun a touch and keep `previousInWorld` up to date; the handlers here add a
 * second finger and measure the line between the two. Each step compares its distance and angle
 * with those stored by the step before, so the first step only stores them.
 */
#include "framework/touch/QVBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

constexpr float kFullTurn = 360;
constexpr double kZoomPerWindowWidth = 2;

} // namespace

void QVBase::touchesBegan(const Touches& touches) {
    if (!m_touch.inProgress || !(isZoomAble() || isRotateAble()) || m_touch.secondId != kNoTouch)
        return;
    // The batch may contain the first finger too, so the second is the first entry with another
    // id.
    const auto second = std::ranges::find_if(touches, [this](const Touch& t) { return t.id != m_touch.firstId; });
    if (second == touches.end())
        return;
    m_touch.secondId = second->id;
    m_touch.multiTouchActive = m_touch.becameMultiTouch = true;
    m_touch.isClick = false;
    if (m_anchorAtMidpoint)
        anchorAt((m_touch.previousInWorld + second->location) * 0.5f);
}

// Moves the anchor to a world point without moving the picture. The anchor is a fraction of the
// content size, hence the refusal of a zero side, and it must be computed before the position
// changes, because the conversion depends on it.
void QVBase::anchorAt(Vec2 world) {
    const Size size = m_node.getContentSize();
    if (m_node.isAnchorIgnoredForPosition() || size.width == 0 || size.height == 0)
        return;
    const Vec2 anchor = m_node.convertToNodeSpace(world) / size.toVec2();
    setPositionWorld(world);
    m_node.setAnchorPoint(anchor);
}

void QVBase::touchesMoved(const Touches& touches) {
    if (!m_touch.inProgress || !m_touch.multiTouchActive || m_touch.stopped)
        return;
    const auto second = std::ranges::find(touches, m_touch.secondId, &Touch::id);
    if (second == touches.end())
        return;
    const Vec2 span = second->location - m_touch.previousInWorld;
    const double distance = std::hypot(double{span.x}, double{span.y});
    const double previous = std::exchange(m_touch.pinchDistance, distance);
    if (previous == 0)
        return;
    if (isZoomAble()) {
        const float width = Director::instance().winSize().width;
        // In a window 1000 wide, fingers going from 200 to 250 apart give 1 + 2 * 50 / 1000 = 1.1.
        zoomBy(static_cast<float>(1 + kZoomPerWindowWidth * (distance - previous) / width));
    }
    // Fingers on one spot point nowhere.
    if (isRotateAble() && distance > 0)
        turnTo(std::fmod(toDegrees(std::atan2(span.y, span.x)) + kFullTurn, kFullTurn));
}

void QVBase::zoomBy(float factor) {
    const auto zoomed = [&](float scale) {
        const float size = std::min(std::max(std::abs(scale * factor), getZoomMinScale()), getZoomMaxScale());
        // The limits apply to the size alone and the sign is put back, so a mirrored node stays
        // mirrored: -1 times 1.1 gives -1.1.
        return std::copysign(size, scale);
    };
    m_node.setScale(zoomed(m_node.getScaleX()), zoomed(m_node.getScaleY()));
}

void QVBase::turnTo(double angle) {
    // The fingers' angle runs anticlockwise, the node's clockwise.
    if (const std::optional<double> previous = std::exchange(m_touch.pinchAngle, angle)) {
        // Angles wrap at 360, so a small turn can look large: from 350 to 10 with the node at 30,
        // this gives 30 + 340 = 370, which the next lines bring to 10, the intended turn by 20.
        float rotation = m_node.getRotation() - static_cast<float>(angle - *previous);
        if (rotation > kFullTurn)
            rotation -= kFullTurn;
        else if (rotation < 0)
            rotation += kFullTurn;
        m_node.setRotation(rotation);
    }
}

// Whichever finger lifts, the pinch is over. `secondId` stays set, so no new pinch can start until
// `touchBegan` clears it.
void QVBase::touchesEnded(const Touches&) {
    m_touch.multiTouchActive = false;
    m_touch.pinchDistance = 0;
    m_touch.pinchAngle.reset();
}

void QVBase::touchesCancelled(const Touches& touches) {
    Log::debug(QVUtils::kLogTag, "touchesCancelled: touches cancelled");
    touchesEnded(touches);
}

} // namespace vellora
