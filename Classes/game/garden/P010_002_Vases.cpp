/*
 * Changes the vase when an item of the scroll list is tapped or dropped on it. A drag first pulls
 * the item out of the list, then notes on each move whether the finger is over the vase, and the
 * release acts on that note.
 */
#include "game/garden/P010_002.h"

#include "common/Common.h"
#include "common/menus/ListPull.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr Vec2 kItemInFrame{69, 52};
constexpr float kCarriedScale = 1.5f;
constexpr int64_t kClickMilliseconds = 500;

} // namespace

void P010_002::listenToItem(QVSprite* item) {
    item->setSavedPosition(kItemInFrame);
    item->setOnClick([this, item](Node*, QVTouchEvent* event) { onClickVaseItem(item, event); });
    item->setOnTouchAble([this](Node*, QVTouchEvent* event) { return onVaseScrollItemTouchAble(*event); });
    item->setOnWillMoveTo([this, item](Node*, QVTouchEvent* event) { return onVaseScrollItemWillMoveTo(item, event); });
    item->setOnTouchEnded([this, item](Node*, QVTouchEvent* event) { onVaseScrollItemTouchEnded(item, event); });
}

QVSprite* P010_002::creatNewSpriteOnScrollSide(QVSprite* item) {
    QVSprite* replacement = GardenScene::creatNewSpriteOnScrollSide(item);
    replacement->setLocalZOrder(item->getLocalZOrder() + 1);
    replacement->saveCurrentZOrder();
    return replacement;
}

void P010_002::onClickVaseItem(QVSprite* item, QVTouchEvent* event) {
    if (QVUtils::canClick("valse", kClickMilliseconds) && isItemAvailable(item, event))
        setNewValueItem(item);
}

bool P010_002::onVaseScrollItemWillMoveTo(QVSprite* item, QVTouchEvent* event) {
    // While the list can still scroll, the move is refused and only tried as a pull; the item
    // follows the finger once scrolling is paused.
    if (!m_list->isScrollPaused()) {
        tryToPullOut(item, event, kCarriedScale);
        return false;
    }
    // The user data serves as a flag: non-null means that the last move was over the vase.
    // onVaseScrollItemTouchEnded reads it.
    item->setUserData(covers(*m_vase, event->touch->location) ? m_vase : nullptr);
    return true;
}

void P010_002::onVaseScrollItemTouchEnded(QVSprite* item, QVTouchEvent* event) {
    if (!pulledCopy(item)) {
        item->restoreSavedPosition(0.2f);
    } else if (item->getUserData()) {
        // The item is still needed for its tag and frame here, so it is used up only afterwards.
        onClickVaseItem(item, event);
        useUpItem(item);
    } else {
        returnItem(item);
    }
}

void P010_002::setNewValueItem(QVSprite* item) {
    Common::sound.play("P010:0024");
    setSelectbgSprite(item);
    playItemBounceEffect(item, kBounceStep);
    changeVaseFromItem(static_cast<int>(item->getUserTag()));
}

// A number outside 1 to kVases falls back to vase 1. Front and back pictures are changed together
// so that they match.
void P010_002::changeVaseFromItem(int number) {
    const std::string stem = kPictures + numbered("vase", number >= 1 && number <= kVases ? number : 1);
    m_vase->loadSpriteTexture(stem + ".png");
    m_vaseBack->loadSpriteTexture(stem + "_a.png");
    playParticle("particles/yellowstar.plist", m_vase, m_vase->getPositionWorld(), kParticleZ);
}

void P010_002::setSelectbgSprite(const QVSprite* item) {
    // The old frame is reset before the new one is marked, so choosing the same item twice still
    // leaves it marked.
    if (m_selectedFrame)
        m_selectedFrame->loadSpriteTextureRemoveSuffix("_", false);
    m_selectedFrame = asSprite(item->getParent());
    m_selectedFrame->loadSpriteTextureAddSuffix("_", "p", false);
}

} // namespace vellora
