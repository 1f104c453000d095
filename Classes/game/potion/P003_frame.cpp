/*
 * Builds the close-up and plays its first half, the choice of a bottle. `initScene` makes the clip
 * first, because the bottles, the spoon and the pan rims are prepared around it. A touched bottle
 * passes the lock check, follows the finger, and either glides back to the shelf or, once the
 * finger leaves the shelf, is taken for good. `bringPan` then swaps the shelf for the pan and
 * sends in the spoon, with which the second half begins. `m_bottleNumber` carries the choice on to
 * the end.
 */
#include "game/potion/P003_frame.h"

#include "common/Common.h"
#include "common/menus/LockHelper.h"
#include "common/scene/PBase.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "game/potion/PotionRoom.h"

namespace vellora {

using potion::numbered3;

namespace {

constexpr int kBottles = 5;
constexpr int kPans = 5;
constexpr float kPriceScale = 1.5f;
constexpr int kClipZ = 10;
constexpr int kFrontRimZ = 3;
constexpr int kSteamZ = 101;
constexpr float kSteamHeight = 220;
constexpr float kBottleHintSeconds = 3.5f;
constexpr float kSpoonHintSeconds = 5;
/// The shelf leaves the picture and the pan enters it by this move.
constexpr Vec2 kRise{0, 300};

} // namespace

P003_frame* P003_frame::create(int pan) {
    auto* frame = autoNew<P003_frame>(pan);
    return frame->initFromJsonFile() ? frame : nullptr;
}

bool P003_frame::initFromJsonFile() {
    if (!QVLayerJson1x::initFromJsonFile("game/json/p003_frame.json"))
        return false;
    m_bottleChosen = m_overShelf = m_spoonTouched = false;
    initScene();
    return true;
}

void P003_frame::initScene() {
    m_holder = getSubLayer("beforeOfPour");
    // The clip must exist before `initSpoon` and `showClipped`, which add their copies to it.
    m_clipNode = makeClip();
    m_holder->getParent()->addChild(m_clipNode, kClipZ);
    initBottles();
    initSpoon();

    for (int pan = 1; pan <= kPans; ++pan)
        getSubSprite(numbered3("panRim", pan))->setVisible(false);
    const std::string rim = numbered3("panRim", m_panNumber);
    // Pan 2 uses "panRim002" and "panRim002_0". Their copies lie at 0 and 3 with the spoon's copy
    // at 2 between them, so the spoon is drawn behind the front rim and in front of the back one.
    showClipped(getSubSprite(rim), 0);
    showClipped(getSubSprite(rim + "_0"), kFrontRimZ);

    scheduleOnce("operationCheck", kBottleHintSeconds, [this](float) { operationCheck(); });
}

void P003_frame::initBottles() {
    for (int number = 1; number <= kBottles; ++number) {
        const std::string name = numbered3("bottle", number);
        getSubNode(name + "_0")->setVisible(false);

        QVLayer* bottle = getSubLayer(name);
        bottle->setOnTouchAble(std::bind_front(&P003_frame::onBottleTouchAble, this));
        bottle->setOnWillMoveTo(std::bind_front(&P003_frame::onBottleWillMoveTo, this));
        bottle->setOnTouchEnded([this](Node* node, QVTouchEvent*) { onBottleTouchEnded(node); });
        // The layer and its picture share the number as their tag. `onBottleTouchAble` relies on
        // this to find the picture among the layer's children, so the two must stay equal.
        bottle->setTag(number);
        bottle->saveCurrentPosition();

        QVSprite* picture = getSubSprite(name + "_01");
        picture->setTag(number);
        LockHelper::initLockOnSprite(LockCategory::Bottle, picture, kPriceScale);
    }
}

ClippingNode* P003_frame::makeClip() const {
    ClippingNode* clip = ClippingNode::create(getSubSprite("01"));
    clip->setAlphaThreshold(0);
    // Lets the fade in `finish` reach the copies inside the clip.
    clip->setCascadeOpacityEnabled(true);
    return clip;
}

void P003_frame::showClipped(QVSprite* sprite, int z) {
    if (!sprite)
        return;
    auto* copy = static_cast<QVSprite*>(sprite->cloneToNode(m_clipNode, z));
    // The source may be hidden already, as the pan rims are, so the copy is switched on by hand.
    // Afterwards the hidden sprite is still the one to move; its copy follows.
    copy->setVisible(true);
    copy->followNode(sprite, {0, 0}, true, true);
    sprite->setVisible(false);
}

Node* P003_frame::bottlePart(const char* suffix) const {
    return getSubNode(numbered3("bottle", m_bottleNumber) + suffix);
}

void P003_frame::operationCheck() {
    // No hint is made once a bottle has been taken. Otherwise the finger glides from the shelf to
    // the middle of the window and removes itself.
    QVSprite* finger = m_bottleChosen ? nullptr : QVSprite::create("game/03_minigame/01_common/ui/finger_001.png");
    if (!finger)
        return;
    finger->setName("finger");
    finger->setPosition(getSubNode("bShelf")->getPosition());
    addChild(finger, 1);
    finger->runAction(sequence(moveTo(1, convertToNodeSpace(windowCentre())), fadeOut(0.5f), removeSelf()));
}

bool P003_frame::onBottleTouchAble(Node* bottle, QVTouchEvent* event) {
    Common::sound.play("P003:0012");
    // Once a bottle is taken the others refuse the touch, though the tap is still heard. The order
    // matters: `canClick` is not consulted after the choice.
    if (m_bottleChosen || !QVUtils::canClick("P003_FrameBttle", 400))
        return false;
    bottle->setLocalZOrder(1);
    // Lock items count from 0 and bottles from 1, so bottle 3 asks for item 2.
    return LockHelper::onLockItemClick(bottle->getChildByTag(bottle->getTag()), event, LockCategory::Bottle,
                                       bottle->getTag() - 1, dynamic_cast<PBase*>(getParent()));
}

bool P003_frame::onBottleWillMoveTo(Node* bottle, QVTouchEvent* event) {
    bottle->stopAllActions();
    const Node* shelf = getSubNode("bShelf");
    // A bounding box is in the space of the node's parent, so the touch is converted to that space
    // first.
    m_overShelf = shelf->getBoundingBox().contains(shelf->getParent()->convertToNodeSpace(event->touch->location));
    if (m_overShelf)
        return true;

    // The finger has left the shelf, which settles the choice. The touch is ended here so that the
    // finger can't drag the bottle away from its glide to the middle. As `m_overShelf` is now
    // false, `onBottleTouchEnded` won't send it back.
    m_bottleChosen = true;
    m_bottleNumber = bottle->getTag();
    bottle->runAction(sequence(moveTo(0.2f, getSubNode("bottleBGRect")->getPosition()), call([this] { bringPan(); })));
    event->owner->setEnabled(false);
    event->owner->endThisTouch(event->touch);
    return true;
}

void P003_frame::onBottleTouchEnded(Node* bottle) {
    if (!m_overShelf)
        return;
    Common::sound.play("Common:0012");
    bottle->stopAllActions();
    // The bottle keeps its raised order until it is home, so that it passes in front of its
    // neighbours.
    bottle->runAction(sequence(moveTo(0.2f, convertToQVBase(bottle)->getSavedPosition()),
                               call([bottle] { bottle->setLocalZOrder(0); })));
}

void P003_frame::bringPan() {
    bottlePart("")->setVisible(false);
    bottlePart("_0")->setVisible(true);
    for (const char* part : {"_a", "_c", "_b"})
        bottlePart(part)->runAction(potion::hover());

    QVSprite* shelf = getSubSprite("bShelf");
    // A clipped copy slides out and removes itself, while the real shelf is hidden at once and
    // stays where it is.
    nodeInstance(shelf->cloneToNode(m_clipNode, 0))->runAction(sequence(moveBy(1, kRise), removeSelf()));
    shelf->setVisible(false);
    Common::sound.play("P003:0016");

    getSubNode("panRim")->runAction(
        sequence(moveBy(1, kRise), call([this] {
                     // The steam is added after the rise, when the pan's mouth has arrived at its
                     // place in the window.
                     const Vec2 mouth = convertToNodeSpace({windowCentre().x, kSteamHeight});
                     if (Node* steam = addParticles("particles/003smoke.plist", this, mouth, kSteamZ))
                         steam->setScaleX(2);
                 })));
    // `initSpoon` parked the holder outside the window; its saved position is the resting place it
    // now moves to.
    moveSpoon(1, m_holder->getSavedPosition());
    schedule("spoonMoveUpdate", kSpoonHintSeconds, [this](float) { spoonMoveUpdate(); });
}

} // namespace vellora
