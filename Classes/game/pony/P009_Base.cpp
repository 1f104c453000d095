/*
 * Places the pony and runs the idle timer that both games build on. update adds up the seconds
 * since the timer was started, plays a clip at each mark it passes, and gives the hint after six.
 * A touch anywhere stops the timer and its end restarts it from 0; a snapshot does the same.
 */
#include "game/pony/P009_Base.h"

#include "common/characters/HorseModel.h"
#include "common/scene/Staging.h"
#include "framework/widgets/ZBPopupMenu.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

constexpr float kClipPeriod = 3;
constexpr float kHintAfterSeconds = 6;
constexpr Vec2 kHorsePlace{0.55f, 0.5f}; // Fractions of the layout.
constexpr int kBeforeAllListeners = -9999;

} // namespace

// Finds the first mark at or after `before` and tests whether it lies before `after`, so a mark is
// hit once even when a frame ends exactly on it. From 5.9 to 6.1 with `first` 3, one period is
// added and 6 < 6.1 holds; from 6.1 the next mark is 9.
bool P009_Base::passesMark(float before, float after, float first) {
    const float periods = std::ceil(std::max(before - first, 0.0f) / kClipPeriod);
    return first + periods * kClipPeriod < after;
}

Rect P009_Base::partOfHorse(const Rect& share) const {
    const Rect whole = m_horse->getContentRectInWorld();
    return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
            share.height * whole.height};
}

// The pointer is cleared before the menu is removed, so nothing can reach the menu afterwards.
void P009_Base::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (m_popupMenu)
        std::exchange(m_popupMenu, nullptr)->removeFromParent();
}

bool P009_Base::placeHorse(HorseModel* horse, int z) {
    if (!horse)
        return false;
    m_horse = horse;
    centreAt(horse, m_sceneLayout->getContentSize().toVec2() * kHorsePlace);
    m_sceneLayout->addChild(horse, z);
    return true;
}

void P009_Base::update(float seconds) {
    PBase::update(seconds);
    if (!m_idleCounting)
        return;
    if (passesMark(m_idleSeconds, m_idleSeconds + seconds, kClipPeriod))
        playIdleClip();
    m_idleSeconds += seconds;
    // showTips has to restart or stop the timer, as its default does; otherwise the hint would
    // repeat on every frame.
    if (m_idleSeconds > kHintAfterSeconds) {
        playHintVoice();
        showTips();
    }
}

void P009_Base::onExit() {
    unscheduleUpdate();
    PBase::onExit();
}

void P009_Base::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    clearIdleStatus();
}

void P009_Base::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setIdleStatus();
}

void P009_Base::setIdleStatus() {
    m_idleCounting = true;
    m_idleSeconds = 0;
}

void P009_Base::clearIdleStatus() {
    m_idleCounting = false;
    m_idleSeconds = 0;
}

void P009_Base::initIdleLayer() {
    m_idleLayer = QVLayer::create();
    m_idleLayer->setContentSize(m_winSize);
    centreAt(m_idleLayer, m_winSize.center());
    m_idleLayer->setTouchPriority(kBeforeAllListeners);
    // The layer is asked before other listeners, so it must let touches through to them.
    m_idleLayer->setTouchSwallowsTouches(false);
    m_idleLayer->setClickAble(true);
    m_idleLayer->setOnTouchAble(std::bind_front(&P009_Base::onIdleLayerTouchAble, this));
    m_idleLayer->setOnTouchEnded(std::bind_front(&P009_Base::onIdleLayerTouchEnded, this));
    addChild(m_idleLayer);
}

bool P009_Base::onIdleLayerTouchAble(Node*, QVTouchEvent*) {
    clearIdleStatus();
    return true;
}

void P009_Base::onIdleLayerTouchEnded(Node*, QVTouchEvent*) {
    setIdleStatus();
}

} // namespace vellora
