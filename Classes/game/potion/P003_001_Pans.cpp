/*
 * Lets the player choose one pan and drops it into place. Until then itemPanAnima and
 * breathingAnima call each other in turn to hint at pans. A tap and a drag both end in
 * initPanAnimation, which stores the number, shows the pan and starts its fall; when the fall is
 * over, the bar of category buttons comes down. m_panNumber guards the whole path, since a nonzero
 * value refuses further pans.
 */
#include "game/potion/P003_001.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/menus/ListPull.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/potion/PotionRoom.h"

namespace vellora {

using potion::numbered2;
using potion::numbered3;

namespace {

constexpr int kDraggedPanZ = 100;
constexpr float kHintSeconds = 7;
constexpr Vec2 kPanelExit{0, -187};
/// A dropped pan falls from this far above its place.
constexpr Vec2 kDropHeight{0, 50};

// Goes up and down by the same height, so the node ends where it began. The whole takes twice the
// given seconds.
TimedAction* rebound(float height, float seconds) {
    return sequence(sineOut(moveBy(seconds, {0, height})), sineIn(moveBy(seconds, {0, -height})));
}

} // namespace

QVScrollLayer* P003_001::panList() const {
    return m_sceneLayout->getSubScrollLayer("pan_layer01");
}

// The number of pans comes from the list's children, so each needs a matching "pan_item" sprite.
// The frame shares its item's tag because a purchase hands the frame to onItemChick. The pan
// layer's place is saved before it is lifted above the window, as the fall ends there.
void P003_001::initPans() {
    for (int number = 1; number <= panList()->getChildrenCount(); ++number) {
        QVSprite* item = m_sceneLayout->getSubSprite(numbered2("pan_item", number));
        item->setTag(number);
        item->getParent()->setTag(number);
        item->setOnClick([this](Node* node, QVTouchEvent*) { onItemChick(node); });
        item->setOnTouchAble(std::bind_front(&P003_001::onPanTouchAble, this));
        item->setOnWillMoveTo(std::bind_front(&P003_001::onPanWillMoveTo, this));
        item->setOnTouchEnded([this](Node* node, QVTouchEvent*) { onPanTouchEnded(node); });
    }
    m_panLayer = m_sceneLayout->getSubLayer("pan");
    m_panLayer->saveCurrentPosition();
    m_panLayer->setPositionY(m_winSize.height + 100);
}

void P003_001::replaceSprite(const std::string& prefix) {
    for (int number = 1; number <= kItemsPerList; ++number) {
        m_sceneLayout->getSubSprite(numbered2("pan_item", number))
            ->loadSpriteTexture(numbered2("game/03_minigame/P003/" + prefix, number) + ".png");
    }
}

// The hints end when stopAnima has run or the chosen pan has landed. Pans count from 1 and
// drawOtherIndex from 0: after pan 3 it is given 2, and an answer of 4 means pan 5. At the start
// it is given -1, which matches no pan.
void P003_001::itemPanAnima() {
    if (m_hintStopped || isInPlace(m_panLayer))
        return;
    scheduleOnce("stopAnima", kHintSeconds, [this](float) { stopAnima(); });
    m_lastHintedPan = 1 + drawOtherIndex(panList()->getChildren().size(), m_lastHintedPan - 1);
    breathingAnima(m_sceneLayout->getSubNode(numbered2("pan_item", m_lastHintedPan)), 2);
}

void P003_001::breathingAnima(Node* item, int rounds) {
    item->runAction(sequence(potion::breathe(item->getScale(), 1, rounds), call([this] { itemPanAnima(); })));
}

bool P003_001::onPanTouchAble(Node* item, QVTouchEvent* event) {
    return m_panNumber == 0 && mayTake(item, event, panList(), LockCategory::Pan,
                                       [this](Node* frame, QVTouchEvent*) { onItemChick(frame); });
}

bool P003_001::onPanWillMoveTo(Node* item, QVTouchEvent* event) {
    if (startsPull(*event, *panList())) {
        QVSprite* copy = pullItemOut(static_cast<QVSprite*>(item), panList(), m_sceneLayout, kDraggedPanZ);
        // The doubled scale is the one saved, not the one the animation ends at: a copy at 0.4
        // saves 0.8 and then goes to 1.
        copy->setScale(2 * copy->getScale());
        copy->saveCurrentScale();
        copy->runAction(scaleTo(0.2f, 1));
    }
    followFinger(item, *event, "panTouchLayer");
    return false;
}

// The copy flies to the spot from which the real pan then falls, so the swap between them does not
// show. The list is enabled here because dropCopy leaves that to its caller when the drop
// succeeds.
void P003_001::onPanTouchEnded(Node* item) {
    QVSprite* copy = dropCopy(item, panList());
    if (!copy)
        return;
    copy->runAction(sequence(moveTo(0.3f, m_panLayer->getSavedPosition() + kDropHeight), call([this, item] {
                                 panList()->setEnabled(true);
                                 initPanAnimation(false, item);
                             }),
                             removeSelf()));
}

void P003_001::onItemChick(Node* item) {
    playItemBounceEffect(item, 0.15f);
    initPanAnimation(true, item);
}

// The check is repeated here because a purchase or a tap arrives without passing onPanTouchAble's
// test at that moment.
void P003_001::initPanAnimation(bool tapped, const Node* item) {
    if (m_panNumber != 0)
        return;
    m_panNumber = item->getTag();
    m_currentShelf = kNoCategory;
    hiddenPan(m_panNumber);
    pushAnimation(tapped);
}

// Makes both halves of the chosen pan visible and leaves the other pans as they are.
void P003_001::hiddenPan(int number) {
    for (const char* half : {"pan", "panFront"})
        m_sceneLayout->getSubSprite(numbered3(half, number))->setVisible(true);
}

void P003_001::pushAnimation(bool tapped) {
    m_sceneLayout->getSubLayer("UI_pan")->runAction(moveBy(kPanelSeconds, kPanelExit));
    Common::sound.play("P003:0002");

    const Vec2 place = m_panLayer->getSavedPosition();
    if (!tapped)
        m_panLayer->setPosition(place + kDropHeight);
    TimedAction* fall =
        tapped ? sequence(sineIn(moveTo(0.35f, place)), rebound(30, 0.2f)) : sineIn(moveTo(0.2f, place));
    m_panLayer->runAction(sequence(fall, rebound(10, 0.1f), call([this] { shlefDownCallBack(); })));
}

void P003_001::shlefDownCallBack() {
    QVLayer* bar = m_sceneLayout->getSubLayer("potionLayer");
    bar->runAction(backOut(moveTo(1.3f, bar->getSavedPosition())));
}

} // namespace vellora
