/*
 * Handles the teapot from being picked up to the filled cup, and the hints that teach it. Dropped
 * on the cup of an occupied chair, the still pot is swapped for an animated teapot, whose clips
 * tilt, pour and right it, each end starting the next step. Then the pot reappears, flies home and
 * the cup counts as full. m_pouringPot is set throughout and blocks a new grab until the pot has
 * landed.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/touch/QVActions.h"

namespace vellora {
namespace {

constexpr const char* kTiltClip = "aniTea01";
constexpr const char* kPourClip = "aniTea02";
constexpr const char* kRightingClip = "aniTea03";
constexpr int kPourLaps = 5;
/// The teapot's origin is so far above the bottom of the pot's picture.
constexpr float kFootHeight = 10;
constexpr Vec2 kTeapotFromCup{-163, 70};

constexpr int kHintTag = 11003;
constexpr int kFingerRepeats = 2;
constexpr float kFingerSpeed = 300;
constexpr Vec2 kBelowMouth{0, -30};

} // namespace

bool P011::onPotTouchAble(Node* pot, QVTouchEvent*) {
    if (m_pouringPot == pot)
        return false;
    m_potShadow->setVisible(false);
    // Ends a waiting hint as well, and must come before pickUp so that nothing moves the pot once
    // its home is saved.
    pot->stopAllActions();
    pickUp(pot);
    nudge(pot);
    return true;
}

void P011::onPotTouchEnded(Node* pot, QVTouchEvent*) {
    for (const P011Chair* chair : m_chairs) {
        const P011ChairNo chairNo = chair->getChairNo();
        // A full cup may be poured again, but not one being drunk from. The boxes can be compared
        // only while pot and cups share the same parent.
        if (chair->isOccupied() && m_cupStates[chairNo] != CupState::Drinking &&
            m_cupLayers[chairNo]->getBoundingBox().intersects(pot->getBoundingBox()))
            return startPouring(chairNo);
    }
    putBack(pot, m_potShadow);
    playPotTips();
}

void P011::startPouring(P011ChairNo chairNo) {
    m_pouringPot = m_pot;
    m_cupStates[chairNo] = CupState::Filling;
    // The child has found out how to pour, so putting the pot back no longer starts the hint.
    m_potTipsPending = false;

    // Lines up the two pictures so the swap does not show. For a pot 120 high this gives 50: with
    // its middle at 300 its bottom is at 240, and the teapot's origin goes to 250, 10 above that.
    const Vec2 potFromTeapot(0, m_pot->getContentSize().height / 2 - kFootHeight);
    // Clears the pose left by an earlier pouring before the teapot is shown.
    m_teapot->setToSetupPose();
    m_teapot->update(0);
    m_teapot->setPosition(m_pot->getPosition() - potFromTeapot);
    m_teapot->setVisible(true);
    m_sceneLayout->addChild(m_teapot, kEffectZ);
    m_pot->setVisible(false);
    // The hidden pot travels along at the same offset, so it reappears just where the teapot ends
    // up.
    m_pot->followNode(m_teapot, potFromTeapot, true, true);

    m_teapot->setCompleteListener([this, chairNo](int, int loopCount) { onTeapotClipEnded(chairNo, loopCount); });
    m_teapot->runAction(sequence(moveTo(0.5f, m_cupLayers[chairNo]->getPosition() + kTeapotFromCup),
                                 call([this] { m_teapot->playAnimation(kTiltClip, false, kActionTrack); })));
}

void P011::onTeapotClipEnded(P011ChairNo chairNo, int loopCount) {
    const std::string clip = m_teapot->getAnimationName(kActionTrack);
    if (clip == kTiltClip) {
        m_teapot->playAnimation(kPourClip, true, kActionTrack);
        Common::sound.play("P011:0006");
    } else if (clip == kRightingClip) {
        endPouring(chairNo);
    } else if (loopCount >= kPourLaps) {
        getTeaFromCup(m_cupLayers[chairNo])->runAction(fadeIn(0.5f));
        m_teapot->playAnimation(kRightingClip, false, kActionTrack);
    }
}

void P011::endPouring(P011ChairNo chairNo) {
    m_teapot->removeFromParent(false);
    m_teapot->setVisible(false);
    m_pot->followNode(nullptr);
    m_pot->setVisible(true);
    // Picked up on the way, the pot would take that spot for its place.
    m_pot->runAction(sequence(moveTo(kFlyBackSeconds, m_pot->getSavedPosition()), call([this] {
                                  m_pot->restoreSavedZOrder();
                                  m_potShadow->setVisible(true);
                                  m_pouringPot = nullptr;
                              })));

    // The drinking hint is shown once. It needs the chair occupied, and uses whoever sits there
    // now.
    if (std::exchange(m_drinkTipPending, false))
        pointTheWay(m_cupLayers[chairNo]->getPositionWorld(),
                    m_chairs[chairNo]->getChara()->getMouthPosition() + kBelowMouth);
    m_cupStates[chairNo] = CupState::Full;
}

void P011::playPotTips() {
    if (!m_potTipsPending)
        return;
    // The pot is disabled in the air, since a grab would save a point of the jump as its home.
    TimedAction* hop = sequence(QVActionSetEnabled::create(false, true), call([] { Common::sound.play("P011:0014"); }),
                                jumpBy(0.6f, {0, 0}, 50, 2), QVActionSetEnabled::create(true, true), delay(3));
    const auto point = [this] {
        pointTheWay(m_pot->getPositionWorld(), m_cupLayers[kMiddleChair]->getPositionWorld());
    };
    m_pot->stopActionByTag(kHintTag);
    // After 6 seconds come two hops of 0.6 seconds with a 3 second pause each, so the finger
    // appears about 13.2 seconds after the pot was put back. Removing the former hint first keeps
    // two from overlapping.
    m_pot->runAction(tagged(kHintTag, sequence(delay(6), repeat(hop, 2), call(point))));
}

void P011::pointTheWay(Vec2 from, Vec2 to) {
    hideFingerTips(m_fingerSprite);
    showFingerTips(m_fingerSprite, convertToNodeSpace(from), convertToNodeSpace(to), kFingerRepeats, kFingerSpeed);
}

} // namespace vellora
