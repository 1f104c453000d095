/*
 * Builds the buttons of a two-level menu and shows their selection, bounce and new-item badge.
 * Subclasses supply the pictures through two loaders, which `initButton` calls in order; selecting
 * then only switches which background is visible.
 */
#include "common/menus/TwoDimMenuButton.h"

#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {

namespace {

constexpr int kBounceTag = 4000;

} // namespace

bool TwoDimMenuButton::initButton(int index) {
    if (!QVLayer::init())
        return false;
    // Set before the loaders run, so that they can choose their pictures by it.
    m_index = index;
    loadBackgroundSprite();
    loadIconSprite();
    if (m_icon)
        m_icon->saveCurrentScale();
    return true;
}

void TwoDimMenuButton::setSelectStatus(bool selected) {
    // Both backgrounds must exist by the time the status first changes.
    if (std::exchange(m_selectStatus, selected) == selected)
        return;
    m_normalBackground->setVisible(!selected);
    m_selectedBackground->setVisible(selected);
}

void TwoDimMenuButton::bounceIcon() {
    if (!m_icon)
        return;
    m_icon->stopActionByTag(kBounceTag);
    // A bounce stopped halfway leaves the icon at an in-between scale, so each one starts from the
    // saved scale.
    m_icon->setScale(m_icon->getSavedScale());
    m_icon->runAction(tagged(kBounceTag, bounceAbout(m_icon->getSavedScale(), 0.15f, 0.1f)));
}

bool TwoDimMenuItem::init(int category, int index, bool isNew, bool cancellable) {
    // These are set before `initButton`, as its loaders may need them.
    m_category = category;
    m_isNew = isNew;
    m_cancellable = cancellable;
    return initButton(index);
}

void TwoDimMenuItem::setSelectStatus(bool selected) {
    TwoDimMenuButton::setSelectStatus(selected);
    // The badge stays hidden after the item is unselected, and `isNew` still returns true.
    if (selected && m_isNew && m_newBadge)
        m_newBadge->setVisible(false);
}

} // namespace vellora
