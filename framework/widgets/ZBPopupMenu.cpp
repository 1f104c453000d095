/*
 * Lets a main button slide two rows of buttons, a horizontal and a vertical one, out and back in.
 * Each row is a list of tags in slot order, and buttons are looked up by tag, so the main button
 * must exist before a row can be placed. openMenu and closeMenu check the state and report the
 * click if asked; _openMenu and _closeMenu change m_opened, move the rows and refresh the main
 * button's picture.
 */
#include "framework/widgets/ZBPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/nodes/QVButton.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr int kSlideActionTag = 9681;
constexpr float kSlideSeconds = 0.2f;
constexpr float kRemoveAfterSeconds = 0.5f;

void slide(Node& button, TimedAction* action) {
    // One tag for every slide lets a reversal replace a running one, starting from where the
    // button is.
    button.stopActionByTag(kSlideActionTag);
    button.runAction(tagged(kSlideActionTag, action));
}

} // namespace

bool ZBPopupMenu::init(TouchCallback onClick) {
    if (!ZBToolbar::init(std::move(onClick)))
        return false;
    // The layer sees every touch that nothing above has swallowed, and takes none.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect({{0, 0}, Director::instance().winSize()}, false);
    setOnTouchAble([this](Node*, QVTouchEvent*) {
        // On a closed menu closeMenu returns at once, so nothing is reported.
        if (m_autoClose)
            closeMenu(true);
        return false;
    });
    return true;
}

void ZBPopupMenu::onEnter() {
    ZBToolbar::onEnter();
    // On entering, the menu is brought to its closed places without animation; if it was open, the
    // main button's picture is reset too.
    if (m_opened)
        _closeMenu(false);
    else
        closeRows(true);
}

QVButton* ZBPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, float scale,
                                     const std::string& selectedSuffix, const std::string& selectedExtra, int zOrder,
                                     int touchPriority) {
    m_mainTag = tag;
    QVButton* button = addButton(file, x, y, tag, scale, selectedSuffix, selectedExtra, zOrder, touchPriority);
    m_mainSize = button->getContentSize().toVec2() * scale;
    return button;
}

void ZBPopupMenu::setMainButtonTag(int tag) {
    m_mainTag = tag;
    closeRows(true);
}

QVButton* ZBPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale,
                                           const std::string& selectedSuffix, const std::string& selectedExtra,
                                           int touchPriority) {
    m_horizontal.tags.push_back(tag);
    return addButton(file, 0, 0, tag, scale, selectedSuffix, selectedExtra, 0, touchPriority);
}

QVButton* ZBPopupMenu::addVerticalButton(const std::string& file, int tag, float scale,
                                         const std::string& selectedSuffix, const std::string& selectedExtra,
                                         int touchPriority) {
    m_vertical.tags.push_back(tag);
    return addButton(file, 0, 0, tag, scale, selectedSuffix, selectedExtra, 0, touchPriority);
}

QVButton* ZBPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const std::string& selectedSuffix, const std::string& selectedExtra,
                                                int touchPriority) {
    // A fixed button stands in both lists: this one gives its place while closed, tags its place
    // while open.
    m_horizontal.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

QVButton* ZBPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale,
                                              const std::string& selectedSuffix, const std::string& selectedExtra,
                                              int touchPriority) {
    m_vertical.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

QVButton* ZBPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                                 const std::string& selectedSuffix, const std::string& selectedExtra,
                                                 int, int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

void ZBPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
    // Only the order and membership change; buttons have to be added separately, and a tag without
    // one is skipped.
    m_horizontal.tags = tags;
    closeRow(m_horizontal, true);
}

void ZBPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
    m_vertical.tags = tags;
    closeRow(m_vertical, true);
}

int ZBPopupMenu::getTagIndex(const std::vector<int>& list, int tag) {
    const auto found = std::ranges::find(list, tag);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void ZBPopupMenu::removeItem(int tag) {
    const Handle<QVButton> button = getButtonByTag(tag);
    if (!button)
        return;
    // closeMenu reports a click, whose callback may release the menu.
    const Handle<Node> self = this;
    if (m_opened) {
        // Closes while the lists still hold the tag, so this button slides in with the rest;
        // removal after 0.5 seconds leaves the slide of 0.2 its time.
        closeMenu(true);
        button->runActionDelayRemoveSelf(kRemoveAfterSeconds);
    } else {
        button->removeFromParent();
    }
    for (auto* list : {&m_horizontal.tags, &m_horizontal.fixedTags, &m_vertical.tags, &m_vertical.fixedTags}) {
        if (const int index = getTagIndex(*list, tag); index >= 0)
            list->erase(list->begin() + index);
    }
}

void ZBPopupMenu::openMenu(bool callClick) {
    if (m_opened)
        return;
    _openMenu();
    if (callClick)
        reportMainClick();
}

void ZBPopupMenu::_openMenu() {
    // Without a main button there is no place to start from, and m_opened stays false.
    if (!mainButton())
        return;
    m_opened = true;
    openRow(m_horizontal);
    openRow(m_vertical);
    refreshMainItem();
}

void ZBPopupMenu::closeMenu(bool callClick, bool immediately) {
    // With immediately, a closed menu is processed too, which snaps its buttons to their places.
    if (!m_opened && !immediately)
        return;
    _closeMenu(!immediately);
    if (callClick)
        reportMainClick();
}

void ZBPopupMenu::_closeMenu(bool animated) {
    // Must change before refreshMainItem, which picks the picture by it.
    m_opened = false;
    closeRows(!animated);
    refreshMainItem();
}

void ZBPopupMenu::toggleMenu(bool callClick) {
    if (m_opened)
        closeMenu(callClick);
    else
        openMenu(callClick);
}

void ZBPopupMenu::onMenuButtonClick(Node* node, QVTouchEvent* event) {
    // The toggle passes false because the base call below already reports this click.
    if (node->getTag() == m_mainTag)
        toggleMenu(false);
    ZBToolbar::onMenuButtonClick(node, event);
}

void ZBPopupMenu::reportMainClick() {
    if (QVButton* main = mainButton())
        ZBToolbar::onMenuButtonClick(main, nullptr);
}

void ZBPopupMenu::refreshMainItem() {
    QVButton* main = mainButton();
    if (main && m_opened)
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    else if (main)
        main->loadSpriteTextureRemoveSuffix("_", false);
}

Vec2 ZBPopupMenu::stepOf(const Row& row) const {
    // Rows grow towards the window's middle, and the caller must have checked that the main button
    // exists. With that button at (900, 100) in a window of 1000 by 600, a scaled size of 80 and a
    // space of 10, the factors are -1 and 1, so the step is (-90, 90) before row.axis is applied.
    // In the middle itself both factors are 1.
    const Vec2 fromMiddle = mainButton()->getPositionWorld() - Director::instance().winSize().center();
    const Vec2 inwards(fromMiddle.x > 0 ? -1 : 1, fromMiddle.y > 0 ? -1 : 1);
    return row.axis * inwards * (m_mainSize + static_cast<float>(m_buttonSpace));
}

void ZBPopupMenu::openRow(const Row& row) {
    Vec2 slot = mainButton()->getPosition();
    for (const int tag : row.tags) {
        if (QVButton* button = getButtonByTag(tag)) {
            // The slot moves on only for a button that exists, so a missing one leaves no gap.
            slot += stepOf(row);
            slide(*button, sequence(showSelf(), backOut(moveTo(kSlideSeconds, slot))));
        }
    }
}

void ZBPopupMenu::closeRows(bool immediately) {
    closeRow(m_horizontal, immediately);
    closeRow(m_vertical, immediately);
}

void ZBPopupMenu::closeRow(const Row& row, bool immediately) {
    const QVButton* main = mainButton();
    if (!main)
        return;
    for (int depth = 0; const int tag : row.tags) {
        // Counts every tag, so that the buttons stack behind the main button with the first one on
        // top.
        ++depth;
        QVButton* button = getButtonByTag(tag);
        if (!button)
            continue;
        // Slot 0, behind the main button, is for all that are not fixed.
        const int slot = getTagIndex(row.fixedTags, tag) + 1;
        // With fixed tags 7 and 9, button 9 has index 1 and stays 2 steps out.
        const Vec2 place = main->getPosition() + stepOf(row) * static_cast<float>(slot);
        if (!immediately) {
            // Hiding comes after the slide, so the button is seen going in.
            slide(*button, sequence(moveTo(kSlideSeconds, place), slot == 0 ? hideSelf() : nullptr));
            continue;
        }
        // A slide still running would carry the button off again.
        button->stopActionByTag(kSlideActionTag);
        button->setPosition(place);
        button->setLocalZOrder(main->getLocalZOrder() - depth);
        if (slot == 0)
            button->setVisible(false);
    }
}

} // namespace vellora
