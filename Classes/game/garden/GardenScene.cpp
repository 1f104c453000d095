/*
 * Supplies the finger hint and the pull-out list that garden scenes build on. A derived scene
 * calls initList, which numbers and prepares the items, and supplies listenToItem, chooseItem and
 * onPlayTipsTimer. When an item is pulled out, the original goes on hidden under the finger, a
 * visible copy follows it, and a fresh item takes its place in the frame. The drag then ends in
 * useUpItem or returnItem, which both find the copy through the original. Saved positions and
 * scales tie these steps together, so they must be saved while an item is at rest.
 */
#include "game/garden/GardenScene.h"

#include "common/Common.h"
#include "common/menus/ListPull.h"
#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr const char* kTipsTimer = "tips";
constexpr float kFingerSpeed = 300;
constexpr int kButterflyZ = 30;
constexpr float kButterflyPause = 10;
constexpr float kButterflyCurveSeconds = 3;
constexpr Vec2 kItemFromFinger{30, 0};

} // namespace

std::string GardenScene::numbered(std::string_view name, int number) {
    return QVUtils::stringAddInt(name, number, 2);
}

// Gives null for null or for an object of another type, so callers test the result.
QVSprite* GardenScene::asSprite(Object* object) {
    return dynamic_cast<QVSprite*>(object);
}

// The point is brought into the node's own space, so the margin is in the node's units and scales
// with it.
bool GardenScene::covers(const Node& node, Vec2 point, float margin) {
    return Rect({0, 0}, node.getContentSize()).grown(margin).contains(node.convertToNodeSpace(point));
}

// The list is hidden while a snapshot is taken and shown again when it closes. Both need the list
// layer that initList finds.
void GardenScene::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    m_listLayer->setVisible(false);
}

void GardenScene::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    m_listLayer->setVisible(true);
}

void GardenScene::startButterfly(const char* pathFile) {
    initButterflyStayFly(std::string(kPictures) + pathFile, kButterflyZ, kButterflyPause, kButterflyCurveSeconds);
}

// Stopping first means that a second call restarts the wait and hides a finger already showing.
// The timer fires once, so another tip needs another call.
void GardenScene::beginPlayTipsTimer(float seconds) {
    stopPlayTipsTimer();
    scheduleOnce(kTipsTimer, seconds, [this](float) { onPlayTipsTimer(); });
}

void GardenScene::stopPlayTipsTimer() {
    hideFingerTips(m_fingerSprite);
    unschedule(kTipsTimer);
}

Vec2 GardenScene::getFingerParentPoint(const Node* node, Vec2 offset) const {
    // The offset is added in the space of the node's parent, before the point goes by way of the
    // window to the finger's parent.
    const Vec2 point = node->getParent()->convertToWorldSpace(node->getPosition() + offset);
    return m_fingerSprite->getParent()->convertToNodeSpace(point);
}

void GardenScene::pointTheWay(const Node* from, const Node* to, Vec2 fromOffset) {
    showFingerTips(m_fingerSprite, getFingerParentPoint(from, fromOffset), getFingerParentPoint(to), 0, kFingerSpeed);
}

void GardenScene::initList(const std::string& name, LockCategory category, int count) {
    m_listLayer = m_sceneLayout->getSubLayer("list");
    m_list = m_sceneLayout->getSubScrollLayer(name);
    m_category = category;
    int number = 1;
    for (const QVScrollItem* entry : m_list->getItems()) {
        // The number moves on only when a sprite is found, so an entry without the next tag is
        // passed over and leaves no gap in the numbering.
        if (QVSprite* item = asSprite(entry->getContentNode()->getChildByTag(number))) {
            item->setUserTag(static_cast<float>(number++));
            prepareItem(item);
        }
    }
    LockHelper::initLockOnScrollLayer(category, m_list, 0, count);
}

void GardenScene::placeList(float x, float lowering) {
    // With a window 640 high, a list 500 high and a lowering of 20, the y is (640 - 500) / 2 - 20
    // = 50.
    m_listLayer->setPositionWorld({x, (m_winSize.height - m_listLayer->getContentSize().height) / 2 - lowering});
    m_listLayer->saveCurrentPosition();
}

void GardenScene::prepareItem(QVSprite* item) {
    item->noClickMoveEffect();
    item->setTouchSwallowsTouches(false);
    item->saveCurrentProperties();
    listenToItem(item);
}

bool GardenScene::isListReadyFor(const QVTouchEvent& event) const {
    return m_list->containsTouchLocation(*event.touch) && !m_list->isScrollPaused();
}

bool GardenScene::acceptItemTouch(const QVTouchEvent& event) const {
    if (!isListReadyFor(event))
        return false;
    Common::sound.play("Common:0004");
    return true;
}

bool GardenScene::isItemAvailable(QVSprite* item, QVTouchEvent* event) {
    const int tag = item->getTag();
    // Tags count from 1 and prices from 0, so item 3 asks for price 2. The callback keeps the tag
    // and not the sprite, and looks the item up in its frame when it runs.
    const auto onBought = [this, tag](Node* frame, QVTouchEvent*) { onClickLockItemCallBack(frame, tag); };
    return LockHelper::onLockItemClick(item->getParent(), event, m_category, tag - 1, this, true, onBought);
}

void GardenScene::onClickLockItemCallBack(Node* frame, int tag) {
    if (QVSprite* item = asSprite(frame->getChildByTag(tag)))
        chooseItem(item);
}

void GardenScene::tryToPullOut(QVSprite* item, QVTouchEvent* event, float scale) {
    if (!event->isDragOutRight(20, 20, 10))
        return;
    // Cancelling the touch ends the drag, so a locked item stays in its frame.
    if (!isItemAvailable(item, event)) {
        item->cancelThisTouch(event->touch);
        return;
    }
    m_list->pauseScroll();
    m_list->updateScrollPosition(0, 0);

    // The copy is made before the original is scaled and hidden, so it starts out looking like the
    // item at rest. It hangs from the scene layout, outside the list.
    QVSprite* copy = copyItemTo(item, m_sceneLayout, kCopyZ);
    copy->setName("carried");
    copy->runAction(scaleTo(0.2f, scale));
    copy->followNode(item);

    item->runAction(moveTo(0.1f, item->getParent()->convertToNodeSpace(event->touch->location) + kItemFromFinger));
    item->runAction(scaleTo(0.2f, scale));
    item->setVisible(false);
    item->setUserObject(copy);
    creatNewSpriteOnScrollSide(item);
}

// The original is already moving, scaling and hidden, so its saved position and scale are used and
// the clone is made visible. prepareItem comes after these, because it saves them as the
// replacement's own resting state.
QVSprite* GardenScene::creatNewSpriteOnScrollSide(QVSprite* item) {
    QVSprite* replacement = item->clone(false, true);
    replacement->setPosition(item->getSavedPosition());
    replacement->setScale(item->getSavedScale());
    replacement->setVisible(true);
    item->getParent()->addChild(replacement, item->getLocalZOrder(), item->getTag());
    prepareItem(replacement);
    return replacement;
}

void GardenScene::useUpItem(QVSprite* item) {
    QVSprite* copy = letGoOfCopy(item, m_list);
    // The copy must stop following before the item is removed, and then fades where it is.
    copy->followNode(nullptr);
    copy->runActionFadeOut(0.4f);
    item->removeFromParent();
}

void GardenScene::returnItem(QVSprite* item) {
    QVSprite* copy = letGoOfCopy(item, m_list);
    // The item takes no more touches on its way back. It is still hidden, and the copy that
    // follows it is what the player sees. Both go on arrival, as the frame already has its
    // replacement.
    item->setEnabled(false);
    item->stopAllActions();
    item->runAction(
        sequence(moveTo(0.2f, item->getSavedPosition()), call([copy] { copy->removeFromParent(); }), removeSelf()));
}

} // namespace vellora
