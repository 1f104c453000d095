/*
 * Changes the crown being designed and the stones in it, and judges the result. Each slot carries
 * its own state, the user tag telling whether it is filled and the engine tag which kind it holds,
 * so the star tests read the slots and no separate list has to be kept in step. m_color is shared:
 * it picks the picture of the crown, of the stones already set and of each new one.
 */
#include "game/crown/P007.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/FQUtility.h"
#include "game/kit/UTSprite.h"

#include <algorithm>
#include <bitset>

namespace vellora {
namespace {

/// A slot's user tag. The engine tag of a filled one is its stone's kind plus 1.
constexpr float kFilled = 503;
constexpr float kEmptied = 502;

/// What the second colour adds to the names of the pictures.
constexpr const char* kCrownSuffix = "01";
constexpr const char* kStoneSuffix = "a";

constexpr int kLeaveActionTag = 7001;
constexpr float kChangeSeconds = 0.3f;
constexpr float kSlotReach = 50;
constexpr float kFingerSpeed = 300;
constexpr const char* kSlotFlash = "particles/warn01.plist";

bool isFilled(const QVSprite* slot) {
    return slot->getUserTag() == kFilled;
}

} // namespace

QVSprite* P007::crownAt(int index) const {
    return m_sceneLayout->getSubSprite(QVUtils::stringAddInt("crown_", index, 1));
}

// The order of the children matters: it decides which empty slot comes first and which stone a tap
// replaces on a full crown.
std::vector<QVSprite*> P007::slotsOf(const Node* crown) {
    std::vector<QVSprite*> slots;
    for (Node* child : crown->getChildren()) {
        if (auto* slot = dynamic_cast<QVSprite*>(child))
            slots.push_back(slot);
    }
    return slots;
}

void P007::preProccessStone() {
    for (int index = 0; index < kCrownCount; ++index) {
        for (QVSprite* slot : slotsOf(crownAt(index))) {
            slot->loadSpriteTexture(QVSprite::kPlaceholderFile);
            slot->setVisible(true);
        }
    }
}

void P007::cleanAllStone(QVSprite* crown) {
    for (QVSprite* slot : slotsOf(crown)) {
        slot->loadSpriteTexture(QVSprite::kPlaceholderFile);
        slot->setUserTag(kEmptied);
        slot->setTag(0);
    }
}

void P007::sparkleOnCrown() {
    Common::sound.play("Common:0010");
    playParticle("particles/twinkle04.plist", this, m_crown->getPositionWorld(), kSparkleZ);
}

void P007::showInColor(QVSprite* sprite, const char* suffix) const {
    if (m_color == 0)
        sprite->loadSpriteTextureRemoveSuffix("_", false);
    else
        sprite->loadSpriteTextureAddSuffix("_", suffix, false);
}

void P007::changeCrown(int index, bool withEffects) {
    if (withEffects)
        sparkleOnCrown();
    QVSprite* chosen = crownAt(index);
    // Choosing the crown that is already out keeps its stones.
    if (chosen == m_crown)
        return;

    if (QVSprite* old = std::exchange(m_crown, chosen)) {
        UTSprite::fadeOutExcept(kChangeSeconds, old);
        old->runAction(
            tagged(kLeaveActionTag, sequence(delay(kChangeSeconds), hideSelf(), call([old] { cleanAllStone(old); }))));
    }
    // It may be one that has not finished leaving.
    m_crown->stopActionByTag(kLeaveActionTag);
    // A leave that was cancelled has not emptied the slots, so it is done here. Without the
    // cancelling, going from crown 2 to 3 and back within 0.3 seconds would hide crown 2 while it
    // is in use.
    cleanAllStone(m_crown);
    m_crown->setVisible(true);
    UTSprite::fadeInExcept(kChangeSeconds, m_crown);
    showInColor(m_crown, kCrownSuffix);
    if (withEffects)
        FQScrollLayer::bounce(m_crown);
    m_gemCounter = 0;
}

void P007::changeCrownColor(int color, bool withEffects) {
    if (withEffects)
        sparkleOnCrown();
    // showInColor reads m_color, so the new value is stored before anything is redrawn.
    if (std::exchange(m_color, color) == color)
        return;
    showInColor(m_crown, kCrownSuffix);
    for (QVSprite* slot : slotsOf(m_crown)) {
        // Empty slots show the placeholder, whose name must not take the suffix.
        if (isFilled(slot))
            showInColor(slot, kStoneSuffix);
    }
    if (withEffects)
        FQScrollLayer::bounce(m_crown);
}

std::string P007::mappingStoneFileNameByIndex(int kind) const {
    if (kind < 0 || kind >= kStoneKinds)
        return {};
    // Kind 2 asks for picture 3. The ending _a matches what showInColor adds to stones already
    // set, so both ways lead to the same file.
    return QVUtils::createFileName("game/03_minigame/P007/diydeco", kind + 1, 2, m_color == 0 ? ".png" : "_a.png");
}

void P007::setStone(QVSprite* slot, int kind) {
    Common::sound.play("P007:0015");
    Common::sound.play("Common:0042");
    slot->loadSpriteTexture(mappingStoneFileNameByIndex(kind));
    slot->setUserTag(kFilled);
    slot->setTag(kind + 1);
    flashSlot("particles/twinkle01.plist", slot);
}

bool P007::changeStone(FQScrollLayer* list) {
    const Vec2 dropped = list->getSelectItemContent()->getPositionWorld();
    for (QVSprite* slot : slotsOf(m_crown)) {
        // The first slot less than 50 units from the dropped stone takes it, filled or not, so a
        // drop can also replace a stone.
        if (distanceBetween(slot->getPositionWorld(), dropped) < kSlotReach) {
            setStone(slot, list->getSelectItemIndex());
            return true;
        }
    }
    return false;
}

void P007::changeStoneByClick(FQScrollLayer* list) {
    QVSprite* empty = firstEmptySlot();
    setStone(empty ? empty : slotsOf(m_crown)[static_cast<size_t>(nextGemIndex())], list->getSelectItemIndex());

    // Shows, once, that stones can be dragged as well.
    const QVSprite* picture = list->getSelectItemContent();
    // The picture is tested first, so a missing one does not use up the single hint.
    if (picture && !std::exchange(m_clickHintShown, true)) {
        showFingerTips(m_fingerSprite, picture->getPositionWorld(),
                       FQUtility::WorldPosition(m_sceneLayout->getSubNode("slot_0")), 1, kFingerSpeed);
    }
}

int P007::nextGemIndex() {
    // Returns the old counter and stores the next: with five slots, 0, 1, 2, 3, 4 and then 0
    // again. The crown needs at least one slot, since their number is the divisor.
    return std::exchange(m_gemCounter, (m_gemCounter + 1) % static_cast<int>(slotsOf(m_crown).size()));
}

QVSprite* P007::firstEmptySlot() const {
    // Kept in a variable because the iterator found below points into it.
    const std::vector<QVSprite*> slots = slotsOf(m_crown);
    const auto empty = std::ranges::find_if_not(slots, isFilled);
    return empty == slots.end() ? nullptr : *empty;
}

void P007::flashSlot(const std::string& particles, QVSprite* slot) {
    playParticle(particles, this, slot->getPositionWorld(), kSparkleZ);
}

void P007::flashEmptySlot() {
    if (QVSprite* slot = firstEmptySlot())
        flashSlot(kSlotFlash, slot);
}

void P007::flashEverySlot() {
    for (QVSprite* slot : slotsOf(m_crown))
        flashSlot(kSlotFlash, slot);
}

bool P007::testConditionToOneStar() {
    return std::ranges::any_of(slotsOf(m_crown), isFilled);
}

bool P007::testConditionToTwoStar() {
    return !firstEmptySlot();
}

bool P007::testConditionToThreeStar() {
    // An emptied slot has tag 0, which would make the bit index below negative, so a full crown is
    // required first.
    if (firstEmptySlot())
        return false;
    const std::vector<QVSprite*> slots = slotsOf(m_crown);
    std::bitset<kStoneKinds> kinds;
    for (const QVSprite* slot : slots)
        kinds[static_cast<size_t>(slot->getTag() - 1)] = true;
    // Tags 1, 3 and 3 set bits 0 and 2: two kinds for three slots, so a kind is repeated and the
    // third star is refused.
    return kinds.count() == slots.size();
}

} // namespace vellora
