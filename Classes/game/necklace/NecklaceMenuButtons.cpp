/*
 * Gives the workshop menu's buttons their pictures and their touch areas. Both init methods let
 * the base class build the button first and then fix its touch rectangle, while the load overrides
 * name a background pair and an icon by the button's category and index.
 */
#include "game/necklace/NecklaceMenuButtons.h"

#include "engine/core/Log.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {
namespace {

constexpr float kBackgroundScale = 0.9f;
constexpr float kIconScale = 0.75f;
constexpr int kItemIconZ = 100;

/// A price badge may stick out of a button, but must not widen what answers to a finger.
bool limitTouchesToFrame(QVLayer& button) {
    button.setAnchorPoint({0, 0});
    button.setCustomizeTouchRect(button.getSelfRectInNode());
    return true;
}

} // namespace

bool NecklaceMenuCategory::init(int category) {
    // The rectangle is measured last, and only if the base class's init succeeded.
    return TwoDimMenuCategory::init(category) && limitTouchesToFrame(*this);
}

void NecklaceMenuCategory::loadBackgroundSprite() {
    addBackgrounds("game/03_minigame/01_common/ui/iconButton.png", "game/03_minigame/01_common/ui/iconButton_p.png",
                   kBackgroundScale);
}

void NecklaceMenuCategory::loadIconSprite() {
    // File names count from 1, so category 0 shows 01.png.
    addIcon(formatText("game/03_minigame/P006/ui01/%02d.png", m_index + 1));
    m_icon->setScale(kIconScale);
}

bool NecklaceMenuItem::init(int category, int index) {
    return TwoDimMenuItem::init(category, index, false, false) && limitTouchesToFrame(*this);
}

void NecklaceMenuItem::loadBackgroundSprite() {
    addBackgrounds("game/03_minigame/01_common/ui/frame007.png", "game/03_minigame/01_common/ui/frame007_l.png",
                   kBackgroundScale);
}

void NecklaceMenuItem::loadIconSprite() {
    // Category 2 with index 0 gives ui01_03/01.png.
    addIcon(formatText("game/03_minigame/P006/ui01_%02d/%02d.png", m_category + 1, m_index + 1), kItemIconZ);
    m_icon->setScale(kIconScale);
}

} // namespace vellora
