/*
 * Carries out clicks in a menu of categories and items, and keeps one category and, unless
 * multiple selection is on, one item selected. A category click replaces the item list and
 * restores the saved choice in it. An item click has to pass the availability check, then changes
 * the selection and tells the owner through a callback. The lists themselves come from the
 * subclass, which must build both before any click arrives.
 */
#include "common/menus/TwoDimMenuLayer.h"

#include "common/Common.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr int kLayoutZ = 100;
constexpr const char* kClickSound = "Common:0004";

/// A button that is half scrolled out still has its whole touch area.
bool isInside(QVScrollLayer* list, const QVTouchEvent* event) {
    // A call without an event or touch counts as inside, so a click can also be made from code.
    return !event || !event->touch || list->containsTouchLocation(*event->touch);
}

TwoDimMenuButton* buttonOf(const QVScrollItem* item) {
    // The cast is unchecked: both lists may hold only `TwoDimMenuButton` content.
    return static_cast<TwoDimMenuButton*>(item->getContentNode());
}

// Stops at the first match, which is enough as long as at most one other button is selected. The
// new button may already be selected, since its index is skipped.
void unselectFirstOther(const QVScrollLayer& list, int index) {
    for (const QVScrollItem* item : list.getItems()) {
        TwoDimMenuButton* button = buttonOf(item);
        if (button->getIndex() != index && button->getSelectStatus()) {
            button->setSelectStatus(false);
            return;
        }
    }
}

} // namespace

bool TwoDimMenuLayer::init(QVBase* owner, const std::string& file, int category) {
    if (!QVLayer::init())
        return false;
    m_owner = owner;
    if (!file.empty())
        initJsonLayer(file);
    initCategoryScroll();
    initItemScroll(category);
    restoreSelectedItem();
    return true;
}

void TwoDimMenuLayer::initJsonLayer(const std::string& file) {
    // The layout is loaded once. If loading fails, `m_layout` stays null and `init` still goes on
    // to build the lists.
    if (m_layout)
        return;
    m_layout = QVLayerJson1x::create(file);
    if (!m_layout)
        return;
    m_layout->setAnchorIgnoredForPosition(false);
    m_layout->setAnchorPoint({0, 0});
    m_layout->setPosition(0, 0);
    addChild(m_layout, kLayoutZ);
}

void TwoDimMenuLayer::onCategoryClick(Node* node, QVTouchEvent* event) {
    if (!isInside(m_categoryScroll, event))
        return;
    Common::sound.play(kClickSound);
    auto* category = static_cast<TwoDimMenuCategory*>(node);
    category->playCategoryClickEffect();
    const int index = category->getIndex();
    // Clicking the current category again only plays the sound and the bounce; its item list is
    // kept.
    if (index == m_selectedCategory)
        return;

    m_selectedCategory = index;
    category->setSelectStatus(true);
    unselectPrevCategory(index);
    removeItemScroll();
    initItemScroll(index);
    restoreSelectedItem();
}

void TwoDimMenuLayer::onItemClick(Node* node, QVTouchEvent* event) {
    if (!isInside(m_itemScroll, event))
        return;
    Common::sound.play(kClickSound);
    // The base version returns false, so a subclass has to override it before any item click gets
    // further than the sound.
    if (!isItemAvailable(node, event))
        return;

    auto* item = static_cast<TwoDimMenuItem*>(node);
    // Only a selected, cancellable item is clicked off. A selected item that is not cancellable
    // bounces and is reported to the owner again, with the selection unchanged.
    if (item->getSelectStatus() && item->isCancellable()) {
        item->setSelectStatus(false);
        doOwnerCancelEvent(node, event);
        return;
    }
    item->playItemClickEffect();
    if (!item->getSelectStatus()) {
        item->setSelectStatus(true);
        unselectOtherItems(item->getIndex());
    }
    doOwnerClickEvent(node, event);
}

void TwoDimMenuLayer::doOwnerClickEvent(Node* node, QVTouchEvent* event) {
    if (m_onOwnerClick)
        m_onOwnerClick(node, event);
}

void TwoDimMenuLayer::doOwnerCancelEvent(Node* node, QVTouchEvent* event) {
    if (m_onOwnerCancel)
        m_onOwnerCancel(node, event);
}

void TwoDimMenuLayer::unselectPrevCategory(int category) {
    unselectFirstOther(*m_categoryScroll, category);
}

void TwoDimMenuLayer::unselectOtherItems(int item) {
    // With multiple selection the others stay selected, and `m_selectedItem` is not updated.
    if (m_multipleSelection)
        return;
    m_selectedItem = item;
    unselectFirstOther(*m_itemScroll, item);
}

void TwoDimMenuLayer::setItemSelectStatus(int item) {
    if (!m_multipleSelection)
        m_selectedItem = item;
    // Goes through the whole list, unlike `unselectFirstOther`. In single selection, an index that
    // no button has leaves nothing selected.
    for (const QVScrollItem* entry : m_itemScroll->getItems()) {
        TwoDimMenuButton* button = buttonOf(entry);
        if (button->getIndex() == item)
            button->setSelectStatus(true);
        else if (!m_multipleSelection && button->getSelectStatus())
            button->setSelectStatus(false);
    }
}

void TwoDimMenuLayer::removeItemScroll() {
    // The member is cleared before the list is removed, so it does not point at a list that is
    // gone.
    if (QVScrollLayer* list = std::exchange(m_itemScroll, nullptr))
        list->removeFromParent();
}

void TwoDimMenuLayer::refreshItemScroll() {
    // Read before the old list goes, as the new one is built at its own default place.
    // `restoreSelectedItem` is not called here, unlike after a category click.
    const Vec2 position = m_itemScroll->getPosition();
    removeItemScroll();
    initItemScroll(m_selectedCategory);
    m_itemScroll->setPosition(position);
    m_itemScroll->updateScrollPosition(0, 0);
}

void TwoDimMenuLayer::moveScrollItems(QVScrollLayer* list, float distance, int direction) {
    // `kDown` with a distance of 40 moves each item by (0, -40). The shift is added to the current
    // position, so repeated calls add up.
    const Vec2 way = direction == kDown ? Vec2(0, -1) : direction == kLeft ? Vec2(-1, 0) : Vec2(0, 1);
    for (const QVScrollItem* item : list->getItems())
        item->getContentNode()->setPosition(item->getContentNode()->getPosition() + way * distance);
}

} // namespace vellora
