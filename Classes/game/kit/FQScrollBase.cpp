/*
 * Runs a menu of two levels: a list of categories, and for each category a list of items.
 * m_currentList is the item list that is out or on its way, or null. Choosing another category
 * sends the current list in, and its hidden callback brings the new one out; choosing the same
 * category again closes it. While a new list is coming, categories cannot be chosen until it
 * reports that it is shown. initAllScrollLayer must run before the methods that move, show or
 * disable the lists.
 */
#include "game/kit/FQScrollBase.h"

#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "game/kit/FQBase.h"
#include "game/kit/FQTips.h"

#include <cmath>

namespace vellora {
namespace {

// Items lie below the categories, so the strip by which the lists overlap is covered by the
// category list.
constexpr int kCategoriesZ = 88;
constexpr int kItemsZ = 87;
constexpr float kListOverlap = 30;
constexpr float kCategoryScale = 0.97f;
constexpr float kItemScale = 0.9f;
constexpr float kDraggedScale = 1.5f;
constexpr Size kCategoryExtraSize{9, 0};
constexpr Size kItemExtraSize{0, -20};
constexpr float kHintSeconds = 6;
constexpr float kResetSeconds = 0.1f;

void unlight(const QVScrollItem* item) {
    if (item)
        item->getContentBase()->loadSpriteTextureRemoveSuffix("_", false);
}

// The old light goes out first, so an item that is both the previous and the present selection
// ends lit. There must be a present selection; the previous one may be null.
void moveLightToSelection(const FQScrollLayer& list, const char* suffix) {
    unlight(list.getPrevSelectItemm());
    list.getSelectItemm()->getContentBase()->loadSpriteTextureAddSuffix("_", suffix, false);
}

} // namespace

Size FQScrollBase::getItemWHoffest(int level) {
    return level == kCategoryLevel ? kCategoryExtraSize : kItemExtraSize;
}

float FQScrollBase::getItemScale(int) {
    return kItemScale;
}

void FQScrollBase::initAllScrollLayer() {
    createScrollLayerLevel_1();
    // The category list must exist by now: it gives the number of item lists, and their positions
    // depend on its size.
    for (int category = 0; category < m_level1List->getItemNum(); ++category)
        createScrollLayerLevel_2(category);
}

// `level` is kCategoryLevel or the index of a category, so that constant must not equal any index
// in use. Categories can be selected but not dragged; items can be clicked and dragged.
fqScrollLayerDef FQScrollBase::describeList(int level) {
    const bool categories = level == kCategoryLevel;
    return {.slotPaths = getItemSlotPathVector(level),
            .contentPaths = getItemContentPathVector(level),
            .viewRect = getScrollRect(level),
            .allowScroll = !categories || getLevel1Scroll(),
            .itemScale = categories ? kCategoryScale : getItemScale(level),
            .itemSpace = static_cast<float>(getItemSpace(level)),
            .itemExtraSize = getItemWHoffest(level),
            .itemClickAble = !categories,
            .itemSelectAble = categories,
            .itemMoveAble = !categories,
            .itemEffect = {.scale = categories ? 1 : kDraggedScale},
            .bgFramePath = getBgFramePath(level)};
}

void FQScrollBase::createScrollLayerLevel_1() {
    m_level1List = FQScrollLayer::create(describeList(kCategoryLevel));
    m_level1List->setPosition(calcScrollLayerLevel1Position() - Vec2(FQScrollLayer::kEntryDistance, 0));
    m_level1List->setCallBack_itemSelect(std::bind_front(&FQScrollBase::itemSelectByLevel_1, this));
    m_level1List->setCallBack_scrollLayerShowed(std::bind_front(&FQScrollBase::scrollLeven1Showed, this));
    getInstanceNode()->addChild(m_level1List, kCategoriesZ);
    hintAt(m_level1List);
}

void FQScrollBase::createScrollLayerLevel_2(int category) {
    FQScrollLayer* list = m_level2Lists.emplace_back(FQScrollLayer::create(describeList(category)));
    list->setPosition(calcScrollLayerLevel2Position(list));
    list->setCallBack_scrollLayerHided([this](FQScrollLayer*) {
        // By now m_currentList is the list that follows this one, or null if the category was
        // closed.
        if (m_currentList)
            m_currentList->show();
    });
    list->setCallBack_scrollLayerShowed(std::bind_front(&FQScrollBase::scrollLevel2ShowEnded, this));
    list->setCallBack_itemClick(std::bind_front(&FQScrollBase::itemClickByLevel_2, this));
    list->setCallBack_itemMoveStart(std::bind_front(&FQScrollBase::onItemMoveStartByLevel_2, this));
    list->setCallBack_itemMoving(std::bind_front(&FQScrollBase::onItemMovingByLevel_2, this));
    list->setCallBack_itemMoveEnded(std::bind_front(&FQScrollBase::onItemMovEndedByLevel_2, this));
    getInstanceNode()->addChild(list, kItemsZ);
}

Vec2 FQScrollBase::calcScrollLayerLevel1Position() const {
    const Size size = m_level1List->getContentSize();
    return {std::trunc(size.width / 2), std::trunc(size.height / 2 + size.height / 6)};
}

Vec2 FQScrollBase::calcScrollLayerLevel2Position(const FQScrollLayer* list) const {
    // For lists placed by their middles, half the sum of the widths sets them edge to edge: widths
    // of 200 and 300 give 250, and 220 after the overlap of 30.
    const float widths = m_level1List->getContentSize().width + list->getContentSize().width;
    return calcScrollLayerLevel1Position() + Vec2(std::trunc(widths / 2 - kListOverlap), 0);
}

void FQScrollBase::resetScrollLayerPosition() {
    m_level1List->runAction(moveTo(kResetSeconds, calcScrollLayerLevel1Position()));
    for (FQScrollLayer* list : m_level2Lists)
        list->runAction(moveTo(kResetSeconds, calcScrollLayerLevel2Position(list)));
}

void FQScrollBase::itemSelectByLevel_1(FQScrollLayer* list) {
    FQScrollLayer* target = getLevel2List(list->getSelectItemIndex());
    FQScrollLayer::bounce(list->getSelectItemContent());
    if (target == m_currentList) {
        // Cleared before the list hides, so that the hidden callback finds nothing to bring out.
        m_currentList = nullptr;
        target->hide();
        unlight(list->getPrevSelectItemm());
        return;
    }

    m_previousList = std::exchange(m_currentList, target);
    // A list that has gone in brings out the current one.
    if (m_previousList)
        m_previousList->hide();
    else
        target->show();
    list->setItemSelectAble(false);
    hintAt(target);
    moveLightToSelection(*list, "p");
}

void FQScrollBase::scrollLevel2ShowEnded(FQScrollLayer*) {
    m_level1List->setItemSelectAble(true);
}

void FQScrollBase::itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent*) {
    highlightChosenItem(list);
}

bool FQScrollBase::onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent*) {
    highlightChosenItem(list);
    return false;
}

bool FQScrollBase::onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent*) {
    unlight(list->getSelectItemm());
    return false;
}

void FQScrollBase::onItemTouch(Node* node) {
    getInstanceNode()->fingerTips(node);
}

void FQScrollBase::highlightChosenItem(const FQScrollLayer* list) {
    dropHint();
    moveLightToSelection(*list, "l");
}

void FQScrollBase::hintAt(const FQScrollLayer* list) {
    // The old hint goes first, even if no new one can be made.
    dropHint();
    m_tips = FQTips::createWithTipTarget(list->getFirstItem());
    if (!m_tips)
        return;
    getInstanceNode()->addChild(m_tips, FQBase::kFrontZ);
    m_tips->scheduleTipsInDelay(kHintSeconds, kHintSeconds);
}

void FQScrollBase::dropHint() {
    // The pointer is cleared at once, so a second call does nothing.
    if (FQTips* tips = std::exchange(m_tips, nullptr))
        tips->unScheduleTips();
}

bool FQScrollBase::offerIfPriced(const FQScrollLayer* list, QVTouchEvent* event, LockCategory prices,
                                 std::function<void(int)> onPurchase) {
    // Taken now, so the purchase goes to the item that was pressed, even if the selection has
    // moved on by then.
    const int index = list->getSelectItemIndex();
    return !LockHelper::onLockItemClick(list->getSelectItemm()->getContentNode(), event, prices, index,
                                        getInstanceNode(), true,
                                        [index, then = std::move(onPurchase)](Node*, QVTouchEvent*) { then(index); });
}

void FQScrollBase::disableMenu() {
    m_menuDisabled = true;
    dropHint();
    m_level1List->disable();
    for (FQScrollLayer* list : m_level2Lists)
        list->disable();
}

void FQScrollBase::putMenuAway() {
    disableMenu();
    // This must come before m_menuAway is set, because from then on setMenuVisible returns at
    // once, for showing as well as hiding.
    setMenuVisible(false);
    // With no current list, one that is still going in brings nothing out after it.
    m_currentList = nullptr;
    m_menuAway = true;
}

void FQScrollBase::setMenuVisible(bool visible) {
    if (m_menuAway)
        return;
    if (FQBase* scene = getInstanceNode(); !visible)
        scene->hideFingerTips(scene->getFingerSprite());
    m_level1List->setVisible(visible);
    // Only the current list comes back; the others stay hidden until they are chosen.
    for (FQScrollLayer* list : m_level2Lists)
        list->setVisible(visible && list == m_currentList);
}

} // namespace vellora
