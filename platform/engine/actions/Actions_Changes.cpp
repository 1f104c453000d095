/*
 * Builds the actions that change a node over time or in a single moment. Move, Change and Blink
 * read the node's state in onStart, so an action can run again from wherever the node then is;
 * update then turns a progress into a value for the target. Progress may leave the span from 0 to
 * 1 when an easing around the action overshoots. Move adds to what others do to the position,
 * while Change overwrites its property at each update.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

// Exactly `to` at 1, and exactly `from` throughout when the two are equal.
template <class T>
T blend(T from, T to, float progress) {
    // Adding the full difference can miss `to` by rounding: from 1e8 to 1 the float sum gives 0,
    // so progress 1 returns `to` itself.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Follows a path from where the node starts, shifted by whatever else has moved the node meanwhile.
class Move : public TimedAction {
public:
    using Path = std::function<Vec2(Vec2 start, float progress)>;

    Move(float seconds, Path path) : TimedAction(seconds), m_path(std::move(path)) {}

    void update(float progress) override {
        // Whatever moved the node since the last update is the gap between its position and
        // m_lastSet. If this action set (10, 0) and the node is now at (10, 5), the shift grows by
        // (0, 5) and the path point (12, 0) is set as (12, 5). Two moves can thus run on one node
        // at once.
        m_shift += getTarget()->getPosition() - m_lastSet;
        m_lastSet = m_path(m_start, progress) + m_shift;
        getTarget()->setPosition(m_lastSet);
    }

private:
    void onStart() override {
        // m_lastSet has to match the node here, or the first update would take the gap for a
        // shift.
        m_start = m_lastSet = getTarget()->getPosition();
        m_shift = {0, 0};
    }

    Path m_path;
    Vec2 m_start;
    Vec2 m_lastSet;
    Vec2 m_shift;
};

/// A pair of numbers of a node.
struct Property {
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

constexpr Property kScale{[](const Node& node) { return Vec2(node.getScaleX(), node.getScaleY()); },
                          [](Node& node, Vec2 value) { node.setScale(value.x, value.y); }};
constexpr Property kRotation{[](const Node& node) { return Vec2(node.getRotationX(), node.getRotationY()); },
                             [](Node& node, Vec2 value) {
                                 node.setRotationX(value.x);
                                 node.setRotationY(value.y);
                             }};
constexpr Property kSkew{[](const Node& node) { return node.getSkew(); },
                         [](Node& node, Vec2 value) { node.setSkew(value); }};
// Only x carries the opacity. The clamp comes before the cast because an overshooting easing can
// leave 0 to 255, and converting such a float to uint8_t is undefined.
constexpr Property kOpacity{
    [](const Node& node) { return Vec2(node.getOpacity(), 0); },
    [](Node& node, Vec2 value) { node.setOpacity(static_cast<uint8_t>(std::clamp(value.x, 0.0f, 255.0f))); }};

class Change : public TimedAction {
public:
    struct Span {
        Vec2 from;
        Vec2 to;
    };
    using Plan = std::function<Span(Vec2 start)>;

    Change(float seconds, Property property, Plan plan)
        : TimedAction(seconds), m_property(property), m_plan(std::move(plan)) {}

    void update(float progress) override { m_property.set(*getTarget(), blend(m_span.from, m_span.to, progress)); }

private:
    void onStart() override { m_span = m_plan(m_property.get(*getTarget())); }

    Property m_property;
    Plan m_plan;
    Span m_span;
};

TimedAction* changeTo(float seconds, Property property, Vec2 end) {
    return autoNew<Change>(seconds, property, [end](Vec2 start) { return Change::Span{start, end}; });
}

// The end is worked out at each start, so a second run adds `amount` again.
TimedAction* changeBy(float seconds, Property property, Vec2 amount) {
    return autoNew<Change>(seconds, property, [amount](Vec2 start) { return Change::Span{start, start + amount}; });
}

// The angle that looks like `angle` and lies within half a turn of `goal`.
float nearestTo(float goal, float angle) {
    // For goal 10 and angle 350 the difference is 340, its remainder is -20 and the result is -10,
    // so the turn is 20 degrees forward and not 340 back.
    return std::abs(angle - goal) <= 180 ? angle : goal + std::remainder(angle - goal, 360.0f);
}

class Blink : public TimedAction {
public:
    Blink(float seconds, int times) : TimedAction(seconds), m_times(static_cast<float>(times)) {}

    // Each cycle hides the node in its first half and shows it in its second. With two blinks,
    // progress 0.2 gives 0.4 and hides, 0.3 gives 0.6 and shows. Progress 1 gives 0 and hides,
    // which is why finish must restore the visibility.
    void update(float progress) override { getTarget()->setVisible(std::fmod(progress * m_times, 1.0f) > 0.5f); }
    void finish() override { getTarget()->setVisible(m_wasVisible); }

private:
    void onStart() override { m_wasVisible = getTarget()->isVisible(); }
    // A blink that is cut short must not leave the node hidden.
    void onStop() override { finish(); }

    float m_times;
    bool m_wasVisible = true;
};

class Tween : public TimedAction {
public:
    Tween(float seconds, std::function<void(Node&, float)> apply) : TimedAction(seconds), m_apply(std::move(apply)) {}

    void update(float progress) override { m_apply(*getTarget(), progress); }

private:
    std::function<void(Node&, float)> m_apply;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function) : m_function(std::move(function)) {}

private:
    void perform(Node& target) override {
        if (m_function)
            m_function(&target);
    }

    std::function<void(Node*)> m_function;
};

} // namespace

TimedAction* moveTo(float seconds, Vec2 position) {
    return autoNew<Move>(seconds, [=](Vec2 start, float t) { return blend(start, position, t); });
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return autoNew<Move>(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return autoNew<Move>(seconds, [=](Vec2 start, float t) {
        // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 halfway.
        // With two jumps, t = 0.25 gives arc 0.5 and the full height; t = 0.5 and t = 1 give arc
        // 0, on the ground.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return start + offset * t + Vec2(0, 4 * height * arc * (1 - arc));
    });
}

TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return autoNew<Move>(seconds, [=](Vec2 start, float t) {
        // The weights leave only `start` at t = 0 and only `end` at t = 1. The control points are
        // positions like `end`, not offsets from the start.
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
    });
}

TimedAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TimedAction* scaleTo(float seconds, float x, float y) {
    return changeTo(seconds, kScale, {x, y});
}

TimedAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

TimedAction* scaleBy(float seconds, float x, float y) {
    return autoNew<Change>(seconds, kScale, [=](Vec2 start) { return Change::Span{start, start * Vec2(x, y)}; });
}

TimedAction* rotateTo(float seconds, float angle) {
    return rotateTo(seconds, angle, angle);
}

TimedAction* rotateTo(float seconds, float x, float y) {
    return autoNew<Change>(seconds, kRotation, [=](Vec2 start) {
        // The start is renumbered and the end kept, so the node finishes at exactly the angles
        // asked for after at most half a turn on each axis. rotateBy does not do this, so it can
        // make full turns.
        return Change::Span{{nearestTo(x, start.x), nearestTo(y, start.y)}, {x, y}};
    });
}

TimedAction* rotateBy(float seconds, float angle) {
    return rotateBy(seconds, angle, angle);
}

TimedAction* rotateBy(float seconds, float x, float y) {
    return changeBy(seconds, kRotation, {x, y});
}

TimedAction* skewBy(float seconds, float x, float y) {
    return changeBy(seconds, kSkew, {x, y});
}

TimedAction* fadeTo(float seconds, int opacity) {
    return changeTo(seconds, kOpacity, Vec2(opacity, 0));
}

TimedAction* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

TimedAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TimedAction* blink(float seconds, int times) {
    return autoNew<Blink>(seconds, times);
}

TimedAction* tween(float seconds, std::function<void(Node&, float)> apply) {
    return autoNew<Tween>(seconds, std::move(apply));
}

TimedAction* delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

TimedAction* placeAt(Vec2 position) {
    return callWithNode([=](Node* node) { node->setPosition(position); });
}

TimedAction* showSelf() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

TimedAction* hideSelf() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

TimedAction* removeSelf(bool cleanUp) {
    return callWithNode([=](Node* node) { node->removeFromParent(cleanUp); });
}

TimedAction* call(std::function<void()> function) {
    // The wrapper itself is never empty, so the check in Call cannot notice an empty `function`;
    // it has to be tested here.
    return callWithNode([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

TimedAction* callWithNode(std::function<void(Node*)> function) {
    return autoNew<Call>(std::move(function));
}

} // namespace vellora
