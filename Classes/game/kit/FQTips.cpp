/*
 * Runs a timed hint on another node and restores that node afterwards. Creation records the
 * target's scale, visibility, anchor and position; scheduling then starts a timer whose callback
 * runs a blink or a pulse on the target, by the mode. The interval also decides whether that
 * action ends or repeats forever, so it is stored before the timer starts. The action's tag lets
 * it be stopped without touching the target's other actions.
 */
#include "game/kit/FQTips.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"

namespace vellora {
namespace {

constexpr const char* kTimerKey = "tips";
constexpr int kPulses = 3;
constexpr int kForEver = -1;

} // namespace

FQTips* FQTips::createWithTipTarget(Node* target) {
    auto* tips = autoNew<FQTips>();
    return tips->initWithTipTarget(target) ? tips : nullptr;
}

bool FQTips::initWithTipTarget(Node* target) {
    if (!target || !Node::init())
        return false;
    setUserObject(target);
    m_savedScale = target->getScale();
    m_savedVisible = target->isVisible();
    m_savedAnchor = target->getAnchorPoint();
    m_savedPosition = target->getPosition();
    return true;
}

void FQTips::setBlinkInfos(float seconds, int times) {
    m_mode = TipMode::Blink;
    m_blinkSeconds = seconds;
    m_blinkTimes = times;
}

void FQTips::setScaleInfos(float from, float to, float seconds) {
    m_mode = TipMode::Scale;
    m_scaleFrom = from;
    m_scaleTo = to;
    m_scaleSeconds = seconds;
}

void FQTips::scheduleTipsInDelay(float wait, float interval) {
    m_interval = interval;
    const auto hint = [this](float seconds) { maybeShowTips(seconds); };
    // Drops an earlier timer of the same key, so a second call replaces the schedule.
    unschedule(kTimerKey);
    if (interval == kOnce || interval == kEndless)
        scheduleOnce(kTimerKey, wait, hint);
    else
        schedule(kTimerKey, interval, kForEver, wait, hint);
}

void FQTips::unScheduleTips() {
    if (Node* target = getTipTarget()) {
        target->stopAllActionsByTag(kActionTag);
        target->setScale(m_savedScale);
        target->setVisible(m_savedVisible);
        target->setPosition(m_savedPosition);
        target->setAnchorPoint(m_savedAnchor);
    }
    removeFromParent();
}

void FQTips::maybeShowTips(float) {
    Node* target = getTipTarget();
    if (!target)
        return;
    if (m_mode == TipMode::Blink) {
        showBlinkTips(target);
    } else {
        target->setVisible(true);
        showScaleTips(target);
    }
    if (!m_soundKey.empty())
        Common::sound.play(m_soundKey);
}

void FQTips::showBlinkTips(Node* target) {
    TimedAction* blinks = blink(m_blinkSeconds, m_blinkTimes);
    // Blinking may end in either state, so a finite hint finishes by showing or hiding the target
    // as it was at creation.
    Action* hint =
        m_interval == kEndless ? repeatForever(blinks) : sequence(blinks, m_savedVisible ? showSelf() : hideSelf());
    target->runAction(tagged(kActionTag, hint));
}

void FQTips::showScaleTips(Node* target) {
    target->setAnchorPoint(kAnchorMiddle);
    // A new anchor alone would shift the picture, so the position moves by the same share of the
    // box: from anchor 0,0 a box of 100 by 50 moves it by 50,25. Starting from the saved position
    // keeps repeated hints from adding up.
    target->setPosition(m_savedPosition + target->getBoundingBox().size().toVec2() * (kAnchorMiddle - m_savedAnchor));

    const float scale = target->getScale();
    TimedAction* pulse =
        sequence(scaleTo(m_scaleSeconds, scale * m_scaleFrom), scaleTo(m_scaleSeconds, scale * m_scaleTo));
    // With the default times, three pulses of 0.6 seconds and a return of 0.15 make 1.95 seconds.
    Action* hint = m_interval == kEndless ? repeatForever(pulse)
                                          : sequence(repeat(pulse, kPulses), scaleTo(m_scaleSeconds / 2, m_savedScale));
    target->runAction(tagged(kActionTag, hint));
}

} // namespace vellora
