#include "game/pony/HorseMakeupMenuButtons.h"

#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {
namespace {

const std::string kFrames = "game/03_minigame/01_common/ui/";
const std::string kIcons = "game/03_minigame/P009/makeupui/";
constexpr const char* kCategoryIcons[] = {"b_horsehair.png", "b_horsehead.png", "b_horsebody.png", "b_horseshoe.png"};

constexpr float kWidestRosette = 130;
constexpr float kWidestCategoryIcon = 75;
constexpr float kWidestFrame = 120;
constexpr Vec2 kFrameMargin{12, 13};

QVSprite* addSprite(Node* button, const std::string& file, int z) {
    QVSprite* sprite = QVSprite::create(file);
    button->addChild(sprite, z);
    return sprite;
}

void narrowTo(float width, Node* sprite) {
    sprite->setScale(std::min(width / sprite->getContentSize().width, 1.0f));
}

QVSprite* addBackground(Node* button, const char* file, float width, int z) {
    QVSprite* background = addSprite(button, kFrames + file, z);
    background->setAnchorPoint({0, 0});
    narrowTo(width, background);
    return background;
}

void fitToBackground(QVLayer* button, Size size, Vec2 margin) {
    button->setContentSize(size);
    button->setAnchorPoint({0, 0});
    button->setAnchorIgnoredForPosition(false);
    button->setCustomizeTouchRect({margin.x, margin.y, size.width - 2 * margin.x, size.height - 2 * margin.y});
}

} // namespace

std::string HorseMakeupMenuCategory::getIconFileName(int category) {
    return category >= 0 && category < HorseMakeupHelper::kCategoryCount ? kIcons + "UI01/" + kCategoryIcons[category]
                                                                         : "";
}

bool HorseMakeupMenuCategory::init(int category) {
    if (!TwoDimMenuCategory::init(category))
        return false;
    fitToBackground(this, m_normalBackground->getContentScaleSize(), {0, 0});
    return true;
}

void HorseMakeupMenuCategory::loadBackgroundSprite() {
    m_normalBackground = addBackground(this, "iconButton.png", kWidestRosette, 10);
    m_selectedBackground = addBackground(this, "iconButton_p.png", kWidestRosette, 20);
    m_selectedBackground->setVisible(false);
}

void HorseMakeupMenuCategory::loadIconSprite() {
    m_icon = addSprite(this, getIconFileName(m_index), 30);
    narrowTo(kWidestCategoryIcon, m_icon);
    m_icon->setPosition(m_normalBackground->getContentScaleSize().center());
}

std::string HorseMakeupMenuItem::getItemPrefix(int category) {
    return HorseMakeupHelper::getItemPrefix(static_cast<HorseMakeupCategory>(category));
}

std::string HorseMakeupMenuItem::getIconFileName(int category, int index) {
    return QVUtils::stringAddInt(kIcons + "UI02/" + getItemPrefix(category), index + 1, 2) + ".png";
}

bool HorseMakeupMenuItem::init(int category, int index, bool isNew, bool cancellable) {
    if (!TwoDimMenuItem::init(category, index, isNew, cancellable))
        return false;
    fitToBackground(this, m_normalBackground->getContentScaleSize(), kFrameMargin);
    return true;
}

void HorseMakeupMenuItem::loadBackgroundSprite() {
    m_normalBackground = addBackground(this, "frame007.png", kWidestFrame, 0);
    m_selectedBackground = addBackground(this, "frame007_l.png", kWidestFrame, 0);
    m_normalBackground->setVisible(!m_selectStatus);
    m_selectedBackground->setVisible(m_selectStatus);
}

void HorseMakeupMenuItem::loadIconSprite() {
    m_icon = addSprite(this, getIconFileName(m_category, m_index), 100);
    m_icon->setScale(getMakeupCategory() == HorseMakeupCategory::Hair ? 0.75f : 0.85f);
    m_icon->setPosition(m_normalBackground->getContentScaleSize().center());
}

} // namespace vellora
