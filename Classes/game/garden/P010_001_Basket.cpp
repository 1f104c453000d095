/*
 * Picks the bloomed flowers into the basket and hands it on to the vase. A touch on a blossom
 * blanks the bloom in its skeleton and shows a separate flower sprite, the blossom's user object,
 * which follows the finger. On release the sprite either takes the next place in the basket or
 * glides home and gives the bloom back. The basket pulses while no flower is held: the pulse timer
 * starts when the basket has arrived, stops on a pick and starts again on release. The last flower
 * makes the basket swell in mid-screen and then changes the scene.
 */
#include "game/garden/P010_001.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/Loading.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"

namespace vellora {

namespace {

constexpr const char* kBasketPulseTimer = "basketPulse";
constexpr const char* kFlowerSlot = "fl";
constexpr float kShownScale = 1.7f;
constexpr float kSwollenScale = 1.87f;

// The extra reference is taken only when the scene change is accepted; otherwise nobody would
// adopt it and the basket would leak.
void handToVase(QVLayer* basket) {
    // The basket must outlive this scene. The vase's scene adopts the reference.
    if (Loading::gotoScene(GameNumber::Vase, basket))
        basket->retain();
}

} // namespace

// Overwriting the tag at once makes this a one-time entrance, because a second call no longer
// finds kNotBroughtIn.
void P010_001::bringInBasket() {
    if (!hasMark(m_basket, kNotBroughtIn))
        return;
    m_basket->setUserTag(kBroughtIn);
    // Only x comes from the screen's centre, converted to the parent's space; the basket keeps its
    // own height.
    const Vec2 middle{m_basket->getParent()->convertToNodeSpace(m_winSize.center()).x, m_basket->getPositionY()};
    m_basket->stopAllActions();
    m_basket->runAction(sequence(backOut(moveTo(1, middle)), call([this] {
                                     Common::sound.play("P010:0004_princess");
                                     playNodeScaleAni(m_basket, 1, 3);
                                     startFlowerLayerScale();
                                 })));
}

void P010_001::listenToBlossom(QVSkeletonAnimation* blossom) {
    blossom->noClickMoveEffect();
    blossom->setOnTouchAble([this, blossom](Node*, QVTouchEvent*) { return onFlowerSkeletonTouchAble(blossom); });
    blossom->setOnWillMoveTo(
        [this, blossom](Node*, QVTouchEvent* event) { return onFlowerSkeletonWillMoveTo(blossom, *event); });
    blossom->setOnTouchEnded([this, blossom](Node*, QVTouchEvent*) { onFlowerSkeletonTouchEnded(blossom); });
}

bool P010_001::onFlowerSkeletonTouchAble(QVSkeletonAnimation* blossom) {
    if (!onFlowerTouchAble(asSprite(blossom->getUserObject())))
        return false;
    // The bloom is blanked only after the flower has accepted the touch, or a refused touch would
    // leave an empty stalk.
    blossom->setSlotOpacity(kFlowerSlot, 0);
    return true;
}

// Refuses until every flower has bloomed. A null flower has already been picked, and a visible one
// is still in the air, perhaps gliding back.
bool P010_001::onFlowerTouchAble(QVSprite* flower) {
    if (m_flowersBloomed < kFlowers || !flower || flower->isVisible())
        return false;
    Common::sound.play("Common:0040");
    flower->setVisible(true);
    flower->setLocalZOrder(kHeldZ);
    stopFlowerLayerScale();
    return true;
}

bool P010_001::onFlowerSkeletonWillMoveTo(QVSkeletonAnimation* blossom, const QVTouchEvent& event) {
    asSprite(blossom->getUserObject())->setPositionWorld(event.touch->location);
    return false;
}

void P010_001::onFlowerSkeletonTouchEnded(QVSkeletonAnimation* blossom) {
    onFlowerTouchEnded(asSprite(blossom->getUserObject()), blossom);
}

void P010_001::onFlowerTouchEnded(QVSprite* flower, QVSkeletonAnimation* blossom) {
    // The flower's own position decides, not the finger's.
    if (covers(*m_basket, flower->getPositionWorld())) {
        // Unlinking the flower first makes onFlowerTouchAble refuse this blossom from now on.
        blossom->setUserObject(nullptr);
        putIntoBasket(flower);
    } else {
        // The flower stays visible during the 0.3 seconds of flight, which keeps it from being
        // picked again before it is home.
        flower->runAction(sequence(moveTo(0.3f, flower->getSavedPosition()),
                                   call([=, this] { onFlowerSpriteMoveBack(flower, blossom); })));
    }
    startFlowerLayerScale();
}

void P010_001::onFlowerSpriteMoveBack(QVSprite* flower, QVSkeletonAnimation* blossom) {
    flower->restoreSavedZOrder();
    flower->setVisible(false);
    blossom->setSlotOpacity(kFlowerSlot, 255);
}

void P010_001::putIntoBasket(QVSprite* flower) {
    Common::sound.play("P010:0022");
    flower->setUserTag(kInBasket);
    const std::string name = numbered("a", ++m_flowersInBasket);
    // The handle keeps the placeholder alive after it is replaced, since its position and rotation
    // are the target of the move below.
    const Handle<Node> place = m_sceneLayout->getSubNode(name);
    // Taken before the flower changes parents and set again afterwards, so that it doesn't jump on
    // screen.
    const Vec2 dropped = flower->getPositionWorld();
    m_sceneLayout->replaceSubNode(name, flower, false);
    flower->setPositionWorld(dropped);
    flower->runAction(spawn(moveTo(0.3f, place->getPosition()), rotateTo(0.3f, place->getRotation())));
    onFlowerSpriteIntoBloss();

    // The first and the last flower each add 33, which with the 33 for the cleared weeds makes 99.
    if (m_flowersInBasket == 1 || m_flowersInBasket == kFlowers)
        m_progressBar->addProgress(kStepProgress);
    playParticle("particles/flower.plist", m_basket, m_basket->getPositionWorld(), kParticleZ);
}

void P010_001::onFlowerSpriteIntoBloss() {
    if (m_flowersInBasket < kFlowers)
        return;
    Common::sound.play("P010:0023");
    const Vec2 middle{m_basket->getPositionX(), m_basket->getParent()->convertToNodeSpace(m_winSize.center()).y};
    m_basket->setLocalZOrder(kHeldZ);
    // A pulse still running would fight with the scaling that follows.
    m_basket->stopAllActions();
    // The hand-over comes after about 2.9 seconds: 0.8 for the move, two swells of 0.3 each, and a
    // rest of 1.5.
    m_basket->runAction(sequence(spawn(moveTo(0.8f, middle), scaleTo(0.8f, kShownScale)),
                                 repeat(sequence(scaleTo(0.15f, kSwollenScale), scaleTo(0.15f, kShownScale)), 2),
                                 delay(1.5f), call([this] { handToVase(m_basket); })));
    playParticle("particles/fangshe.plist", this, m_winSize.center(), kParticleZ);
}

void P010_001::onFlowerLayerMoveIntoEnded() {
    if (m_flowersBloomed == 1)
        playNodeScaleAniForever(m_basket, 1.5f);
}

void P010_001::startFlowerLayerScale() {
    scheduleOnce(kBasketPulseTimer, 1, [this](float) { playFlowerLayerScaleTimer(); });
}

// Both halves matter: a timer left pending would start the pulse while the flower is still held.
void P010_001::stopFlowerLayerScale() {
    stopPulse(m_basket);
    unschedule(kBasketPulseTimer);
}

void P010_001::playFlowerLayerScaleTimer() {
    playNodeScaleAniForever(m_basket, 7);
}

} // namespace vellora
