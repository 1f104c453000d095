/*
 * Runs the two buttons and their sliding menus, keeping one menu in use at a time. A click shows
 * the button's menu, hides it if it is out, or hides the other one first and shows its own after a
 * short pause. Each menu is made when first shown and then kept, moving in and out by the same
 * relative distance, so the slides must take turns. The clicked button is disabled until the slide
 * of its menu is over, and the shown flags change as a slide starts.
 */
#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"
#include "framework/touch/QVActions.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "game/bedroom/P001_P002.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr int kDecorationButtonTag = 40002;
constexpr int kMakeupButtonTag = 40003;
constexpr int kMakeupButtonZ = 100;
/// From a corner of the screen to the middle of its button.
constexpr Vec2 kButtonInset{60, 45};
constexpr float kButtonFadeSeconds = 0.5f;

// The dress-up button comes in from the right, and pushes the photo button along once it has reached it.
constexpr float kRunUp = 15;
constexpr float kRunUpSeconds = 0.15f;
constexpr float kPush = 95;
constexpr float kPushStart = 0.8f;
constexpr float kPushSeconds = 0.475f;

constexpr int kMenuZ = 100;
// Shorter than either slide, so the new menu sets out while the old one is still leaving.
constexpr float kHandOverSeconds = 0.5f;
constexpr float kHintPause = 0.5f;
constexpr float kDecorationBarHalfWidth = 426.5f;
constexpr float kDecorationBarGap = 10;

/// A menu's way onto the screen.
struct Slide {
    // The move from the hidden place to the shown one; the way out is its negative. A menu is
    // first placed at its goal minus this.
    Vec2 way;
    float seconds;
};
constexpr Slide kDecorationSlide{{0, 260}, 0.65f};
constexpr Slide kMakeupSlide{{-388, 0}, 0.97f};

// A click during the slide would start a second relative move from halfway, and the menu would end
// up off its place.
void enableAfter(const Slide& slide, QVButton* button) {
    button->runAction(sequence(delay(slide.seconds), QVActionSetEnabled::create(true, false)));
}

void slideIn(Node* menu, const Slide& slide, QVButton* button, TimedAction* afterwards) {
    Common::sound.play("Common:0002");
    menu->runAction(sequence(showSelf(), moveBy(slide.seconds, slide.way), afterwards));
    enableAfter(slide, button);
}

// The menu is disabled only once it has left and is hidden.
void slideOut(Node* menu, const Slide& slide, QVButton* button) {
    menu->runAction(sequence(moveBy(slide.seconds, -slide.way), hideSelf(), QVActionSetEnabled::create(false, true)));
    enableAfter(slide, button);
}

} // namespace

void P001_P002::initButtons() {
    const auto create = [this](const std::string& name, Vec2 position) {
        QVButton* button = QVButton::create("button/" + name + ".png");
        button->setName(name);
        button->setClickAniType(QVButton::ClickAniType::Bounce)->setNormalAniType(QVButton::NormalAniType::Squash);
        button->setOnClick([this, button](Node*, QVTouchEvent*) { onMenuButtonClick(button); });
        button->setPosition(position);
        button->saveCurrentPosition();
        button->setVisible(false);
        return button;
    };
    m_decorationButton = create("decoration", m_visibleOrigin + kButtonInset);
    addChild(m_decorationButton, 0, kDecorationButtonTag);
    // Starts 110 to the right of its final place, the sum of the run-up and the push that
    // showButtons takes it through.
    m_makeupButton = create("makeup", m_winSize.toVec2() - kButtonInset + Vec2(kRunUp + kPush, 0));
    m_topLayer->addChild(m_makeupButton, kMakeupButtonZ, kMakeupButtonTag);
}

void P001_P002::showButtons() {
    m_decorationButton->setVisible(true);
    m_decorationButton->setOpacity(0);
    m_decorationButton->runAction(fadeIn(kButtonFadeSeconds));
    m_makeupButton->setVisible(true);
    // Sets out at 0.65 seconds and covers the run-up by 0.8, just when the photo button starts.
    // From there both move 95 at the same speed.
    m_makeupButton->runAction(sequence(delay(kPushStart - kRunUpSeconds), moveBy(kRunUpSeconds, {-kRunUp, 0}),
                                       moveBy(kPushSeconds, {-kPush, 0})));
    m_photoButton->runAction(sequence(delay(kPushStart), moveBy(kPushSeconds, {-kPush, 0})));
}

void P001_P002::onMenuButtonClick(QVButton* button) {
    if (m_menusChanging)
        return;
    Common::sound.play("Common:button");
    button->setEnabled(false);

    const bool decoration = button == m_decorationButton;
    const auto show = [this, decoration] {
        m_menusChanging = false;
        decoration ? showDecorationMenu() : showMakeupMenu();
    };
    if (!m_decorationMenuShown && !m_makeupMenuShown)
        return show();

    // True when the click asks for the menu that is not out: the dress-up button with the
    // furniture menu out gives false != true. It must be worked out before the hiding, which
    // clears the flag. While it is true, further clicks are ignored.
    m_menusChanging = decoration != m_decorationMenuShown;
    m_decorationMenuShown ? hideDecorationMenu() : hideMakeupMenu();
    if (m_menusChanging)
        runAction(sequence(delay(kHandOverSeconds), call(show)));
}

void P001_P002::showDecorationMenu() {
    if (!m_decorationMenu) {
        m_decorationMenu = DecorMenuLayer::create(this, "game/json/p001Dec.json", 0);
        m_decorationMenu->setAnchorIgnoredForPosition(false);
        m_decorationMenu->setAnchorPoint(kAnchorMiddle);
        // On a narrow screen the bar keeps clear of its button.
        const Vec2 middle = m_winSize.center();
        const float buttonEdge =
            m_decorationButton->getPositionWorld().x + m_decorationButton->getContentSize().width / 2;
        // With the middle of the screen at 480 and the button's edge at 100, there is room for 380
        // of the 426.5 needed. The overlap of 46.5 and the gap of 10 shift the bar by 56.5. With
        // the middle at 568 it fits and stays centred.
        const float overlap = kDecorationBarHalfWidth - (middle.x - buttonEdge);
        const float shift = overlap > 0 ? overlap + kDecorationBarGap : 0;
        m_decorationMenu->setPosition(middle + Vec2(shift, 0) - kDecorationSlide.way);
        addChild(m_decorationMenu, kMenuZ);
    }
    slideIn(m_decorationMenu, kDecorationSlide, m_decorationButton, QVActionSetEnabled::create(true, true));
    m_decorationMenuShown = true;
}

void P001_P002::hideDecorationMenu() {
    slideOut(m_decorationMenu, kDecorationSlide, m_decorationButton);
    m_decorationMenuShown = false;
}

void P001_P002::showMakeupMenu() {
    if (!m_makeupMenu) {
        m_makeupMenu = MakeupMenuLayer::create(this, "game/json/p001Mak.json", 0);
        const float overhang = (m_makeupMenu->getContentSize().width - m_visibleSize.width) / 2;
        m_makeupMenu->setPosition(m_winSize.center() - Vec2(overhang, 0) - kMakeupSlide.way);
        m_makeupMenu->setVisible(false);
        addChild(m_makeupMenu, kMenuZ);
    }
    // The flag is still set here, because onMakeupMenuShown clears it only after the slide.
    if (QVScrollLayer* items = m_makeupMenu->getItemScroll(); m_makeupMenuFirstShow)
        items->setPositionY(items->getMaxPosition());
    slideIn(m_makeupMenu, kMakeupSlide, m_makeupButton,
            sequence(delay(kHintPause), call([this] { onMakeupMenuShown(); })));
    moveSceneJsonBesideMakeupMenu();
    m_makeupMenuShown = true;
}

void P001_P002::onMakeupMenuShown() {
    // Reads and clears the flag in one step, so the show happens once. The categories slide
    // through first and the items follow half a second later.
    if (std::exchange(m_makeupMenuFirstShow, false)) {
        MakeupMenuLayer::slideThrough(m_makeupMenu->getCategoryScroll());
        m_makeupMenu->runAction(sequence(delay(kHintPause), call([this] { m_makeupMenu->showItemsInScroll(); })));
    }
    // The slide does not enable this menu, so it is done here, on first and later showings alike.
    m_makeupMenu->setEnabled(true);
}

void P001_P002::hideMakeupMenu() {
    slideOut(m_makeupMenu, kMakeupSlide, m_makeupButton);
    m_makeupMenuShown = false;
}

// A menu is null until it is first shown, and then no touch is on it. Only its two lists count,
// not the rest of its area.
bool P001_P002::isTouchOnMenu(const TwoDimMenuLayer* menu, const Touch& touch) {
    return menu && (menu->getCategoryScroll()->containsTouchLocation(touch) ||
                    menu->getItemScroll()->containsTouchLocation(touch));
}

} // namespace vellora
