/*
 * Gives a decoration its idle loop, chosen by name: hops, a swing or a change of pictures. A name
 * without a branch in playItemAni stays still.
 */
#include "game/home/FurnItem.h"

#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"

namespace vellora {
namespace {

constexpr int kStablePictures = 3;
constexpr float kStablePictureSeconds = 1.5f;

} // namespace

Action* FurnItem::hopping(float pause) {
    // Each hop goes up and down by the same height, so the loop ends where it began and does not
    // drift.
    const auto hop = [](float height) { return sequence(moveBy(0.2f, {0, height}), moveBy(0.2f, {0, -height})); };
    return repeatForever(sequence(hop(15), hop(11), delay(pause)));
}

void FurnItem::initPlayAni(const std::string& name) {
    m_itemName = name;
    playItemAni();
}

void FurnItem::playItemAni() {
    stopAllActions();
    if (m_itemName == "chahu") {
        playUpAndDownAni(4);
    } else if (m_itemName == "eattable01" || m_itemName == "eatchar") {
        // The pause is drawn once for the whole loop, here from 2.5 to 6.5 seconds, so that items
        // do not hop in step.
        playUpAndDownAni(static_cast<float>(QVUtils::randomInt(5)) + 2.5f);
    } else if (m_itemName == "petbg05" || m_itemName == "petbg06") {
        playUpAndDownAni(static_cast<float>(QVUtils::randomInt(7)) + 1.5f);
    } else if (m_itemName == "n03") {
        playSwingAni();
    } else if (m_itemName == "horse01") {
        setUserTag(2);
        runAction(repeatForever(sequence(delay(kStablePictureSeconds), call([this] { onPlayHorseAni(); }))));
    }
}

void FurnItem::playUpAndDownAni(float pause) {
    runAction(hopping(pause));
}

void FurnItem::playSwingAni() {
    // With the anchor at the middle of the top edge, the item swings as if hung there.
    QVUtils::setNodeAnchorPoint(this, {0.5f, 1});
    const auto swing = [](float degrees) { return sequence(rotateBy(0.15f, degrees), rotateBy(0.15f, -degrees)); };
    runAction(repeatForever(sequence(swing(15), swing(-15), swing(15), swing(-15), delay(4))));
}

void FurnItem::onPlayHorseAni() {
    // Steps through 1 to 3 and round again: from the starting tag 2 it gives 2 % 3 + 1 = 3, then 3
    // % 3 + 1 = 1, then 2.
    const int picture = static_cast<int>(getUserTag()) % kStablePictures + 1;
    setUserTag(static_cast<float>(picture));
    loadSpriteTexture(QVUtils::createFileName("game/02_main/c_stable01_", picture, 2));
}

} // namespace vellora
