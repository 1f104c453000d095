/*
 * Lets the player drag flowers between a basket and the slots of a vase. A touch hides the flower
 * and shows a copy that follows it; the release tests the flower's world position against the
 * basket or the vase and picks a flight. A flower carries its own state: the user tag says basket
 * or vase, the user string names its latest slot and the user object points to the copy. The slot,
 * placed, undo and redo lists have to change in step with these. Touches are refused until m_idle
 * is set, which onFlowerMoveEnded does on landing.
 */
#include "game/garden/P010_002.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kSlots = 8;
constexpr int kFlightTag = 2327;
constexpr float kDropMargin = 80;
constexpr Vec2 kLift{0, 20};
// How far a flower rises for its stem to clear the vase.
constexpr float kClearance = 180;
constexpr float kSettleSeconds = 0.15f;

/// A flower has one flight at a time: an undone one can be redone or grabbed before it has landed.
void fly(QVSprite* flower, TimedAction* flight) {
    // Stopping a flight also drops the calls still waiting in its sequence, so the new flight has
    // to do itself what those would have done, such as setMoveAble(true).
    flower->stopActionByTag(kFlightTag);
    flower->runAction(tagged(kFlightTag, flight));
}

TimedAction* glideTo(float seconds, Vec2 position, float rotation) {
    return spawn(moveTo(seconds, position), rotateTo(seconds, rotation));
}

void showInsteadOfCopy(QVSprite* flower) {
    if (auto* copy = static_cast<Node*>(flower->getUserObject()))
        copy->setVisible(false);
    flower->setVisible(true);
}

} // namespace

QVSprite* P010_002::getFlower(int number) const {
    return asSprite(m_basket->getChildByName("blossoma")->getChildByName(numbered("a", number)));
}

void P010_002::initFowerEvent() {
    for (int number = 1; number <= kFlowers; ++number) {
        QVSprite* flower = getFlower(number);
        flower->setMoveAble(true);
        // settleInBasket flies back to the position and rotation saved here, so this has to run
        // before a flower is moved.
        flower->saveCurrentProperties();
        flower->setUserTag(kInBasket);
        flower->setOnTouchAble([this, flower](Node*, QVTouchEvent*) { return onFlowerTouchAble(flower); });
        flower->setOnTouchEnded([this, flower](Node*, QVTouchEvent*) { onFlowerTouchEnded(flower); });
    }
}

bool P010_002::onFlowerTouchAble(QVSprite* flower) {
    if (!m_idle)
        return false;
    Common::sound.play("Common:0040");
    creatNewFlowerSprite(flower);
    stopPlayTipsTimer();
    return true;
}

void P010_002::creatNewFlowerSprite(QVSprite* flower) {
    QVBase* copy = flower->cloneToNode(m_sceneLayout, kCopyZ);
    copy->nodeInstance()->setName("carried");
    copy->followNode(flower, {0, 0}, true, true);
    flower->setVisible(false);
    flower->setUserObject(copy->nodeInstance());
    fly(flower, moveBy(0.1f, kLift));
}

void P010_002::removeClonedFlowerSprite(QVSprite* flower) {
    if (QVSprite* copy = asSprite(flower->getUserObject()))
        copy->removeFromParent();
    // Cleared so that showInsteadOfCopy cannot reach a node that has been removed.
    flower->setUserObject(nullptr);
    flower->setVisible(true);
}

void P010_002::onFlowerTouchEnded(QVSprite* flower) {
    // The flower cannot be dragged again until its flight calls setMoveAble(true), which both
    // settleInSlot and settleInBasket do.
    flower->setMoveAble(false);
    const Vec2 point = flower->getPositionWorld();
    if (isInVase(flower)) {
        if (covers(*m_basketPlace, point, kDropMargin))
            restoreFlowerIntoBask(flower);
        else
            restoreFlowerVase(flower);
    } else if (covers(*m_vase, point, kDropMargin)) {
        // A flower that was undone still waits in m_redo; placed by hand, it must not be placed a
        // second time by a redo.
        removeFlowerFromRecoverStack(flower);
        moveFlowerIntoVase(findVaseFlowerName(), flower);
    } else {
        restoreFlowerPosition(flower, false);
    }
}

// Draws random slots until one is free. The loop ends because fewer than eight entries cannot name
// all eight slots. A shared slot is listed twice, so eight entries may cover only seven slots; the
// answer is then "f01", as it is when the vase is full.
std::string P010_002::findVaseFlowerName() const {
    while (m_occupiedSlots.size() < kSlots) {
        const std::string slot = numbered("f", QVUtils::randomInt(kSlots) + 1);
        if (std::ranges::count(m_occupiedSlots, slot) == 0)
            return slot;
    }
    return "f01";
}

QVSprite* P010_002::getSlotOf(const QVSprite* flower) const {
    return m_sceneLayout->getSubSprite(flower->getUserString());
}

void P010_002::freeSlotOf(const QVSprite* flower) {
    // After a redo two flowers may share the slot, which the other one then keeps.
    if (const auto slot = std::ranges::find(m_occupiedSlots, flower->getUserString()); slot != m_occupiedSlots.end())
        m_occupiedSlots.erase(slot);
}

// Serves both a drop on the vase and a redo. The slot has to be stored in the user string before
// getSlotOf is called, since that looks the slot up by this string.
void P010_002::moveFlowerIntoVase(const std::string& slot, QVSprite* flower) {
    m_undo.flowers.push_back(flower);
    m_occupiedSlots.push_back(slot);
    // An undo leaves the flower in m_placedFlowers, so a redo finds it there and must not add it
    // twice.
    if (std::ranges::count(m_placedFlowers, flower) == 0)
        m_placedFlowers.push_back(flower);
    flower->setMoveAble(false);
    flower->setUserString(slot);
    flower->setUserTag(kInVase);

    onFlowerMoving();
    const float aboveSlot = getSlotOf(flower)->getPositionInNode(flower->getParent()).y + kClearance;
    fly(flower, sequence(moveTo(0.3f, {flower->getPositionX(), aboveSlot}), settleInSlot(flower)));
    playParticleTwinkleWithVase();
}

void P010_002::restoreFlowerVase(QVSprite* flower) {
    onFlowerMoving();
    fly(flower, settleInSlot(flower));
}

// The first call swaps the copy for the flower itself. After moveFlowerIntoVase it runs at the top
// of the rise, when the stem is clear of the vase, so the descent is made by the real flower at
// its own depth.
TimedAction* P010_002::settleInSlot(QVSprite* flower) {
    const QVSprite* slot = getSlotOf(flower);
    return sequence(call([flower] {
                        showInsteadOfCopy(flower);
                        flower->setMoveAble(true);
                    }),
                    glideTo(kSettleSeconds, slot->getPositionInNode(flower->getParent()), slot->getRotation()),
                    call([this] { onFlowerMoveEnded(); }));
}

void P010_002::restoreFlowerIntoBask(QVSprite* flower) {
    onFlowerMoving();
    flower->setUserTag(kInBasket);
    showInsteadOfCopy(flower);
    fly(flower, sequence(settleInBasket(flower, kSettleSeconds), call([this] { onFlowerMoveEnded(); })));

    stopPlayTipsTimer();
    removeFlowerFromRecoverStack(flower);
    removeFlowerFromRevocatonStack(flower);
    std::erase(m_placedFlowers, flower);
    // The user string still names the slot at this point; only one matching entry is erased.
    freeSlotOf(flower);
}

// An undo lifts the flower out of the vase first, and there the flower itself is already showing.
// Otherwise the copy is still on view and is removed once the flower is back in the basket.
void P010_002::restoreFlowerPosition(QVSprite* flower, bool isUndo) {
    flower->setUserTag(kInBasket);
    if (isUndo) {
        fly(flower, sequence(moveBy(0.15f, {0, kClearance}), settleInBasket(flower, 0.2f)));
        return;
    }
    fly(flower, sequence(settleInBasket(flower, 0.3f), call([this, flower] {
                             removeClonedFlowerSprite(flower);
                             beginPlayTipsTimer(kTipDelay);
                         })));
}

TimedAction* P010_002::settleInBasket(QVSprite* flower, float seconds) {
    return sequence(glideTo(seconds, flower->getSavedPosition(), flower->getSavedRotation()),
                    call([this, flower, z = --m_returnZ] {
                        // The z order is drawn when the flight is built, not when it lands, and
                        // falls by one each time: from 0, two flowers sent back in turn get -1 and
                        // -2, so the later one lies behind.
                        flower->setMoveAble(true);
                        flower->setLocalZOrder(z);
                        resetButtonEnableAndColor();
                    }));
}

void P010_002::onFlowerMoveEnded() {
    Common::sound.play("P010:0009");
    m_idle = true;
    resetStarNum();
    resetButtonEnableAndColor();
}

void P010_002::playParticleTwinkleWithVase() {
    playParticle("particles/flower.plist", m_vase, m_vase->getPositionWorld(), kParticleZ);
}

} // namespace vellora
