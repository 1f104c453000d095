/*
 * Supplies the princess, the floating ornaments and the small looping movements that the potion
 * scenes share. The functions keep no state: they read marks from the layout they are given, and
 * the actions they return start only when the caller runs them on a node.
 */
#include "game/potion/PotionRoom.h"

#include "common/characters/PrincessModel.h"
#include "common/scene/Idling.h"
#include "engine/actions/Actions.h"
#include "framework/layout/QVLayerJson.h"
#include "framework/utils/QVUtils.h"

namespace vellora::potion {

namespace {

constexpr int kDecorations = 4;
constexpr float kStandbySeconds = 5;
constexpr Vec2 kBob{0, 10};
constexpr float kBreathedOut = 0.8f;

} // namespace

PrincessModel* addPrincess(const QVLayerJson& layout, Node* parent, int z) {
    Node* mark = layout.getSubNode("princess");
    // The mark only lends its position, so it is hidden and the princess takes its place.
    mark->setVisible(false);
    PrincessModel* princess = PrincessModel::create(true);
    princess->setPosition(mark->getPosition());
    princess->setPrincessModelClickEvent();
    parent->addChild(princess, z);
    return princess;
}

void startStandby(PrincessModel* princess) {
    princess->playStandbyAnimation({"aniSmile", "aniCoversmile", "aniHair"},
                                   {"P003:0029_princess", "P003:0028_princess", "P003:0027_princess"}, kStandbySeconds);
}

void floatDecorations(const QVLayerJson& layout) {
    for (int number = 1; number <= kDecorations; ++number) {
        // Ornament 1 waits 0.5 s and moves 0.6 s each way, a round of 1.7 s; ornament 4 needs 2 +
        // 0.9 + 0.9 = 3.8 s. The unequal rounds keep them from bobbing in step.
        const float pause = 0.5f * static_cast<float>(number);
        const float travel = 0.5f + 0.1f * static_cast<float>(number);
        layout.getSubNode(numbered2("decorate", number))
            ->runAction(repeatForever(sequence(delay(pause), moveBy(travel, kBob), moveBy(travel, -kBob))));
    }
}

Action* hover() {
    return bobbing(0.5f, kBob.y);
}

TimedAction* breathe(float scale, float seconds, int times) {
    // Ends at `scale`, after 2 * `seconds` * `times` in all.
    return repeat(sequence(scaleTo(seconds, kBreathedOut * scale), scaleTo(seconds, scale)), times);
}

std::string numbered2(const std::string& stem, int number) {
    return QVUtils::stringAddInt(stem, number, 2);
}

std::string numbered3(const std::string& stem, int number) {
    return QVUtils::stringAddInt(stem, number, 3);
}

} // namespace vellora::potion
