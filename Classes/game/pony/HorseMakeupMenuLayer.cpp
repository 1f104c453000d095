/*
 * Builds the wardrobe's two panels as copies of frames laid out in the scene's JSON, and fills
 * each with a scroll list of buttons. A tap on a category runs one action sequence on the item
 * panel: fold and hide what is open, rebuild the list while nothing shows, then unfold it.
 * m_selectedCategory follows the tap at once, and is -1 while the panel is folded away. Drags of
 * an item's icon are handed to the make-up scene, while clicks pass a time limit and the lock
 * check on their way to the base layer.
 */
#include "game/pony/HorseMakeupMenuLayer.h"

#include "common/Common.h"
#include "common/menus/LockHelper.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/pony/HorseMakeupMenuButtons.h"
#include "game/pony/P009_Makeup.h"

namespace vellora {
namespace {

struct Category {
    int itemCount;
    LockCategory lock;
};
// Indexed by category number, so the order of the rows has to match HorseMakeupCategory and the
// buttons in the category list.
constexpr Category kCategories[HorseMakeupHelper::kCategoryCount] = {
    {7, LockCategory::HorseHair},
    {6, LockCategory::HorseHead},
    {7, LockCategory::HorseBody},
    {6, LockCategory::HorseShoe},
};

constexpr float kCategorySpace = 25;
constexpr float kItemSpace = 10;
constexpr Vec2 kFoldOffset{-100, 0};
// An absolute scale, not a share of the panel's own: the panel folds to 0.25 whatever scale the
// layout gives it.
constexpr float kFoldedScale = 0.25f;
constexpr float kFoldSeconds = 0.15f;
constexpr int kItemsInView = 4;
constexpr float kScrollHintSpeed = 600;
constexpr int64_t kItemClickMilliseconds = 705;

// An unknown category gets a count of -1, which makes the loop in fillWindow run zero times and
// leaves the list empty.
Category categoryOf(int category) {
    return category >= 0 && category < HorseMakeupHelper::kCategoryCount ? kCategories[category] : Category{-1, {}};
}

// The list takes its view size from the window, so the window must have its content size before
// this is called. Each button's own size becomes the size of its cell.
QVScrollLayer* fillWindow(Node* window, int count, float space, const std::function<QVLayer*(int)>& createButton) {
    QVScrollItems items;
    for (int index = 0; index < count; ++index) {
        QVLayer* button = createButton(index);
        items.emplace_back(
            QVScrollItem::create(button, button->getContentSize().width, button->getContentSize().height));
    }
    auto* list = make<QVVScrollLayer>();
    list->initWithItems(std::move(items), {{0, 0}, window->getContentSize()}, nullptr, false, 180, kGray, true, false,
                        true, space);
    window->addChild(list);
    return list;
}

} // namespace

int HorseMakeupMenuLayer::getItemCount(int category) {
    return categoryOf(category).itemCount;
}

LockCategory HorseMakeupMenuLayer::getLockCategory(int category) {
    return categoryOf(category).lock;
}

bool HorseMakeupMenuLayer::init(QVBase* owner, const std::string& file, int category) {
    // copyPanel and createItem use m_scene without a check, so it is set before the base class
    // starts its own set-up. Any owner but the make-up scene fails here.
    m_scene = dynamic_cast<P009_Makeup*>(owner);
    if (!m_scene || !TwoDimMenuLayer::init(owner, file, category))
        return false;
    m_onOwnerClick = std::bind_front(&P009_Makeup::onHorseMakeupChanged, m_scene);
    m_onOwnerCancel = std::bind_front(&P009_Makeup::onHorseMakeupCancelled, m_scene);
    return true;
}

// The frame's position is converted to the layout's space, because the frame may sit deeper in the
// layout than the copy will. The window's position is taken over as it is and so counts from the
// panel's corner. The vertical scale serves for both axes.
QVSprite* HorseMakeupMenuLayer::copyPanel(const char* frameName, const char* windowName, int windowTag) const {
    const QVLayerJson1x* layout = m_scene->getSceneJson();
    const QVSprite* frame = layout->getSubSprite(frameName);
    QVSprite* panel = QVSprite::create(frame->getSpriteFileName());
    panel->setPosition(frame->getPositionInNode(m_scene->getSceneJson()));
    panel->setScale(frame->getScaleY());

    const Node* pattern = layout->getSubNode(windowName);
    QVLayer* window = QVLayer::create();
    window->setAnchorPoint({0, 0});
    window->setPosition(pattern->getPosition());
    window->setContentSize(pattern->getContentSize());
    panel->addChild(window, 0, windowTag);
    return panel;
}

void HorseMakeupMenuLayer::initCategoryScroll() {
    // The panel is made once and found again by its tag; the list inside it is made on each call.
    if (!getChildByTag(kCategoryPanelTag)) {
        QVSprite* panel = copyPanel("CategoryFrame", "CategoryLayer", kCategoryWindowTag);
        // With the anchor in the middle of its left edge and x at 0, the panel sits flush with the
        // left side of this layer.
        panel->setAnchorPoint({0, 0.5f});
        panel->setPositionX(0);
        addChild(panel, 20, kCategoryPanelTag);
    }
    m_categoryScroll = fillWindow(getChildByTag(kCategoryPanelTag)->getChildByTag(kCategoryWindowTag),
                                  HorseMakeupHelper::kCategoryCount, kCategorySpace, &HorseMakeupMenuCategory::create);
    m_categoryScroll->setOnItemClick(std::bind_front(&HorseMakeupMenuLayer::onCategoryClick, this));
}

// The open position and scale must be saved before the panel is folded, since onCategoryClick
// unfolds it to the saved values. The lower z puts it behind the category panel.
void HorseMakeupMenuLayer::initItemPanel() {
    m_itemPanel = copyPanel("ItemFrame", "ItemLayer", kItemWindowTag);
    m_itemPanel->saveCurrentPosition();
    m_itemPanel->saveCurrentScale();
    m_itemPanel->setPosition(m_itemPanel->getPosition() + kFoldOffset);
    m_itemPanel->setScale(kFoldedScale);
    m_itemPanel->setVisible(false);
    addChild(m_itemPanel, 10, kItemPanelTag);
}

// Replaces m_itemScroll without removing the old list, so onCategoryClick calls removeItemScroll
// first. The panel itself is made on first use and then kept.
void HorseMakeupMenuLayer::initItemScroll(int category) {
    m_selectedCategory = category;
    if (!m_itemPanel)
        initItemPanel();
    m_itemScroll = fillWindow(m_itemPanel->getChildByTag(kItemWindowTag), getItemCount(category), kItemSpace,
                              std::bind_front(&HorseMakeupMenuLayer::createItem, this, category));
    m_itemScroll->setOnItemClick(std::bind_front(&HorseMakeupMenuLayer::onItemClick, this));
    // Comes after the list is filled, since the locks are set up on the items in it.
    LockHelper::initLockOnScrollLayer(getLockCategory(category), m_itemScroll);
}

QVLayer* HorseMakeupMenuLayer::createItem(int category, int index) const {
    HorseMakeupMenuItem* item = HorseMakeupMenuItem::create(category, index, isCancellableCategory(category));
    item->noClickMoveEffect();
    QVSprite* icon = item->getIcon();
    // The icon has to answer touches over the whole area of its item, so that area is brought from
    // the parent's space into the icon's own. With an icon scaled to 0.5, for example, a width of
    // 100 becomes 200.
    icon->setCustomizeTouchRect(
        transformRect(inverted(icon->getNodeToParentTransform()), item->getCustomizeTouchRect()));
    icon->noClickMoveEffect();
    // The touch must also reach the item and the list beneath, or dragging from an icon would shut
    // out clicks and scrolling.
    icon->setTouchSwallowsTouches(false);
    icon->setOnTouchAble(std::bind_front(&P009_Makeup::onHorseMakeupItemTouchAble, m_scene));
    icon->setOnWillMoveTo(std::bind_front(&P009_Makeup::onHorseMakeupItemTouchMoved, m_scene));
    icon->setOnTouchEnded(std::bind_front(&P009_Makeup::onHorseMakeupItemTouchEnded, m_scene));
    return item;
}

void HorseMakeupMenuLayer::restoreSelectedItem() {
    m_selectedItem =
        HorseMakeupHelper::getSelectedItemInBufferModel(static_cast<HorseMakeupCategory>(m_selectedCategory));
    // No entry for the stored index means that nothing is worn from this category, and no item is
    // marked.
    if (const QVScrollItem* worn = m_itemScroll->getItem(m_selectedItem))
        static_cast<TwoDimMenuItem*>(worn->getContentNode())->setSelectStatus(true);
}

void HorseMakeupMenuLayer::onCategoryClick(Node* node, QVTouchEvent*) {
    auto* button = static_cast<TwoDimMenuCategory*>(node);
    Common::sound.play("Common:0004");
    button->playCategoryClickEffect();
    const int category = button->getIndex();
    const bool wasOpen = m_itemPanel->isVisible();
    // With category 2 open, a tap on 2 only folds the panel; a tap on 1 folds it, rebuilds the
    // list and unfolds it again. With the panel hidden, the folding steps are left out.
    const bool opens = !wasOpen || category != m_selectedCategory;
    m_selectedCategory = opens ? category : -1;
    button->setSelectStatus(opens);

    std::vector<TimedAction*> steps;
    if (wasOpen)
        steps = {spawn(moveBy(kFoldSeconds, kFoldOffset), scaleTo(kFoldSeconds, kFoldedScale)), hideSelf()};
    if (opens) {
        unselectPrevCategory(category);
        // Runs as a step of the sequence, after the panel is hidden, so that the old items stay in
        // view while they fold and the new ones are never seen being swapped in.
        const auto rebuild = [this, category] {
            removeItemScroll();
            initItemScroll(category);
            restoreSelectedItem();
            Common::sound.play("Common:0002");
        };
        // Goes to the saved values rather than back by an offset, so repeated folding cannot make
        // the panel drift.
        TimedAction* unfold = spawn(moveTo(kFoldSeconds, m_itemPanel->getSavedPosition()),
                                    scaleTo(kFoldSeconds, m_itemPanel->getSavedScale()));
        steps.insert(steps.end(), {call(rebuild), showSelf(), unfold, call([this] { showItemsInScroll(); })});
    }
    steps.push_back(call([this] { m_categoryScroll->setEnabled(true, true); }));
    // Taps are refused until the last step. One in mid-fold would read the panel as still visible
    // and start a second sequence on it.
    m_categoryScroll->setEnabled(false, true);
    m_itemPanel->runAction(sequence(steps));
}

void HorseMakeupMenuLayer::showItemsInScroll() {
    // The check for -1 must come before the shift below, which is undefined for a negative count.
    if (m_selectedCategory < 0 || m_itemScroll->getItemCount() <= kItemsInView)
        return;
    // Category 2, for example, has bit 4. The bits are static, so a new layer does not repeat the
    // run.
    const int bit = 1 << m_selectedCategory;
    if (m_showItemsInScroll & bit)
        return;
    m_showItemsInScroll |= bit;
    const float x = m_itemScroll->getPositionX();
    PBase::runActionScrollLayer(m_itemScroll, {x, m_itemScroll->getMaxPosition()}, {x, m_itemScroll->getMinPosition()},
                                kScrollHintSpeed);
}

// A click that comes within the time limit is dropped. The purchase callback in isItemAvailable
// calls the base method directly and so is not held up by this limit.
void HorseMakeupMenuLayer::onItemClick(Node* node, QVTouchEvent* event) {
    if (QVUtils::canClick("HORSE_MAKEUP", kItemClickMilliseconds))
        TwoDimMenuLayer::onItemClick(node, event);
}

bool HorseMakeupMenuLayer::isItemAvailable(Node* node, QVTouchEvent* event) {
    const auto* item = static_cast<TwoDimMenuItem*>(node);
    // What has been paid for is put on, however quick the "yes" and wherever the drag had got to.
    const auto putOn = [this](Node* bought, QVTouchEvent*) { TwoDimMenuLayer::onItemClick(bought, nullptr); };
    // The lock is looked up by the item's own category, not by m_selectedCategory, which may
    // already have moved on.
    return LockHelper::onLockItemClick(node, event, getLockCategory(item->getCategory()), item->getIndex(), m_scene,
                                       true, putOn);
}

// Both lists must exist, as neither pointer is checked. Calls with true and false have to be
// paired, or the lists stay deaf.
void HorseMakeupMenuLayer::setListsPaused(bool paused) {
    for (QVScrollLayer* list : {m_categoryScroll, m_itemScroll}) {
        if (paused)
            list->pauseScroll();
        else
            list->resumeScroll();
        list->setEnabled(!paused, true);
    }
}

} // namespace vellora
