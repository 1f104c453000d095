#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The words that action sentences are made of. Each returns a new autoreleased action; angles are degrees.

namespace vellora {

// Moves add up: two of them, or one and a finger, may move a node at the same time.

TimedAction* moveTo(float seconds, Vec2 position);
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// A cubic curve from where the node is; all three points are in the parent's space.
TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float x, float y);
TimedAction* scaleBy(float seconds, float factor);
TimedAction* scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
TimedAction* rotateTo(float seconds, float angle);
TimedAction* rotateTo(float seconds, float x, float y);
TimedAction* rotateBy(float seconds, float angle);
TimedAction* rotateBy(float seconds, float x, float y);
TimedAction* skewBy(float seconds, float x, float y);

/// Fades start from the node's present opacity.
TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
/// Hides and shows the node `times` times, and leaves it as it was, also when stopped.
TimedAction* blink(float seconds, int times);
/// Calls `apply` with the node and the progress at every step.
TimedAction* tween(float seconds, std::function<void(Node&, float)> apply);
TimedAction* delay(float seconds);

TimedAction* placeAt(Vec2 position);
TimedAction* showSelf();
TimedAction* hideSelf();
/// Clean-up stops all the node's actions, so this must be the last step of its sequence.
TimedAction* removeSelf(bool cleanUp = true);
/// An empty function does nothing. If the function stops the action, the steps after it do not run.
TimedAction* call(std::function<void()> function);
TimedAction* callWithNode(std::function<void(Node*)> function);

/// One after another. Null steps are left out.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
template <class... More>
TimedAction* sequence(TimedAction* first, More*... more) {
    return sequence(std::vector<TimedAction*>{first, more...});
}
/// Side by side, for as long as the longest takes.
TimedAction* spawn(const std::vector<TimedAction*>& parts);
template <class... More>
TimedAction* spawn(TimedAction* first, More*... more) {
    return spawn(std::vector<TimedAction*>{first, more...});
}
TimedAction* repeat(TimedAction* action, int times);
Action* repeatForever(TimedAction* action);

TimedAction* eased(TimedAction* action, Curve curve, Ease ease);
TimedAction* easedByRate(TimedAction* action, float rate, Ease ease);
TimedAction* sineIn(TimedAction* action);
TimedAction* sineOut(TimedAction* action);
TimedAction* sineInOut(TimedAction* action);
TimedAction* backIn(TimedAction* action);
TimedAction* backOut(TimedAction* action);
TimedAction* backInOut(TimedAction* action);
TimedAction* bounceOut(TimedAction* action);

/// Gives `action` a tag and returns it.
template <class T>
T* tagged(int tag, T* action) {
    action->setTag(tag);
    return action;
}

} // namespace vellora
