/*
 * Starts the looping clock and the bottle particles on nodes looked up by name in a layout.
 */
#include "game/wand/WandRoom.h"

#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/layout/QVLayerJson.h"

namespace vellora::wand {

namespace {

constexpr float kSecondsPerTurn = 20;

} // namespace

void windClock(QVLayerJson& layout) {
    // A full relative turn ends where it began, so the repeats join smoothly at 18 degrees a
    // second.
    layout.getSubNode("clock")->runAction(repeatForever(rotateBy(kSecondsPerTurn, 360)));
}

void uncorkBottles(QVLayerJson& layout) {
    addParticles("particles/004back002.plist", layout.getSubNode("bottleBluePar"), {0, 0}, kMagicZ);
    addParticles("particles/004back001.plist", layout.getSubNode("bottleRedPar"), {0, 0}, kMagicZ);
}

} // namespace vellora::wand
