/*
 * Builds the two panels of the workshop's menu and runs the clicks on them. A click on a category
 * folds the item panel away, refills it, unfolds it, or does a mix of these as one action
 * sequence, and the categories stay disabled until its last step. A click on an item goes on to
 * the scene, which also gets the touches on the icons, so that they can be dragged. The item panel
 * itself is made once and kept; its list is replaced at each unfolding.
 */
#include "game/necklace/NecklaceMenuLayer.h"

#include "common/Common.h"
#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/necklace/Gem.h"
#include "game/necklace/NecklaceMenuButtons.h"
#include "game/necklace/P006_Necklace.h"

namespace vellora {
namespace {

struct Shelf {
    int itemCount = 0;
    LockCategory lock{};
};

// The rows follow the order of the Category enum, which is the index into them.
constexpr Shelf kShelves[NecklaceMenuLayer::kCategoryCount] = {
    {P006_Necklace::kStyleCount, LockCategory::NecklaceStyle},
    {P006_Necklace::kColorCount, LockCategory::NecklaceColor},
    {Gem::kKinds, LockCategory::Gem},
};

constexpr const char* kClickSound = "Common:0004";
constexpr int kCategoryPanelZ = 20;
constexpr int kItemPanelZ = 10;
constexpr float kCategorySpace = 35;
constexpr float kItemPanelX = 183;
constexpr float kItemShift = 4;
// Where the folded panel lies, seen from its saved place.
constexpr Vec2 kFoldedOffset{-100, 0};
constexpr float kFoldedScale = 0.25f;
constexpr float kFoldSeconds = 0.15f;
constexpr int kLongList = 5;
constexpr float kGlideSpeed = 700;

// An index outside the table, such as kNoCategory, gets an empty shelf with 0 items instead of a
// read past the array.
Shelf shelfOf(int category) {
    return category >= 0 && category < NecklaceMenuLayer::kCategoryCount ? kShelves[category] : Shelf{};
}

// The move is relative, so it ends at the folded place only when it starts from the saved one.
// onCategoryClick therefore adds it only while the panel is out.
TimedAction* foldAway() {
    return spawn(moveBy(kFoldSeconds, kFoldedOffset), scaleTo(kFoldSeconds, kFoldedScale));
}

TimedAction* unfold(const QVSprite& panel) {
    // Moves add up, and the rounding of two would leave the panel a hair beside the place that says it is out.
    return sequence(spawn(moveTo(kFoldSeconds, panel.getSavedPosition()), scaleTo(kFoldSeconds, panel.getSavedScale())),
                    placeAt(panel.getSavedPosition()));
}

} // namespace

NecklaceMenuLayer* NecklaceMenuLayer::create(P006_Necklace* owner) {
    return make<NecklaceMenuLayer>(owner, std::string(), kStyles);
}

bool NecklaceMenuLayer::init(QVBase* owner, const std::string& file, int category) {
    // Both are set ahead of the base class's init, because the code that builds the panels reads
    // m_layout and makeDraggable binds m_scene.
    m_scene = static_cast<P006_Necklace*>(owner);
    m_layout = m_scene->getSceneJson();
    if (!TwoDimMenuLayer::init(owner, file, category))
        return false;
    m_onOwnerClick = std::bind_front(&P006_Necklace::onNecklaceItemClick, m_scene);
    return true;
}

int NecklaceMenuLayer::getItemCount(int category) {
    return shelfOf(category).itemCount;
}

LockCategory NecklaceMenuLayer::getLockCategory(int category) {
    return shelfOf(category).lock;
}

// The layout serves as a pattern: the panel takes its picture from there, and the holder copies
// the place and size of the scroll window, so that a list put into the holder fills that window.
QVSprite* NecklaceMenuLayer::addPanel(int level, int z, Tag tag, Tag holderTag) {
    const std::string number = std::to_string(level);
    QVSprite* panel = QVSprite::create(m_layout->getSubSprite("scrollBar_bg_level_" + number)->getSpriteFileName());
    addChild(panel, z, tag);

    const Node* window = m_layout->getSubLayer("scroll_level_" + number);
    QVLayer* holder = QVLayer::create();
    holder->setAnchorPoint({0, 0});
    holder->setPosition(window->getPosition());
    holder->setContentSize(window->getContentSize());
    panel->addChild(holder, 0, holderTag);
    return panel;
}

void NecklaceMenuLayer::initCategoryScroll() {
    QVSprite* panel = addPanel(1, kCategoryPanelZ, kCategoryPanelTag, kCategoryHolderTag);
    panel->setAnchorPoint({0, 0.5f});
    // With the anchor at half height, a panel 600 high has its middle at 400 and its lower edge at
    // 100. The item panel takes over this height later, so this panel has to exist first.
    panel->setPosition(0, panel->getContentSize().height * 2 / 3);

    std::vector<QVLayer*> buttons;
    for (int category = 0; category < kCategoryCount; ++category)
        buttons.push_back(NecklaceMenuCategory::create(category));
    m_categoryScroll = addList(QVVScrollLayer::create(), panel->getChildByTag(kCategoryHolderTag), buttons,
                               kCategorySpace, std::bind_front(&NecklaceMenuLayer::onCategoryClick, this));
}

void NecklaceMenuLayer::initItemScroll(int category) {
    m_selectedCategory = category;
    // True only for the first list. Later calls find the panel in place and just fill its holder
    // again.
    if (std::exchange(m_firstBuild, false)) {
        m_itemPanel = addPanel(2, kItemPanelZ, kItemPanelTag, kItemHolderTag);
        m_itemPanel->setPosition(kItemPanelX, getChildByTag(kCategoryPanelTag)->getPositionY());
        // Saved while the panel is still unfolded and at full scale, since unfold returns to these
        // values. Only then is it moved and shrunk to its folded state, from which the first click
        // brings it out.
        m_itemPanel->saveCurrentProperties();
        m_itemPanel->setPosition(m_itemPanel->getPosition() + kFoldedOffset);
        m_itemPanel->setScale(kFoldedScale);
    }

    Node* holder = m_itemPanel->getChildByTag(kItemHolderTag);
    std::vector<QVLayer*> buttons;
    for (int index = 0; index < getItemCount(category); ++index) {
        NecklaceMenuItem* item = NecklaceMenuItem::create(category, index);
        // Centres the button, whose anchor is its lower left corner: in a holder 160 wide, a
        // button 120 wide starts at 20.
        item->setPositionX((holder->getContentSize().width - item->getContentSize().width) / 2);
        makeDraggable(*item);
        buttons.push_back(item);
    }
    m_itemScroll =
        addList(QVVScrollLayer::create(), holder, buttons, 0, std::bind_front(&NecklaceMenuLayer::onItemClick, this));
    LockHelper::initLockOnScrollLayer(getLockCategory(category), m_itemScroll);
    moveScrollItems(m_itemScroll, kItemShift, kLeft);
}

void NecklaceMenuLayer::makeDraggable(const TwoDimMenuItem& item) {
    QVSprite* icon = item.getIcon();
    // The button's rectangle is converted to the icon's own space, so that the whole button
    // answers for the icon. At the icon's scale of 0.75, a width of 90 becomes 120.
    icon->setCustomizeTouchRect(
        transformRect(inverted(icon->getNodeToParentTransform()), item.getCustomizeTouchRect()));
    icon->noClickMoveEffect();
    // The touch must also get through to what lies below the icon, or the icon would keep clicks
    // and scrolling from the button and its list.
    icon->setTouchSwallowsTouches(false);
    icon->saveCurrentProperties();
    icon->setOnTouchAble(std::bind_front(&P006_Necklace::onNecklaceItemTouchAble, m_scene));
    icon->setOnWillMoveTo(std::bind_front(&P006_Necklace::onNecklaceItemTouchMoved, m_scene));
    icon->setOnTouchEnded(std::bind_front(&P006_Necklace::onNecklaceItemTouchEnded, m_scene));
}

// Whether the panel is out is told by its place alone. If the styles are out, a click on the
// styles only folds them away, while a click on the gems folds, refills, unfolds and perhaps
// glides. If the panel is folded, the first step is left out. The refill comes between folding and
// unfolding, so the items change while the panel is small.
void NecklaceMenuLayer::onCategoryClick(Node* node, QVTouchEvent*) {
    // The end of a drag enables the categories, even while the panel is on its way.
    if (m_itemPanel->getNumberOfRunningActions() > 0)
        return;
    Common::sound.play(kClickSound);
    auto* button = static_cast<TwoDimMenuCategory*>(node);
    button->playCategoryClickEffect();
    const int category = button->getIndex();
    const bool shown = m_itemPanel->getPosition() == m_itemPanel->getSavedPosition();
    const bool closing = shown && category == m_selectedCategory;
    m_selectedCategory = closing ? kNoCategory : category;
    button->setSelectStatus(!closing);
    unselectPrevCategory(category);

    m_categoryScroll->setEnabled(false, true);
    // An icon that was pulled out of a list that is about to go would never hear the end of its touch.
    m_itemScroll->setEnabled(false, true);
    std::vector<TimedAction*> steps;
    if (shown)
        steps.push_back(foldAway());
    if (!closing) {
        steps.insert(steps.end(), {call([this, category] { rebuildItems(category); }), unfold(*m_itemPanel),
                                   call([this] { showItemsInScroll(); })});
    }
    // Asks the scene when the step runs and not when it is made, as a drag or the end of the
    // design may have come in between.
    steps.push_back(call([this] { m_categoryScroll->setEnabled(m_scene->isAtLeisure(), true); }));
    m_itemPanel->runAction(sequence(steps));
}

// The old list has to go before initItemScroll overwrites m_itemScroll, and the selection can be
// restored only on the new buttons.
void NecklaceMenuLayer::rebuildItems(int category) {
    removeItemScroll();
    initItemScroll(category);
    restoreSelectedItem();
    Common::sound.play("Common:0002");
}

void NecklaceMenuLayer::showItemsInScroll() {
    // This runs only after an unfolding, so the category is a real one and the shift is valid: the
    // gems, category 2, have bit 4. A list with fewer than 5 items leaves its bit unset.
    const int bit = 1 << m_selectedCategory;
    if ((m_showItemsInScroll & bit) || m_itemScroll->getItemCount() < kLongList)
        return;
    m_showItemsInScroll |= bit;
    const float x = m_itemScroll->getPositionX();
    PBase::runActionScrollLayer(m_itemScroll, {x, m_itemScroll->getMaxPosition()}, {x, m_itemScroll->getMinPosition()},
                                kGlideSpeed);
}

// Styles and colours are left to the base class. A gem is handled here: once it proves available,
// it gets its sound and effect and is reported to the scene.
void NecklaceMenuLayer::onItemClick(Node* node, QVTouchEvent* event) {
    // A list enables itself at the end of its glide, and a purchase repeats its click whenever it is made.
    if (!m_scene->isAtLeisure())
        return;
    auto* item = static_cast<TwoDimMenuItem*>(node);
    if (item->getCategory() != kGems) {
        TwoDimMenuLayer::onItemClick(node, event);
    } else if (isItemAvailable(node, event)) {
        Common::sound.play(kClickSound);
        item->playItemClickEffect();
        doOwnerClickEvent(node, event);
    }
}

bool NecklaceMenuLayer::isItemAvailable(Node* node, QVTouchEvent* event) {
    const auto* item = static_cast<TwoDimMenuItem*>(node);
    // The purchase may be made after the menu is gone, hence the weak reference. The repeated
    // click takes the full way through onItemClick, so it counts only if the scene is at leisure
    // then.
    const auto clickAgain = [menu = Weak<NecklaceMenuLayer>(this)](Node* bought, QVTouchEvent* click) {
        if (menu)
            menu->onItemClick(bought, click);
    };
    return LockHelper::onLockItemClick(node, event, getLockCategory(item->getCategory()), item->getIndex(), m_scene,
                                       true, clickAgain);
}

} // namespace vellora
