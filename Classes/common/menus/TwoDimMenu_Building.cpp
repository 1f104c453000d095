/*
 * Gives a menu button its two backgrounds and its icon, and fills a scroll list with finished
 * buttons. The backgrounds have to come before the icon and before the list: `addBackgrounds` sets
 * the content size that `addIcon` centres in and that `addList` takes as the size of the entry.
 */
#include "common/menus/TwoDimMenuLayer.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr int kNormalBackgroundZ = 10;
constexpr int kSelectedBackgroundZ = 20;
constexpr uint8_t kPressedOpacity = 180;

QVSprite* spriteOrBlank(const std::string& file) {
    // A picture that cannot be created gives way to the placeholder, because the callers use the
    // result without a test.
    QVSprite* sprite = QVSprite::create(file);
    return sprite ? sprite : QVSprite::create(QVSprite::kPlaceholderFile);
}

} // namespace

void TwoDimMenuButton::addBackgrounds(const std::string& normalFile, const std::string& selectedFile, float scale) {
    const auto add = [&](const std::string& file, int z, bool visible) {
        QVSprite* background = spriteOrBlank(file);
        background->setAnchorPoint({0, 0});
        background->setScale(scale);
        background->setVisible(visible);
        addChild(background, z);
        return background;
    };
    // Both pictures are children from the start, and `m_selectStatus` decides which one shows
    // first.
    m_normalBackground = add(normalFile, kNormalBackgroundZ, !m_selectStatus);
    m_selectedBackground = add(selectedFile, kSelectedBackgroundZ, m_selectStatus);
    // The normal picture alone sets the button's size; a selected picture of another size does not
    // change it.
    setContentSize(m_normalBackground->getContentScaleSize());
}

void TwoDimMenuButton::addIcon(const std::string& file, int z) {
    m_icon = spriteOrBlank(file);
    m_icon->setPosition(getContentSize().center());
    addChild(m_icon, z);
}

QVScrollLayer* TwoDimMenuLayer::addList(QVScrollLayer* list, const std::string& layer,
                                        const std::vector<QVLayer*>& buttons, float space, TouchCallback onClick) {
    return addList(list, m_layout->getSubLayer(layer), buttons, space, std::move(onClick));
}

QVScrollLayer* TwoDimMenuLayer::addList(QVScrollLayer* list, Node* window, const std::vector<QVLayer*>& buttons,
                                        float space, TouchCallback onClick) {
    QVScrollItems entries;
    for (QVLayer* button : buttons) {
        button->setAnchorIgnoredForPosition(false);
        button->setAnchorPoint({0, 0});
        button->noClickMoveEffect();
        const Size size = button->getContentSize();
        entries.emplace_back(QVScrollItem::create(button, size.width, size.height));
    }
    // This has to be read before `onClick` is moved away below.
    const bool clickable = onClick != nullptr;
    // The list covers the whole window, from its origin to its content size.
    list->initWithItems(std::move(entries), {{0, 0}, window->getContentSize()}, nullptr, false, kPressedOpacity, kGray,
                        clickable, false, true, space);
    list->setOnItemClick(std::move(onClick));
    window->addChild(list);
    return list;
}

} // namespace vellora
