/*
 * Fills the crown menu and turns taps and drags on its items into changes of the crown. Both
 * gestures pass isLocked, which may make an offer instead; what gets through reaches onItemClick
 * or, for a dropped stone, changeStone. kItemLists is indexed by category, and its optional prices
 * decide whether a list has locks at all.
 */
#include "game/crown/P007.h"

#include "common/menus/LockHelper.h"
#include "common/scene/RunStatics.h"
#include "game/kit/FQUtility.h"

namespace vellora {
namespace {

struct List {
    const char* folder;
    int count;
    std::optional<LockCategory> prices;
};

constexpr List kCategoryList{"game/03_minigame/P007/ui01/", P007::kCategoryCount, std::nullopt};
constexpr List kItemLists[P007::kCategoryCount] = {
    {"game/03_minigame/P007/ui01_01/", P007::kCrownCount, LockCategory::TiaraStyle},
    {"game/03_minigame/P007/ui01_02/", 2, std::nullopt},
    {"game/03_minigame/P007/ui01_03/", P007::kStoneKinds, LockCategory::TiaraDeco},
};
constexpr int kCategorySpace = 26;
constexpr int kItemSpace = 20;

/// A list glides past its items only the first time that it comes out after the launch.
bool s_hasGlided[P007::kCategoryCount] = {};
const bool s_hasGlidedTracked = RunStatics::track(s_hasGlided);

} // namespace

std::vector<std::string> P007::getItemSlotPathVector(int level) {
    return {level == kCategoryLevel ? "game/03_minigame/01_common/ui/iconButton.png"
                                    : "game/03_minigame/01_common/ui/frame007.png"};
}

std::vector<std::string> P007::getItemContentPathVector(int level) {
    // Below the top level, the level number is the category.
    const List& list = level == kCategoryLevel ? kCategoryList : kItemLists[level];
    return FQUtility::CreateFileList(list.folder, list.count, 1, 2);
}

int P007::getItemSpace(int level) {
    return level == kCategoryLevel ? kCategorySpace : kItemSpace;
}

void P007::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    for (int category = 0; category < kCategoryCount; ++category) {
        // Starting from the far end gives glideToStart a way to go once the list is out.
        if (!s_hasGlided[category])
            getLevel2List(category)->jumpToEnd();
    }
}

void P007::scrollLevel2ShowEnded(FQScrollLayer* list) {
    initLockStatus();
    FQScrollBase::scrollLevel2ShowEnded(list);
    if (!std::exchange(s_hasGlided[getCategory()], true))
        list->glideToStart();
}

void P007::initLockStatus() {
    for (int category = 0; category < kCategoryCount; ++category) {
        if (const List& list = kItemLists[category]; list.prices)
            LockHelper::initLockOnScrollLayer(*list.prices, getLevel2List(category)->getQVScrollLayer(), 0, list.count);
    }
}

bool P007::isLocked(FQScrollLayer* list, QVTouchEvent* event) {
    const std::optional<LockCategory> prices = kItemLists[getCategory()].prices;
    // More than a test: the offer receives the change as a callback, so it can still be made after
    // this has returned true. The colours have no prices and are never locked.
    return prices && offerIfPriced(list, event, *prices, [this, list](int index) { onItemClick(index, list); });
}

void P007::itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    FQScrollBase::itemClickByLevel_2(list, event);
    if (!isLocked(list, event))
        onItemClick(list->getSelectItemIndex(), list);
}

// The index serves crowns and colours; the kind of a stone is read from the list's selection
// instead.
void P007::onItemClick(int index, FQScrollLayer* list) {
    // The callback of an offer may arrive when the design is finished and the menu already
    // disabled.
    if (isMenuDisabled())
        return;
    if (getCategory() == kCrowns)
        changeCrown(index, true);
    else if (getCategory() == kColors)
        changeCrownColor(index, true);
    else
        changeStoneByClick(list);
}

bool P007::onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    FQScrollBase::onItemMoveStartByLevel_2(list, event);
    const bool locked = isLocked(list, event);
    // Armed here and used up by the first move, so a drag flashes the empty slot once and not at
    // each step.
    m_dragFlashDue = !locked && getCategory() == kStones;
    return locked;
}

bool P007::onItemMovingByLevel_2(FQScrollLayer* list) {
    FQScrollBase::onItemMovingByLevel_2(list);
    if (std::exchange(m_dragFlashDue, false))
        flashEmptySlot();
    return false;
}

bool P007::onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    FQScrollBase::onItemMovEndedByLevel_2(list, event);
    m_dragFlashDue = false;
    if (getCategory() == kStones)
        return changeStone(list);
    // A crown or colour counts as dropped when its picture overlaps the crown. It then goes the
    // way of a tap, lock check included.
    if (!m_crown->getContentRectInWorld().intersects(list->getSelectItemContent()->getContentRectInWorld()))
        return false;
    itemClickByLevel_2(list, event);
    return true;
}

} // namespace vellora
