/*
 * Builds the two-level menu and turns taps and drags on its items into changes to the dress. The
 * first level lists the categories, and each category's index is also the level number of its item
 * list and its row in kItemLists. A tap goes through the lock test to onItemClick, which picks the
 * change by category. A tapped colour or flower goes to all the zones in kZoneOrder, while a
 * dragged one goes to the zone it is dropped near; a dragged style or decoration acts like a tap
 * if it lands on the dress.
 */
#include "game/dress/P008.h"

#include "common/menus/LockHelper.h"
#include "common/scene/RunStatics.h"
#include "framework/utils/QVUtils.h"
#include "game/kit/FQUtility.h"

namespace vellora {
namespace {

// The count decides both how many pictures a list loads and how many of its items are given locks.
struct List {
    const char* folder;
    int count;
    LockCategory prices;
};

constexpr const char* kCategoryIcons = "game/03_minigame/P008/ui01/";
// Rows are found by category index, so their order must match the category constants.
constexpr List kItemLists[P008::kCategoryCount] = {
    {"game/03_minigame/P008/ui01_01/", P008::kStyleCount, LockCategory::DressStyle},
    {"game/03_minigame/P008/ui01_02/", P008::kColorCount, LockCategory::DressColor},
    {"game/03_minigame/P008/ui01_03/", P008::kFlowerCount, LockCategory::Stamp},
    {"game/03_minigame/P008/ui01_04/", P008::kDecorationCount, LockCategory::DressDeco},
};
constexpr int kCategorySpace = 26;
constexpr int kItemSpace = 20;
constexpr float kZoneReach = 300;

/// A list glides past its items only the first time that it comes out after the launch.
bool s_categoriesHaveGlided = false;
bool s_itemsHaveGlided[P008::kCategoryCount] = {};
// These two constants are there for the calls that initialise them, which pass the flags to
// RunStatics as the program loads.
const bool s_categoriesHaveGlidedTracked = RunStatics::track(s_categoriesHaveGlided);
const bool s_itemsHaveGlidedTracked = RunStatics::track(s_itemsHaveGlided);

} // namespace

std::vector<std::string> P008::getItemSlotPathVector(int level) {
    const std::string folder = "game/03_minigame/01_common/ui/";
    if (level == kCategoryLevel)
        return {folder + "iconButton.png", folder + "iconButton_p.png"};
    return {folder + "frame007.png", folder + "frame007_l.png"};
}

std::vector<std::string> P008::getItemContentPathVector(int level) {
    if (level == kCategoryLevel)
        return FQUtility::CreateFileList(kCategoryIcons, kCategoryCount, 1, 2);
    // Any other level is used directly as a row of kItemLists, so it must be a valid category.
    return FQUtility::CreateFileList(kItemLists[level].folder, kItemLists[level].count, 1, 2);
}

int P008::getItemSpace(int level) {
    return level == kCategoryLevel ? kCategorySpace : kItemSpace;
}

// Lists that have yet to glide are put at their far end now, so that glideToStart has a distance
// to cover when they come out. The others are left where they are.
void P008::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!s_categoriesHaveGlided)
        getLevel1List()->jumpToEnd();
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!s_itemsHaveGlided[category])
            getLevel2List(category)->jumpToEnd();
    }
}

void P008::scrollLeven1Showed(FQScrollLayer* list) {
    // The exchange sets the flag and tests its old value in one step, so later showings skip the
    // glide.
    if (!std::exchange(s_categoriesHaveGlided, true))
        list->glideToStart();
}

void P008::scrollLevel2ShowEnded(FQScrollLayer* list) {
    FQScrollBase::scrollLevel2ShowEnded(list);
    if (!std::exchange(s_itemsHaveGlided[getCategory()], true))
        list->glideToStart();
}

void P008::initLockStatus() {
    for (int category = 0; category < kCategoryCount; ++category) {
        const List& list = kItemLists[category];
        LockHelper::initLockOnScrollLayer(list.prices, getLevel2List(category)->getQVScrollLayer(), 0, list.count);
    }
}

// The callback sends its index through onItemClick, so an item obtained this way is applied just
// as a tapped one is. It holds the list by plain pointer, so the list must still exist when it
// runs.
bool P008::isLocked(FQScrollLayer* list, QVTouchEvent* event) {
    return offerIfPriced(list, event, kItemLists[getCategory()].prices,
                         [this, list](int index) { onItemClick(index, list); });
}

void P008::itemClickByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    FQScrollBase::itemClickByLevel_2(list, event);
    if (!isLocked(list, event))
        onItemClick(list->getSelectItemIndex(), list);
}

// Reached from taps, from the lock callback and from drops on the dress, so the check for a
// disabled menu covers all three.
void P008::onItemClick(int index, FQScrollLayer* list) {
    if (isMenuDisabled())
        return;
    switch (getCategory()) {
    case kStyles:
        return onClickChangeStyle(index);
    case kColors:
        return onClickChangeColor(index, list);
    case kFlowers:
        return onClickChangeFlower(index, list);
    default:
        return onClickChangeDecorate(index);
    }
}

void P008::onClickChangeStyle(int style) {
    changeZoneTexture(style, true, true);
}

void P008::onClickChangeColor(int color, const FQScrollLayer* list) {
    changeZoneColor(color, true);
    hintAtDragging(list, m_colorHintShown);
    sparkleOnDress();
}

void P008::onClickChangeFlower(int flower, const FQScrollLayer* list) {
    changeZoneFlower(flower);
    hintAtDragging(list, m_flowerHintShown);
    sparkleOnDress();
}

void P008::onClickChangeDecorate(int item) {
    const DecorateType type = mappingDecorateType(item);
    changeDecorate(mappingDecorateNameByType(type), item);
    sparkleAt(mappingDecratePosByType(type));
}

// The picture is tested first, so a missing one does not use up the hint. Colours and flowers have
// separate flags, and each gets its own hint.
void P008::hintAtDragging(const FQScrollLayer* list, bool& shown) {
    QVSprite* picture = list->getSelectItemContent();
    if (picture && !std::exchange(shown, true))
        fingerTips(picture);
}

bool P008::onItemMoveStartByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    FQScrollBase::onItemMoveStartByLevel_2(list, event);
    return isLocked(list, event);
}

// Returns whether the drop was used. Colours and flowers need a zone in reach; for the rest, the
// dragged picture has to overlap the "deco" sprite.
bool P008::onItemMovEndedByLevel_2(FQScrollLayer* list, QVTouchEvent* event) {
    const int category = getCategory();
    if (category == kColors || category == kFlowers)
        return dropOnZone(list);
    if (category == kDecorations)
        FQScrollBase::onItemMovEndedByLevel_2(list, event);
    const Rect dress = m_sceneLayout->getSubSprite("deco")->getContentRectInWorld();
    if (!dress.intersects(list->getSelectItemContent()->getContentRectInWorld()))
        return false;
    onItemClick(list->getSelectItemIndex(), list);
    return true;
}

// The zone node's tag serves as the zone index, so the tags in the layout must agree with the Zone
// values. A drop in reach counts as used even if the zone stays bare; it just gives no sparkles.
bool P008::dropOnZone(const FQScrollLayer* list) {
    const Node* zone = is_slot_item_interactive("zone_", list->getSelectItemContent(), kZoneReach);
    if (!zone)
        return false;
    const auto takeLeavesBare = [&, index = list->getSelectItemIndex()](int tag) {
        return getCategory() == kColors ? changeStyleAndColor(mappingSlotNameByZoneTag(tag), Change::Color, index)
                                        : changeFlower(mappingFlowerSlotNameByZoneTag(tag), index);
    };
    const int tag = zone->getTag();
    bool bare = takeLeavesBare(tag);
    // Sleeves go as a pair.
    if (tag == kLeftSleeve || tag == kRightSleeve)
        bare &= takeLeavesBare(tag == kLeftSleeve ? kRightSleeve : kLeftSleeve);
    if (!bare)
        sparkleAt(zone);
    return true;
}

// The node names end in the zone index, from "zone_0" up. The caller has to expect null when no
// zone is near enough.
Node* P008::is_slot_item_interactive(const std::string& prefix, const QVSprite* sprite, float distance) const {
    std::vector<Node*> zones;
    for (int tag = 0; tag < kZoneCount; ++tag)
        zones.push_back(m_sceneLayout->getSubNode(QVUtils::stringAddInt(prefix, tag, 1)));
    return FQUtility::DistanceShortest(sprite, zones, distance);
}

} // namespace vellora
