// An item that is pulled out keeps the touch and follows the finger unseen, since its list would clip it. A copy in
// the layout shows where it is, and a stand-in takes its place in the frame for good.

#include "game/pet/P005.h"

#include "common/Common.h"
#include "common/dialogs/TipDialog.h"
#include "common/menus/ListPull.h"
#include "common/menus/LockHelper.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr int kCopyZ = 500;
constexpr int kTipZ = 5000;
// Marks the short move out of the frame, so that it alone can be stopped once the finger leads the
// item, while the growing goes on.
constexpr int kLeaveFrameTag = 1;
/// The pets after it are won with the wand.
constexpr int kLastPotionPet = 8;
constexpr Vec2 kBesideFinger{30, 0};
constexpr float kPartMagnification = 2.4f;
constexpr float kTreatMagnification = 1.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kFlyBackSeconds = 0.2f;

// The item must still be a child of its frame. That holds during a drag too, as only the copy is
// placed in the layout.
QVSprite* frameOf(const Node* item) {
    return static_cast<QVSprite*>(item->getParent());
}

QVScrollLayer* listOf(const Node* item) {
    return static_cast<QVScrollLayer*>(frameOf(item)->getParent());
}

QVSprite* itemOf(const TipDialog* dialog) {
    return static_cast<QVSprite*>(dialog->getUserObject());
}

} // namespace

bool P005::isOnOffer(const QVSprite* item) const {
    // Steps without a list, such as Hatching or Drinking, give null here, so no item counts during
    // them.
    return listOf(item) == listOfStep();
}

bool P005::onPartsTouchAble(QVSprite* item, QVTouchEvent* event) {
    QVScrollLayer* list = listOf(item);
    return isOnOffer(item) && list->containsTouchLocation(*event->touch) && !list->isScrollPaused();
}

// Returns true only for an item that has been pulled out already. The move that pulls it out
// returns false, since pullOut brings the item to the finger with an action of its own.
bool P005::onPartsWillMoveTo(QVSprite* item, QVTouchEvent* event) {
    const Vec2 finger = event->touch->location;
    event->position = frameOf(item)->convertToNodeSpace(finger) + kBesideFinger;
    if (pulledCopy(item)) {
        item->stopActionByTag(kLeaveFrameTag);
        const bool overPet = m_pet->getContentRectInNode().contains(m_pet->convertToNodeSpace(finger));
        // Remembers whether the finger is over the pet; onPartsTouchEnded reads this to choose
        // between dropping and flying back.
        item->setUserData(overPet ? m_pet : nullptr);
        return true;
    }
    if (!isOnOffer(item) || listOf(item)->isScrollPaused() || !event->isDragOutRight(20, 20, 10))
        return false;
    if (showDialogIfLocked(item, event)) {
        playItemBounceEffect(item, kBounceStep);
        item->cancelThisTouch();
    } else {
        pullOut(item, event->position);
    }
    return false;
}

void P005::pullOut(QVSprite* item, Vec2 to) {
    QVScrollLayer* list = listOf(item);
    list->pauseScroll();
    list->updateScrollPosition(0, 0);
    item->stopAllActions();
    item->restoreSavedScale();
    creatNewSpriteOnScrollSide(item);

    // With a saved scale of 0.5, a part grows to 1.2 and a potion or food to 0.6.
    const float scale = item->getSavedScale() * (isBuildingEgg() ? kPartMagnification : kTreatMagnification);
    QVSprite* copy = copyItemTo(item, m_sceneLayout, kCopyZ);
    copy->runAction(scaleTo(kGrowSeconds, scale));
    copy->followNode(item);
    item->setUserObject(copy);
    item->setVisible(false);
    item->runAction(moveTo(0.1f, to))->setTag(kLeaveFrameTag);
    item->runAction(scaleTo(kGrowSeconds, scale));
    playPetsSkeletonAni(item);
}

void P005::creatNewSpriteOnScrollSide(QVSprite* item) {
    QVSprite* standIn = item->clone(true, true);
    standIn->setPosition(item->getSavedPosition());
    standIn->saveCurrentProperties();
    frameOf(item)->addChild(standIn, item->getLocalZOrder(), item->getTag());
}

void P005::playPetsSkeletonAni(const QVSprite* item) {
    if (!isBuildingEgg())
        m_pet->playPetsAniWithChooseFoodAndWater(item->getTag() == wish());
}

void P005::onPartsTouchEnded(QVSprite* item, QVTouchEvent* event) {
    QVScrollLayer* list = listOf(item);
    if (!pulledCopy(item)) {
        // Potions and foods have no click callback, so a tap on a locked one is answered here. A
        // tap on an unlocked one does nothing; it has to be dragged.
        const bool treatTapped = !isBuildingEgg() && isOnOffer(item) && item->isClick() && !list->isScrollPaused() &&
                                 list->containsTouchLocation(*event->touch);
        if (treatTapped && showDialogIfLocked(item, event))
            playItemBounceEffect(item, kBounceStep);
        return;
    }
    // pullOut paused the list, so it is resumed whichever way the drag ends.
    list->resumeScroll();
    list->updateScrollPosition(0, 0);
    if (item->getUserData() && isOnOffer(item))
        dropOnPet(item, event);
    else
        flyBack(item);
}

void P005::dropOnPet(QVSprite* item, QVTouchEvent* event) {
    onClickPartsItem(item, event);
    // The copy of a potion or of food is now the pet's to deal with.
    if (isOnOffer(item)) {
        // Still on offer means that a part was dropped, since a potion or food has moved the step
        // on by now. The copy must stop following before the item is removed below.
        QVSprite* copy = pulledCopy(item);
        copy->followNode(nullptr);
        copy->runAction(sequence(fadeOut(0.4f), removeSelf()));
    }
    item->removeFromParent();
}

void P005::flyBack(QVSprite* item) {
    QVSprite* copy = pulledCopy(item);
    copy->stopAllActions();
    copy->runAction(scaleTo(kFlyBackSeconds, item->getSavedScale()));
    const auto land = [copy] {
        Common::sound.play("Common:0012");
        copy->removeFromParent();
    };
    item->setEnabled(false);
    item->stopAllActions();
    item->runAction(sequence(moveTo(kFlyBackSeconds, item->getSavedPosition()), call(land), removeSelf()));
}

void P005::onClickPartsItem(QVSprite* item, QVTouchEvent* event) {
    if (!isOnOffer(item))
        return;
    playItemBounceEffect(item, kBounceStep);
    if (showDialogIfLocked(item, event))
        return;
    // The old frame is restored before the new one is lit, so choosing from the same frame twice
    // doesn't add the suffix twice.
    if (m_highlightedFrame)
        m_highlightedFrame->loadSpriteTextureRemoveSuffix("_", false);
    Common::sound.play("Common:0004");
    m_highlightedFrame = frameOf(item);
    m_highlightedFrame->loadSpriteTextureAddSuffix("_", "l", false);
    changePetsPartsFromType(item);
}

bool P005::isPetLocked(int pet) {
    // Pets 1 to 3 are free without a look at the saves; from 4 on the saves decide.
    return pet > kLastFreePet && GameManager::sharedGameManager()->getPetsLocked(pet);
}

bool P005::showDialogIfLocked(QVSprite* item, QVTouchEvent* event) {
    if (!isBuildingEgg()) {
        // Lock entries count from 0 and tags from 1, so tag 1 asks for entry 0. Callers have
        // checked isOnOffer, so any step but Potion is Food here.
        const LockCategory category = m_step == Step::Potion ? LockCategory::MagicPotion : LockCategory::MagicFood;
        return !LockHelper::onLockItemClick(frameOf(item), event, category, item->getTag() - 1, this);
    }
    if (!isPetLocked(item->getTag()))
        return false;
    // An item that can't be moved has its dialog open already, so another try reports it locked
    // without opening a second one. Closing the dialog makes it movable again.
    if (TipDialog* dialog = item->isMoveAble() ? TipDialog::create("game/json/p005_unlock.json") : nullptr) {
        item->setMoveAble(false);
        // The dialog's callbacks are static and find the item through this object.
        dialog->setUserObject(item);
        dialog->setOnOkCallBack(onClickDialogOk);
        dialog->setOnCloseCallBack(onClickDialogClose);
        dialog->show(this, kTipZ);
    }
    return true;
}

void P005::onClickDialogOk(TipDialog* dialog) {
    // Only locked pets get here, so tags 4 to 8 lead to the potions and 9 onwards to the wand.
    Loading::gotoScene(itemOf(dialog)->getTag() <= kLastPotionPet ? GameNumber::PotionBrewing
                                                                  : GameNumber::WandDecoration);
}

void P005::onClickDialogClose(TipDialog* dialog) {
    itemOf(dialog)->setMoveAble(true);
}

} // namespace vellora
