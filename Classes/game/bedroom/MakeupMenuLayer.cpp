/*
 * Runs the wardrobe menu: a vertical list of kinds beside a vertical list of rows with two items
 * each. Because the list's entries are rows, selecting, restoring and lock marking all reach the
 * items through the row class. Clicks go through a time gate and an availability check, while
 * drags on an item's picture are passed straight to the bedroom. A kind's first click may also
 * slide its list once from end to end as a hint that there is more.
 */
#include "game/bedroom/MakeupMenuLayer.h"

#include "common/menus/LockHelper.h"
#include "common/saves/GameManager.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/MenuParts.h"
#include "game/bedroom/P001_P002.h"
#include "tables/AtlasTemplate.h"

namespace vellora {
namespace {

using namespace bedroom;

constexpr float kCategorySpace = 20;
constexpr int kItemsInRow = 2;
// Negative, so that the frames in a row overlap.
constexpr float kItemGap = -10;
constexpr int kFewestHintedRows = 4;
constexpr float kHintSpeed = 600; // Units a second.
constexpr int kDIYDialogMilliseconds = 500;
constexpr float kLockRefreshSeconds = 1;

} // namespace

// Marks the items and books its own next run a second later, so the lock marks keep up with
// changes while the list is shown.
void LockHelper::initLockOnMakeupScrollLayer(LockCategory category, QVScrollLayer* list) {
    // Drops the run that is still waiting, so that a list never has more than one refresh going.
    list->stopActionByTag(kRefreshTag);
    list->runAction(tagged(
        kRefreshTag, sequence(delay(kLockRefreshSeconds), call([=] { initLockOnMakeupScrollLayer(category, list); }))));
    for (TwoDimMenuItem* item : MakeupMenuItemRow::itemsOf(list)) {
        if (item->getIndex() < PrincessOutfit::kFirstDesign) {
            // Lock numbers start at 1, item indexes at 0.
            markItem(item, category, item->getIndex() + 1);
        } else {
            // The player's own works and the places for them are never locked.
            clearLockStatus(item);
            item->setUserString(kAvailable);
        }
    }
}

MakeupMenuLayer* MakeupMenuLayer::create(P001_P002* owner, const std::string& file, int category) {
    return make<MakeupMenuLayer>(owner, file, category);
}

// The base class must store the owner and load the layout before the rest can bind to the one and
// measure the other.
bool MakeupMenuLayer::init(QVBase* owner, const std::string& file, int category) {
    if (!TwoDimMenuLayer::init(owner, file, category))
        return false;
    m_onOwnerClick = std::bind_front(&P001_P002::onMakeupItemChanged, bedroom());
    m_onOwnerCancel = std::bind_front(&P001_P002::onMakeupItemCancelled, bedroom());
    // The layout's sample icons are not part of either list.
    for (const char* sample : {"icon_a", "icon_b", "icon_c"})
        m_layout->removeSubNode(sample);
    setAnchorIgnoredForPosition(false);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(m_layout->getContentSize());
    return true;
}

P001_P002* MakeupMenuLayer::bedroom() const {
    return static_cast<P001_P002*>(m_owner);
}

int MakeupMenuLayer::getItemCount(PrincessMakeupKind kind) {
    const MakeupKindRow* row = MakeupKindRow::of(kind);
    if (!row)
        return -1;
    const AtlasTemplate* album = GameManager::sharedGameManager()->getAtlasFromType(row->album);
    // A kind with 10 built-in items and an album of 8 has 18 places, filled or not. Without an
    // album only the built-in ones count.
    return row->builtInCount + (album ? album->count : 0);
}

bool MakeupMenuLayer::isCancellableCategory(PrincessMakeupKind kind) {
    const MakeupKindRow* row = MakeupKindRow::of(kind);
    return row && row->cancellable;
}

LockCategory MakeupMenuLayer::getLockCategory(PrincessMakeupKind kind) {
    const MakeupKindRow* row = MakeupKindRow::of(kind);
    return row ? row->lock : LockCategory{};
}

void MakeupMenuLayer::initCategoryScroll() {
    m_layout->getSubLayer(kCategoryLayer)->removeAllChildren();
    std::vector<QVLayer*> buttons;
    for (int kind = 0; kind < PrincessOutfit::kKindCount; ++kind)
        buttons.push_back(MakeupMenuCategory::create(kind));
    m_categoryScroll = addList(QVVScrollLayer::create(), kCategoryLayer, buttons, kCategorySpace,
                               std::bind_front(&MakeupMenuLayer::onCategoryClick, this));
}

void MakeupMenuLayer::initItemScroll(int category) {
    const auto kind = static_cast<PrincessMakeupKind>(category);
    m_selectedCategory = category;

    std::vector<QVLayer*> rows;
    std::vector<TwoDimMenuItem*> items;
    const int count = getItemCount(kind);
    for (int index = 0; index < count; ++index) {
        items.push_back(createItem(kind, index));
        // A row is closed when it is full or when the items run out: 5 items make rows of 2, 2 and
        // 1. The exchange empties the vector for the next row.
        if (items.size() == kItemsInRow || index == count - 1)
            rows.push_back(MakeupMenuItemRow::create(std::exchange(items, {}), kItemGap, 0));
    }
    // No click callback here, since the entries are rows; each item got its own in `createItem`.
    m_itemScroll = addList(QVVScrollLayer::create(), kItemLayer, rows, 0);
    LockHelper::initLockOnMakeupScrollLayer(getLockCategory(kind), m_itemScroll);
}

MakeupMenuItem* MakeupMenuLayer::createItem(PrincessMakeupKind kind, int index) {
    auto* item = MakeupMenuItem::create(static_cast<int>(kind), index, MakeupMenuItem::isItemNew(kind, index),
                                        isCancellableCategory(kind));
    // Unswallowed touches also reach what lies behind the item, so the list can still be scrolled
    // from on top of it. The picture below is set up alike.
    item->setTouchSwallowsTouches(false);
    item->noClickMoveEffect();
    item->setOnClick(std::bind_front(&MakeupMenuLayer::onItemClick, this));

    // However small the picture, it can be pulled out from anywhere on its frame.
    QVSprite* picture = item->getIcon();
    // The frame's touch area is in the item's coordinates, but the picture wants its own, hence
    // the inverse transform. At an icon scale of 0.5 an area 100 wide becomes 200 wide in the
    // picture's units.
    picture->setCustomizeTouchRect(
        transformRect(inverted(picture->getNodeToParentTransform()), item->getCustomizeTouchRect()));
    picture->setTouchSwallowsTouches(false);
    picture->noClickMoveEffect();
    picture->setOnTouchAble(std::bind_front(&P001_P002::onMakeupItemTouchAble, bedroom()));
    picture->setOnWillMoveTo(std::bind_front(&P001_P002::onMakeupItemTouchMoved, bedroom()));
    picture->setOnTouchEnded(std::bind_front(&P001_P002::onMakeupItemTouchEnded, bedroom()));
    return item;
}

// Finds the item by its place, which relies on rows being filled in index order: item 7 is in row
// 3 at position 1. A negative index means that nothing is worn.
void MakeupMenuLayer::restoreSelectedItem() {
    const int worn = P001_P002::getSavedMakeupItem(static_cast<PrincessMakeupKind>(m_selectedCategory));
    const QVScrollItem* entry = worn < 0 ? nullptr : m_itemScroll->getItem(worn / kItemsInRow);
    if (!entry)
        return;
    if (TwoDimMenuItem* item = static_cast<MakeupMenuItemRow*>(entry->getContentNode())->getItem(worn % kItemsInRow))
        item->setSelectStatus(true);
}

// The list holds rows, so the items are collected from them first. An index that no item has
// leaves all of them unselected.
void MakeupMenuLayer::setItemSelectStatus(int item) {
    m_selectedItem = item;
    for (TwoDimMenuItem* each : MakeupMenuItemRow::itemsOf(m_itemScroll))
        each->setSelectStatus(each->getIndex() == item);
}

// Unlike `setItemSelectStatus`, leaves the state of the given item itself alone.
void MakeupMenuLayer::unselectOtherItems(int item) {
    if (m_multipleSelection)
        return;
    m_selectedItem = item;
    for (TwoDimMenuItem* each : MakeupMenuItemRow::itemsOf(m_itemScroll)) {
        if (each->getIndex() != item)
            each->setSelectStatus(false);
    }
}

void MakeupMenuLayer::onCategoryClick(Node* node, QVTouchEvent* event) {
    // Goes first, because the hint works on the list and the category that are current after the
    // click.
    TwoDimMenuLayer::onCategoryClick(node, event);
    showItemsInScroll();
}

void MakeupMenuLayer::onItemClick(Node* node, QVTouchEvent* event) {
    if (!QVUtils::canClick("PRINCESS_MAKEUP_ITEM", kItemClickMilliseconds))
        return;
    TwoDimMenuLayer::onItemClick(node, event);
    // The first accepted click on a new work takes its badge away.
    if (auto* item = static_cast<MakeupMenuItem*>(node); item->isNew())
        item->onNewItemClick();
}

bool MakeupMenuLayer::isItemAvailable(Node* node, QVTouchEvent* event) {
    auto* item = static_cast<MakeupMenuItem*>(node);
    if (item->isAvailable()) {
        // An item with something in it still has to pass the lock check, which may hand the click
        // back to `onItemClick`.
        return LockHelper::onLockItemClick(item, event, getLockCategory(item->getKind()), item->getIndex(), bedroom(),
                                           true, std::bind_front(&MakeupMenuLayer::onItemClick, this));
    }
    // An empty place cannot be worn. It brings up the dialog instead, with a gate of its own so
    // that quick taps do not stack dialogs.
    if (QVUtils::canClick("DIY_DIALOG", kDIYDialogMilliseconds))
        bedroom()->showDIYTipDialog(item);
    return false;
}

void MakeupMenuLayer::showItemsInScroll() {
    // Kind 2 has bit 4. Lists of fewer than 4 rows return before their bit is set, so one that
    // grows later still gets its slide: 5 items make 3 rows and stay still, 10 make 5 and slide.
    const int bit = 1 << m_selectedCategory;
    if ((m_showItemsInScroll & bit) || m_itemScroll->getItemCount() < kFewestHintedRows)
        return;
    m_showItemsInScroll |= bit;
    slideThrough(m_itemScroll);
}

void MakeupMenuLayer::slideThrough(QVScrollLayer* list) {
    const float x = list->getPositionX();
    // Only the height changes; both ends keep the list's own x.
    PBase::runActionScrollLayer(list, {x, list->getMaxPosition()}, {x, list->getMinPosition()}, kHintSpeed);
}

// Each hold must be followed by a release, as both lists stay disabled and paused until then.
void MakeupMenuLayer::setListsHeld(bool held) {
    for (QVScrollLayer* list : {m_categoryScroll, m_itemScroll}) {
        list->setEnabled(!held);
        if (held) {
            list->pauseScroll();
        } else {
            list->resumeScroll();
            list->updateScrollPosition(0, 0);
        }
    }
}

} // namespace vellora
