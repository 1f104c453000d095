/*
 * Makes the buttons of the dress-up menu and the rows that hold them. An item's index decides its
 * nature: below `PrincessOutfit::kFirstDesign` it is built in, and from there on, for kinds with
 * an album, it stands for a slot of the player's own works. The picture is looked up first, and
 * from it follow whether the place is empty and whether the work is new. What counts as new is
 * kept in the settings, so it outlasts the buttons.
 */
#include "game/bedroom/MakeupMenuItem.h"

#include "common/saves/GameManager.h"
#include "engine/render/Image.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/MenuParts.h"

#include <algorithm>

namespace vellora {
namespace {

using namespace bedroom;

// Rows follow the numeric order of `PrincessMakeupKind`. A row that names an album must name a
// placeholder too, since the placeholder's path is what marks a place as empty.
constexpr MakeupKindRow kKinds[PrincessOutfit::kKindCount] = {
    {10, false, LockCategory::Hair},
    {10, false, LockCategory::Tiara, AtlasType::Crown, "game/03_minigame/P002/ui/icon/diy_default_03.png"},
    {10, false, LockCategory::Dress, AtlasType::Dress, "game/03_minigame/P002/ui/icon/diy_default.png"},
    {5, true, LockCategory::Gloves},
    {5, true, LockCategory::Cappa},
    {10, false, LockCategory::Necklace, AtlasType::Necklace, "game/03_minigame/P002/ui/icon/diy_default_02.png"},
};

constexpr float kCategoryWidth = 80;
constexpr float kCategoryIconWidth = 40;
// The room inside a frame into which an icon is fitted, whatever the size of its picture.
constexpr Size kIconRoom{100, 85};
constexpr int kIconZ = 100;
/// Neighbouring frames overlap, so each takes touches only this far inside its edge.
constexpr Vec2 kTouchInset{12, 13};
constexpr Color kEmptyGrey{208, 208, 208};
// Items before this index are never reported as new.
constexpr int kFirstWatchedIndex = 15;
constexpr float kBadgeScale = 0.75f;
constexpr int kBadgeZ = 200;

// Only ever shrinks: at a width of 80 a node 160 wide gets scale 0.5, and one 60 wide stays as it
// is.
void shrinkToWidth(Node* node, float width) {
    node->setScale(std::min(1.0f, width / node->getContentSize().width));
}

bool hasOwnWorks(PrincessMakeupKind kind) {
    const MakeupKindRow* row = MakeupKindRow::of(kind);
    return row && row->album != AtlasType::None;
}

// `hasOwnWorks` has to be asked first: it rules out both a null row and a null placeholder,
// neither of which could be compared.
bool isEmptySlotIcon(PrincessMakeupKind kind, const std::string& file) {
    return hasOwnWorks(kind) && file == MakeupKindRow::of(kind)->emptySlotIcon;
}

// Each place has two keys: with the field "name_" it holds the path last seen there, and without a
// field the flag that the work is still new.
std::string newStateKey(PrincessMakeupKind kind, int index, const char* field = "") {
    return QVUtils::stringAddInt("P001_diy_" + MakeupMenuItem::getItemPrefix(kind) + "_" + field, index, 2);
}

} // namespace

const MakeupKindRow* MakeupKindRow::of(PrincessMakeupKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < PrincessOutfit::kKindCount ? &kKinds[index] : nullptr;
}

void MakeupMenuCategory::loadBackgroundSprite() {
    addBackgrounds(kRosette, kSelectedRosette);
    shrinkToWidth(m_normalBackground, kCategoryWidth);
    shrinkToWidth(m_selectedBackground, kCategoryWidth);
    // Taken after the shrinking, so that the button is as large as its background appears.
    setContentSize(m_normalBackground->getContentScaleSize());
}

void MakeupMenuCategory::loadIconSprite() {
    const auto kind = static_cast<PrincessMakeupKind>(m_index);
    addIcon("game/03_minigame/P002/ui/b_" + MakeupMenuItem::getItemPrefix(kind) + ".png");
    shrinkToWidth(m_icon, kCategoryIconWidth);
}

bool MakeupMenuItem::init(int category, int index, bool isNew, bool cancellable) {
    // The frames depend on it.
    m_isDIY = index >= PrincessOutfit::kFirstDesign;
    if (!TwoDimMenuItem::init(category, index, isNew, cancellable))
        return false;
    // The inset comes off both sides: a frame of 124 by 126 leaves a touch area of 100 by 100.
    const Vec2 inner = getContentSize().toVec2() - 2.0f * kTouchInset;
    setCustomizeTouchRect({kTouchInset, {inner.x, inner.y}});
    // Asks the icon that was really loaded, so a place whose picture could not be read counts as
    // empty too.
    m_available = !isEmptySlotIcon(getKind(), m_icon->getSpriteFileName());
    if (!m_available) {
        m_normalBackground->setColor(kEmptyGrey);
        m_icon->setColor(kEmptyGrey);
    }
    return true;
}

// Kinds without an album use numbered pictures for every index. For the others the first design is
// slot 1, the next slot 2, and so on; an empty path from the album means that the slot holds
// nothing.
std::string MakeupMenuItem::getIconFileName(PrincessMakeupKind kind, int index) {
    if (index < PrincessOutfit::kFirstDesign || !hasOwnWorks(kind))
        return QVUtils::stringAddInt("game/03_minigame/P002/ui/icon/" + getItemPrefix(kind) + "/", index + 1, 3) +
               ".png";
    const MakeupKindRow& row = *MakeupKindRow::of(kind);
    const int slot = index - PrincessOutfit::kFirstDesign + 1;
    const std::string picture = GameManager::sharedGameManager()->getDiyFilePath(row.album, slot);
    return picture.empty() ? row.emptySlotIcon : picture;
}

void MakeupMenuItem::loadBackgroundSprite() {
    if (m_isDIY)
        addBackgrounds("game/03_minigame/01_common/ui/frame008.png", "game/03_minigame/01_common/ui/frame008_l.png");
    else
        addBackgrounds(kFrame, kSelectedFrame);
}

void MakeupMenuItem::loadIconSprite() {
    std::string file = getIconFileName(getKind(), m_index);
    // A work whose picture is damaged is as good as gone.
    if (m_isDIY && hasOwnWorks(getKind()) && !QVSprite::create(file))
        file = MakeupKindRow::of(getKind())->emptySlotIcon;
    addIcon(file, kIconZ);
    // A made necklace is kept as wide as the bust it was made on, which would leave it small among the others.
    if (m_isDIY && getKind() == PrincessMakeupKind::Acc && !isEmptySlotIcon(getKind(), file))
        if (const Rect painted = Image::load(file).paintedPart(); painted.width > 0)
            m_icon->setTextureRect(painted);
    // Measured after the cropping, or the scale would fit the blank margin as well. The smaller
    // ratio keeps the proportions: 200 by 85 gives min(0.5, 1) = 0.5. Small pictures are enlarged:
    // 50 by 50 gives min(2, 1.7) = 1.7.
    const Size size = m_icon->getContentSize();
    m_icon->setScale(std::min(kIconRoom.width / size.width, kIconRoom.height / size.height));
}

void MakeupMenuItem::loadNewItemSprite() {
    m_newBadge = QVSprite::create("game/03_minigame/01_common/ui/diybarStar01.png");
    // Anchor and position together put the badge's lower right corner on the item's.
    m_newBadge->setAnchorPoint({1, 0});
    m_newBadge->setScale(kBadgeScale);
    m_newBadge->setPosition(getContentSize().width, 0);
    addChild(m_newBadge, kBadgeZ);
}

bool MakeupMenuItem::isItemNew(PrincessMakeupKind kind, int index) {
    if (index < kFirstWatchedIndex || !hasOwnWorks(kind))
        return false;
    Settings& settings = Settings::instance();
    const std::string file = getIconFileName(kind, index);
    const std::string nameKey = newStateKey(kind, index, "name_");
    // A path that differs from the remembered one means a new work: it is noted and flagged once.
    // Later calls find the same path and just return the flag, which stays true until
    // `onNewItemClick` clears it.
    if (!isEmptySlotIcon(kind, file) && file != settings.getString(nameKey)) {
        settings.setString(nameKey, file);
        settings.setBool(newStateKey(kind, index), true);
        settings.flush();
    }
    return settings.getBool(newStateKey(kind, index));
}

void MakeupMenuItem::onNewItemClick() {
    // The pointer is cleared along with the badge, so a second call does not touch a removed node.
    if (m_newBadge)
        std::exchange(m_newBadge, nullptr)->removeFromParent();
    // Only the flag is cleared. The remembered path stays, or the next `isItemNew` would take the
    // same work for a new one.
    Settings::instance().setBool(newStateKey(getKind(), m_index), false);
    Settings::instance().flush();
}

// Refuses an empty list, because the row's height comes from its first item.
bool MakeupMenuItemRow::init(const std::vector<TwoDimMenuItem*>& items, float gap, float margin) {
    if (!QVLayer::init() || items.empty())
        return false;
    m_items = items;
    m_gap = gap;
    m_margin = margin;
    float x = m_margin;
    for (TwoDimMenuItem* item : m_items) {
        item->setAnchorPoint({0, 0});
        item->setPosition(x, 0);
        addChild(item);
        x += item->getContentSize().width * item->getScaleX() + m_gap;
    }
    // The last item's gap is taken back. Two items 110 wide with a gap of -10 and no margin stand
    // at 0 and 100; x ends at 200, and the row is 200 + 10 = 210 wide.
    setContentSize({x - m_gap + m_margin, m_items.front()->getContentSize().height});
    setAnchorPoint({0, 0});
    return true;
}

TwoDimMenuItem* MakeupMenuItemRow::getItem(int index) const {
    return index >= 0 && index < std::ssize(m_items) ? m_items[static_cast<size_t>(index)] : nullptr;
}

// The cast is unchecked: each entry of the list must hold a `MakeupMenuItemRow`.
std::vector<TwoDimMenuItem*> MakeupMenuItemRow::itemsOf(const QVScrollLayer* list) {
    std::vector<TwoDimMenuItem*> items;
    for (const QVScrollItem* entry : list->getItems()) {
        const auto& row = static_cast<MakeupMenuItemRow*>(entry->getContentNode())->m_items;
        items.insert(items.end(), row.begin(), row.end());
    }
    return items;
}

} // namespace vellora
