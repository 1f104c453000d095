/*
 * Gives the keys of a timeline their effect on a node. Entering a value key sets its value at
 * once, and apply blends it towards the next key where the type allows that. Both find the node
 * through the track, so a key outside a track does nothing. Event keys change no node but report
 * to the action that owns their track.
 */
#include "engine/actions/timeline/Frame.h"

#include "engine/actions/timeline/ActionTimeline.h"
#include "engine/actions/timeline/TweenType.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return from + (to - from) * progress;
}

uint8_t between(uint8_t from, uint8_t to, float progress) {
    // An overshooting easing can leave the byte's range: from 200 to 250 at progress 1.5 gives
    // 275, which is held at 255.
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
}

Color between(Color from, Color to, float progress) {
    return {between(from.r, to.r, progress), between(from.g, to.g, progress), between(from.b, to.b, progress)};
}

void showTexture(Node& node, const std::string& name) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || name.empty())
        return;
    // Sprite frames come first, so a name found in the cache is not looked up as a file.
    if (SpriteFrame* frame = SpriteFrameCache::instance().find(name))
        sprite->setSpriteFrame(frame);
    else
        sprite->setTexture(name);
}

template <Keyed kProperty, class T>
void show(Node& node, const T& value) {
    // Branches for other properties are dropped at compile time, so `value` need only suit the
    // setter of its own property.
    if constexpr (kProperty == Keyed::Visible) {
        node.setVisible(value);
    } else if constexpr (kProperty == Keyed::Position) {
        node.setPosition(value);
    } else if constexpr (kProperty == Keyed::Scale) {
        node.setScale(value.x, value.y);
    } else if constexpr (kProperty == Keyed::RotationSkew) {
        node.setRotationX(value.x);
        node.setRotationY(value.y);
    } else if constexpr (kProperty == Keyed::AnchorPoint) {
        node.setAnchorPoint(value);
    } else if constexpr (kProperty == Keyed::Color) {
        node.setColor(value);
    } else if constexpr (kProperty == Keyed::Alpha) {
        node.setOpacity(value);
    } else if constexpr (kProperty == Keyed::ZOrder) {
        node.setLocalZOrder(value);
    } else {
        showTexture(node, value);
    }
}

} // namespace

float KeyTiming::ease(float progress) const {
    constexpr size_t kCubicNumbers = 8;
    // A custom key with fewer than eight numbers takes the curve that TweenType yields for its
    // number.
    if (tweenType != TweenType::kCustom || easingPoints.size() < kCubicNumbers) {
        const TweenType type = TweenType::fromNumber(tweenType);
        return easeProgress(type.curve, type.ease, progress);
    }
    const float t = progress;
    const float u = 1 - progress;
    // Only the y values, at the odd places, are used; progress itself serves as the curve's
    // parameter. With y of 0, 0, 1 and 1, progress 0.25 gives 0.140625 + 0.015625, about 0.156.
    return u * u * u * easingPoints[1] + 3 * u * u * t * easingPoints[3] + 3 * u * t * t * easingPoints[5] +
           t * t * t * easingPoints[7];
}

void Frame::apply(const Frame&, float) {}

Node* Frame::getNode() const {
    return m_timeline ? m_timeline->getNode() : nullptr;
}

template <Keyed kProperty, class T>
Frame* ValueFrame<kProperty, T>::clone() const {
    ValueFrame* copy = cloneAs<ValueFrame>();
    copy->value = value;
    return copy;
}

template <Keyed kProperty, class T>
void ValueFrame<kProperty, T>::onEnter(Frame*, int) {
    if (Node* node = getNode())
        show<kProperty>(*node, value);
}

template <Keyed kProperty, class T>
void ValueFrame<kProperty, T>::apply([[maybe_unused]] const Frame& next, [[maybe_unused]] float progress) {
    // For other types this body is empty, so the value from onEnter holds until the next key is
    // entered.
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Color> || std::is_same_v<T, uint8_t>) {
        const auto* goal = dynamic_cast<const ValueFrame*>(&next);
        if (Node* node = getNode(); node && goal)
            show<kProperty>(*node, between(value, goal->value, progress));
    }
}

// The member templates are defined in this source file, so each combination used elsewhere must be
// instantiated here; a new property without its line would fail to link.
template class ValueFrame<Keyed::Visible, bool>;
template class ValueFrame<Keyed::Position, Vec2>;
template class ValueFrame<Keyed::Scale, Vec2>;
template class ValueFrame<Keyed::RotationSkew, Vec2>;
template class ValueFrame<Keyed::AnchorPoint, Vec2>;
template class ValueFrame<Keyed::Color, Color>;
template class ValueFrame<Keyed::Alpha, uint8_t>;
template class ValueFrame<Keyed::ZOrder, int>;
template class ValueFrame<Keyed::Texture, std::string>;

Frame* EventFrame::clone() const {
    EventFrame* copy = cloneAs<EventFrame>();
    copy->event = event;
    return copy;
}

void EventFrame::onEnter(Frame*, int currentFrameIndex) {
    ActionTimeline* action = getTimeline() ? getTimeline()->getActionTimeline() : nullptr;
    // A jump to frame 15 enters a key at frame 10 as the one in force, but its event is not
    // announced; it is only when the index is exactly 10.
    if (action && currentFrameIndex == frameIndex)
        action->announce(*this);
}

} // namespace vellora
