/*
 * Builds endless two-step actions; bobbing moves by equal and opposite offsets, so the node does
 * not drift away.
 */
#include "common/scene/Idling.h"

#include "engine/actions/Actions.h"

namespace vellora {

Action* bobbing(float seconds, float depth) {
    return repeatForever(sequence(moveBy(seconds, {0, -depth}), moveBy(seconds, {0, depth})));
}

Action* glowing(float seconds) {
    constexpr int kDimmed = 80;
    return repeatForever(sequence(fadeTo(seconds, kDimmed), fadeIn(seconds)));
}

} // namespace vellora
