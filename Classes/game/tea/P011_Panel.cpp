/*
 * Moves the bottom panel and switches between its two lists, guests and decorations. After a short
 * wait the panel rises far enough to show the tabs; a tab then raises it further, swaps the list
 * or, when tapped again, lowers it. m_panelStatus holds the open tab or Lowered and decides which
 * of these happens. All slides are relative, so each rise must be matched by an equal fall.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/touch/QVActions.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr float kTabsHeight = 110;
constexpr float kListHeight = 120;
constexpr float kPanelSpeed = 700;
constexpr float kDemonstrationSpeed = 600;

TimedAction* slideBy(float rise) {
    return sequence(QVActionSetEnabled::create(false, true),
                    easedByRate(moveBy(std::abs(rise) / kPanelSpeed, {0, rise}), 2, Ease::InOut),
                    QVActionSetEnabled::create(true, true));
}

} // namespace

void P011::initBottomPanel() {
    initSwitchButton();
    initCharaOfBottomPanel();
    initDecoOfBottomPanel();
}

void P011::initSwitchButton() {
    const auto initTab = [this](const char* name, const char* iconName, P011ScrollStatus tab) {
        Node* icon = m_sceneLayout->getSubNode(iconName);
        m_sceneLayout->getSubBase(name)->noClickMoveEffect()->setOnClick(
            [this, tab, icon](Node*, QVTouchEvent*) { onTabClick(tab, icon); });
    };
    initTab("cha", "zobrik", P011ScrollStatus::Characters);
    initTab("deco", "decoi", P011ScrollStatus::Decorations);
}

void P011::onTabClick(P011ScrollStatus tab, Node* icon) {
    pulseUnlessPulsing(icon);
    // Compared before the status changes: the open tab closes the panel, the other one swaps the
    // lists without moving it.
    if (m_panelStatus == tab) {
        m_panelStatus = P011ScrollStatus::Lowered;
        scrollPartDown();
    } else {
        if (m_panelStatus == P011ScrollStatus::Lowered)
            scrollPartUp(tab);
        else
            Common::sound.play("Common:0004");
        // Locks are refreshed whenever a list is about to be shown.
        initLockedItems();
        m_panelStatus = tab;
        m_charaList->setVisible(tab == P011ScrollStatus::Characters);
        m_decoList->setVisible(tab == P011ScrollStatus::Decorations);
        if (tab == P011ScrollStatus::Decorations)
            autoScroll();
    }
    // Set from the final status, so both lights are off when the panel is lowered.
    m_charaTabLight->setVisible(m_panelStatus == P011ScrollStatus::Characters);
    m_decoTabLight->setVisible(m_panelStatus == P011ScrollStatus::Decorations);
}

void P011::pulseUnlessPulsing(Node* node) {
    // Quick taps would otherwise stack pulses on the icon. This depends on playNodeScaleAni giving
    // its action that tag.
    if (!node->getActionByTag(kPulseActionTag))
        playNodeScaleAni(node, 1, kPulsePause);
}

void P011::scrollInitUp() {
    // The wait comes before slideBy, so the panel is disabled only for the slide itself.
    m_bottomPanel->runAction(sequence(delay(0.5f), slideBy(kTabsHeight)));
}

void P011::scrollPartUp(P011ScrollStatus status) {
    Common::sound.play("P011:0023");
    m_bottomPanel->runAction(sequence(slideBy(kListHeight), call([this, status] {
                                          if (status == P011ScrollStatus::Decorations)
                                              autoScroll();
                                      })));
}

void P011::scrollPartDown() {
    // Must use the same height as scrollPartUp, or the panel would drift a little with every
    // opening.
    m_bottomPanel->runAction(slideBy(-kListHeight));
}

void P011::autoScroll() {
    // The first call raises the flag and shows the child that the list scrolls; later calls return
    // at once. Thus opening the decorations may ask for it twice.
    if (std::exchange(m_scrolled, true))
        return;
    const float y = m_decoList->getPositionY();
    runActionScrollLayer(m_decoList, {m_decoList->getMinPosition(), y}, {m_decoList->getMaxPosition(), y},
                         kDemonstrationSpeed);
}

} // namespace vellora
