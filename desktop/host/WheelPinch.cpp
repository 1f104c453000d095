#include "desktop/WheelPinch.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace vellora {
namespace {

constexpr TouchInput::Finger kLeft = -2;
constexpr TouchInput::Finger kRight = -3;
constexpr float kStartSpan = 360;
constexpr float kSmallestSpan = 40;
constexpr float kLargestSpan = 900;
// Half of this takes each finger well beyond the slop of a click, so the wheel never presses what lies under it.
constexpr float kSpanPerNotch = 70;
constexpr float kSpanPerFrame = 14;
constexpr int kFramesBeforeLifting = 20;

TouchInput& touches() {
    return Director::instance().touches();
}

} // namespace

void WheelPinch::turn(float notches, Vec2 pointer) {
    if (notches == 0)
        return;
    if (!m_active) {
        if (!touches().current().empty())
            return;
        const float width = Director::instance().winSize().width;
        m_center = {std::clamp(pointer.x, kStartSpan / 2, width - kStartSpan / 2), pointer.y};
        m_span = m_goal = kStartSpan;
        m_active = true;
        touches().press(kLeft, m_center - Vec2(m_span / 2, 0));
        touches().press(kRight, m_center + Vec2(m_span / 2, 0));
        // The first step is a whole notch at once: whatever happens next, neither finger can end as a click.
        m_span = m_goal += notches > 0 ? kSpanPerNotch : -kSpanPerNotch;
        place();
        touches().deliverMoves();
    }
    m_goal = std::clamp(m_goal + notches * kSpanPerNotch, kSmallestSpan, kLargestSpan);
}

void WheelPinch::update() {
    if (!m_active)
        return;
    m_restingFrames = m_span == m_goal ? m_restingFrames + 1 : 0;
    m_span = std::clamp(m_goal, m_span - kSpanPerFrame, m_span + kSpanPerFrame);
    place();
    if (m_restingFrames > kFramesBeforeLifting)
        finish();
}

void WheelPinch::finish() {
    if (!std::exchange(m_active, false))
        return;
    m_restingFrames = 0;
    touches().lift(kRight);
    touches().lift(kLeft);
}

void WheelPinch::place() {
    touches().move(kLeft, m_center - Vec2(m_span / 2, 0));
    touches().move(kRight, m_center + Vec2(m_span / 2, 0));
}

} // namespace vellora
