/*
 * Builds the two kinds of button in the pony makeup menu, categories and their items, by supplying
 * pictures, scales and touch areas to the two-level menu's base classes. Picture names are put
 * together from the category and index, backgrounds and category icons are shrunk to a widest
 * size, and each button is then prepared for its place in a list.
 */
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

/// The scale at which the picture is no wider than `width`.
float scaleWithin(float width, const std::string& file) {
    const QVSprite* picture = QVSprite::create(file);
    // A picture 260 wide with a limit of 130 gets 0.5, while one 100 wide stays at 1, as nothing
    // is enlarged. A picture that can't be created gives 1 too.
    return picture ? std::min(width / picture->getContentSize().width, 1.0f) : 1;
}

void prepareForList(QVLayer* button, Vec2 margin) {
    const Size size = button->getContentSize();
    button->setAnchorPoint({0, 0});
    button->setAnchorIgnoredForPosition(false);
    // The margin is taken off on both sides: a 120 by 130 button with margins 12 and 13 reacts
    // within 96 by 104.
    button->setCustomizeTouchRect({margin.x, margin.y, size.width - 2 * margin.x, size.height - 2 * margin.y});
}

} // namespace

std::string HorseMakeupMenuCategory::getIconFileName(int category) {
    // The range is checked before the table is read, so kCategoryIcons needs an entry for each
    // category below kCategoryCount.
    return category >= 0 && category < HorseMakeupHelper::kCategoryCount ? kIcons + "UI01/" + kCategoryIcons[category]
                                                                         : "";
}

bool HorseMakeupMenuCategory::init(int category) {
    if (!TwoDimMenuCategory::init(category))
        return false;
    // Follows the base class's init, because the touch area is computed from the content size at
    // this moment.
    prepareForList(this, {0, 0});
    return true;
}

void HorseMakeupMenuCategory::loadBackgroundSprite() {
    const std::string rosette = kFrames + "iconButton.png";
    addBackgrounds(rosette, kFrames + "iconButton_p.png", scaleWithin(kWidestRosette, rosette));
}

void HorseMakeupMenuCategory::loadIconSprite() {
    addIcon(getIconFileName(m_index), 30);
    m_icon->setScale(scaleWithin(kWidestCategoryIcon, getIconFileName(m_index)));
}

std::string HorseMakeupMenuItem::getItemPrefix(int category) {
    return HorseMakeupHelper::getItemPrefix(static_cast<HorseMakeupCategory>(category));
}

std::string HorseMakeupMenuItem::getIconFileName(int category, int index) {
    // Indexes start at 0 but the pictures at 1, so index 0 takes number 1.
    return QVUtils::stringAddInt(kIcons + "UI02/" + getItemPrefix(category), index + 1, 2) + ".png";
}

bool HorseMakeupMenuItem::init(int category, int index, bool isNew, bool cancellable) {
    if (!TwoDimMenuItem::init(category, index, isNew, cancellable))
        return false;
    prepareForList(this, kFrameMargin);
    return true;
}

void HorseMakeupMenuItem::loadBackgroundSprite() {
    const std::string frame = kFrames + "frame007.png";
    addBackgrounds(frame, kFrames + "frame007_l.png", scaleWithin(kWidestFrame, frame));
}

void HorseMakeupMenuItem::loadIconSprite() {
    addIcon(getIconFileName(m_category, m_index), 100);
    // Item icons get a fixed scale by category and are not measured like the category icons.
    m_icon->setScale(getMakeupCategory() == HorseMakeupCategory::Hair ? 0.75f : 0.85f);
}

} // namespace vellora
