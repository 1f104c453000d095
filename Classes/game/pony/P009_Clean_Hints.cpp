/*
 * Works out which tool is needed next and draws attention to it. showTips clears the idle status,
 * scrolls the list and lets the tool's icon pulse, and sets the idle status again once the pulses
 * are over. If only a few spots are left for that tool, they are pointed out as well. A touch on
 * the idle layer ends the tips and gives the pulsing sprites their own scale back.
 */
#include "game/pony/P009_Clean.h"

#include "common/Common.h"
#include "common/characters/HorseModel.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {
namespace {

constexpr int kTipActionTag = 4400;
// So few are easily overlooked, and pulse along with the tool.
constexpr size_t kFewSpots = 3;
constexpr size_t kFewFoamSpots = 10;

// Ten shrinkings to 70% and back take 20 steps, so a step of 0.25 lasts five seconds.
TimedAction* tenPulses(QVSprite* sprite, float step) {
    sprite->saveCurrentScale();
    const float scale = sprite->getSavedScale();
    return repeat(sequence(scaleTo(step, scale * 0.7f), scaleTo(step, scale)), 10);
}

void stopPulsing(QVSprite* sprite) {
    // Without a running tip the saved scale may be out of date, so it must not be restored.
    if (!sprite->getActionByTag(kTipActionTag))
        return;
    sprite->stopActionByTag(kTipActionTag);
    sprite->restoreSavedScale();
}

} // namespace

void P009_Clean::playIdleClip() {
    m_horse->playIdleAnimationInCleanGame();
}

void P009_Clean::playHintVoice() {
    Common::sound.play(kHintVoice);
}

std::optional<P009_Clean::Tool> P009_Clean::nextNeededTool() const {
    // The order is the priority, and the first row that holds wins. Foam on the pony asks for the
    // shower even before the washing is done, and the comb has to wait until she is dry.
    const std::pair<bool, Tool> needs[] = {
        {!m_foamSpots.empty(), kShower},
        {!m_washDone, kFoam},
        {m_towelState != Chore::Done && !m_horse->getWaterDrops().empty(), kTowel},
        {m_dryerState != Chore::Done && m_horse->isShowered(), kDryer},
        {!m_maneCut, kScissors},
        {!m_combDone && !m_horse->isShowered(), kComb},
        {!m_teethDone, kToothbrush},
    };
    for (const auto& [needed, tool] : needs) {
        if (needed)
            return tool;
    }
    return std::nullopt;
}

void P009_Clean::showTips() {
    clearIdleStatus();
    const std::optional<Tool> tool = nextNeededTool();
    if (!tool)
        return;

    const auto bringIntoView = [this, above = *tool - 1] {
        m_toolScroll->updateScrollPosition(m_toolScroll->getItemScrollPosition(above) - m_toolScroll->getPositionY(),
                                           200);
    };
    m_tipIcon = getToolIcon(*tool);
    m_tipIcon->runAction(tagged(kTipActionTag, sequence(call(bringIntoView), delay(1), tenPulses(m_tipIcon, 0.25f),
                                                        call([this] { setIdleStatus(); }))));

    if (tool == kFoam && m_horse->getDirtySpots().size() < kFewSpots)
        m_horse->showDirtySpotTips(true);
    if (tool == kShower && m_foamSpots.size() < kFewFoamSpots)
        showRemainingFoamTips(true);
    if (tool == kTowel && m_horse->getWaterDrops().size() < kFewSpots)
        m_horse->showWaterDropTips(true);
}

void P009_Clean::showRemainingFoamTips(bool on) {
    for (QVSprite* spot : m_foamSpots) {
        stopPulsing(spot);
        if (on)
            spot->runAction(tagged(kTipActionTag, tenPulses(spot, 0.5f)));
    }
}

bool P009_Clean::onIdleLayerTouchAble(Node* layer, QVTouchEvent* event) {
    if (m_tipIcon) {
        // Emptying m_tipIcon makes later touches skip this block until showTips sets it again.
        stopPulsing(std::exchange(m_tipIcon, nullptr));
        m_horse->showDirtySpotTips(false);
        m_horse->showWaterDropTips(false);
        showRemainingFoamTips(false);
    }
    return P009_Base::onIdleLayerTouchAble(layer, event);
}

void P009_Clean::onIdleLayerTouchEnded(Node*, QVTouchEvent*) {
    // While an icon is held, onToolItemBack or onToolItemTouchEnded sets the idle status instead.
    if (!m_heldToolIcon)
        setIdleStatus();
}

} // namespace vellora
