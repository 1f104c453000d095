/*
 * Builds the bedroom's furnishing menu out of two horizontal lists, one of kinds and one of the
 * chosen kind's items. A table indexed by kind supplies the word for picture names and the lock
 * category, and the static getters give neutral answers for a kind outside it. The base class's
 * init has to have filled both lists before this class's init goes on to use them. Clicks pass a
 * time gate and the lock check, and choices reach the bedroom through the two callbacks bound in
 * init.
 */
#include "game/bedroom/DecorMenuLayer.h"

#include "common/menus/LockHelper.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/MenuParts.h"
#include "game/bedroom/P001_P002.h"

#include <algorithm>

namespace vellora {
namespace {

using namespace bedroom;

struct KindRow {
    const char* prefix;
    LockCategory lock;
};

// The row's position is the numeric value of its `RoomKind`, so the rows must stay in the order of
// that enum.
constexpr KindRow kKinds[kRoomKindCount] = {
    {"bed", LockCategory::Bed},       {"chest", LockCategory::Chest},   {"window", LockCategory::Window},
    {"mirror", LockCategory::Mirror}, {"carpet", LockCategory::Carpet}, {"decorate", LockCategory::Decorate},
};

constexpr const char* kIconFolder = "game/03_minigame/P001/ui/";
constexpr float kCategoryScale = 0.63f;
constexpr float kCategoryIconHeight = 35;
constexpr float kCategorySpace = 13;
constexpr float kCategoryShift = 2;
constexpr float kItemScale = 0.8f;
constexpr float kItemIconHeight = 50;
constexpr float kCarpetIconScale = 0.78f;
constexpr float kItemSpace = 16;
constexpr float kItemShift = 10;

// Takes kinds cast from plain ints, so it checks both ends of the range. Callers must handle the
// null that an unknown kind gives.
const KindRow* rowOf(RoomKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kRoomKindCount ? &kKinds[index] : nullptr;
}

// Only ever shrinks: at a height of 35 an icon 70 high gets scale 0.5, while one 20 high keeps
// scale 1.
void shrinkToHeight(Node* icon, float height) {
    icon->setScale(std::min(1.0f, height / icon->getContentSize().height));
}

// Goes through the list's parent, so the list must already be attached. Whatever else lies in the
// same layer of the layout is hidden but not removed.
void hideSiblings(const Node* list) {
    for (Node* child : list->getParent()->getChildren())
        child->setVisible(child == list);
}

} // namespace

void DecorMenuCategory::loadBackgroundSprite() {
    addBackgrounds(kRosette, kSelectedRosette, kCategoryScale);
}

void DecorMenuCategory::loadIconSprite() {
    const std::string prefix = DecorMenuItem::getItemPrefix(static_cast<RoomKind>(m_index));
    addIcon(kIconFolder + (prefix.empty() ? "" : "b_" + prefix + ".png"));
    shrinkToHeight(m_icon, kCategoryIconHeight);
}

std::string DecorMenuItem::getItemPrefix(RoomKind kind) {
    return rowOf(kind) ? rowOf(kind)->prefix : "";
}

// Items count from 0 but their pictures from 1, so item 0 takes the picture numbered 1.
std::string DecorMenuItem::getIconFileName(RoomKind kind, int index) {
    return QVUtils::stringAddInt(kIconFolder + getItemPrefix(kind), index + 1, 2) + ".png";
}

void DecorMenuItem::loadBackgroundSprite() {
    addBackgrounds(kFrame, kSelectedFrame, kItemScale);
}

void DecorMenuItem::loadIconSprite() {
    addIcon(getIconFileName(getKind(), m_index));
    // Carpets get a fixed scale instead of one worked out from the picture's height.
    if (getKind() == RoomKind::Carpet)
        m_icon->setScale(kCarpetIconScale);
    else
        shrinkToHeight(m_icon, kItemIconHeight);
}

DecorMenuLayer* DecorMenuLayer::create(P001_P002* owner, const std::string& file, int category) {
    return make<DecorMenuLayer>(owner, file, category);
}

bool DecorMenuLayer::init(QVBase* owner, const std::string& file, int category) {
    if (!TwoDimMenuLayer::init(owner, file, category))
        return false;
    // The callbacks hold a plain pointer to the bedroom, which `bedroom()` can give only after the
    // base class has stored the owner.
    m_onOwnerClick = std::bind_front(&P001_P002::onDecorationChanged, bedroom());
    m_onOwnerCancel = std::bind_front(&P001_P002::onDecorationCancelled, bedroom());
    m_layout->getSubLayer(kCategoryLayer)->setVisible(true);
    hideSiblings(m_categoryScroll);
    hideSiblings(m_itemScroll);
    setContentSize(m_layout->getContentSize());
    return true;
}

// The cast is unchecked, which is why the owner must be a `P001_P002`.
P001_P002* DecorMenuLayer::bedroom() const {
    return static_cast<P001_P002*>(m_owner);
}

LockCategory DecorMenuLayer::getLockCategory(RoomKind kind) {
    return rowOf(kind) ? rowOf(kind)->lock : LockCategory{};
}

// The -1 for an unknown kind makes the loop in `initItemScroll` run not even once, so the list is
// simply empty.
int DecorMenuLayer::getItemCount(RoomKind kind) {
    return rowOf(kind) ? kRoomItemCount : -1;
}

void DecorMenuLayer::initCategoryScroll() {
    std::vector<QVLayer*> buttons;
    for (int kind = 0; kind < kRoomKindCount; ++kind)
        buttons.push_back(DecorMenuCategory::create(kind));
    m_categoryScroll = addList(QVHScrollLayer::create(), kCategoryLayer, buttons, kCategorySpace,
                               std::bind_front(&DecorMenuLayer::onCategoryClick, this));
    moveScrollItems(m_categoryScroll, kCategoryShift, kLeft);
    // Must follow `addList`, which returns the list that is to be kept from scrolling.
    m_categoryScroll->pauseScroll();
}

void DecorMenuLayer::initItemScroll(int category) {
    const auto kind = static_cast<RoomKind>(category);
    // The old list goes first, while `m_itemScroll` still points to it.
    removeItemScroll();
    m_selectedCategory = category;
    // Set before the buttons are made, because each takes it as its cancellable flag: small
    // decorations can be taken away again, furniture can only be swapped.
    m_multipleSelection = isMultiSelectionCategory(kind);

    std::vector<QVLayer*> buttons;
    for (int index = 0; index < getItemCount(kind); ++index)
        buttons.push_back(DecorMenuItem::create(category, index, false, m_multipleSelection));
    m_itemScroll = addList(QVHScrollLayer::create(), kItemLayer, buttons, kItemSpace,
                           std::bind_front(&DecorMenuLayer::onItemClick, this));
    LockHelper::initLockOnScrollLayer(getLockCategory(kind), m_itemScroll);
    moveScrollItems(m_itemScroll, kItemShift, kDown);
    // The window goes with them, or it would cut their feet off.
    Rect window = m_itemScroll->getScrollRect();
    window.y -= kItemShift;
    m_itemScroll->setScrollRect(window);
}

// Furniture has one saved item per kind. Small decorations are saved piece by piece, so each piece
// is asked about and several buttons may end up selected.
void DecorMenuLayer::restoreSelectedItem() {
    const auto kind = static_cast<RoomKind>(m_selectedCategory);
    if (!m_multipleSelection)
        return setItemSelectStatus(P001_P002::getSavedDecorationItem(kind));
    for (int piece = 0; piece < kRoomItemCount; ++piece) {
        if (P001_P002::getSavedSmallDecorationItem(kind, piece))
            setItemSelectStatus(piece);
    }
}

// Clicks that come within `kItemClickMilliseconds` of an accepted one are dropped before the base
// class sees them.
void DecorMenuLayer::onItemClick(Node* node, QVTouchEvent* event) {
    if (QVUtils::canClick("ROOM_DECORATION", kItemClickMilliseconds))
        TwoDimMenuLayer::onItemClick(node, event);
}

bool DecorMenuLayer::isItemAvailable(Node* node, QVTouchEvent* event) {
    const auto* item = static_cast<DecorMenuItem*>(node);
    // The helper gets `onItemClick` as its callback, so a click that it hands back passes the same
    // time gate as a direct one.
    return LockHelper::onLockItemClick(node, event, getLockCategory(item->getKind()), item->getIndex(), bedroom(), true,
                                       std::bind_front(&DecorMenuLayer::onItemClick, this));
}

} // namespace vellora
