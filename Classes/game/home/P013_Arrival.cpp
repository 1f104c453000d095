/*
 * Plays the carriage ride that opens the map after the title. One sequence on the carriage drives
 * it past the castle, turns it, stops it and takes it away, and calls back at the turn and at the
 * stop. The stop then starts the princess, the rooms, the bubble and the map's zoom on their own
 * timers.
 */
#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "game/home/Carriage.h"
#include "game/home/P013.h"

namespace vellora {
namespace {

// The carriage's way over the map: along the far road behind the castle, then along the near one in front of it.
constexpr Vec2 kFarStart{1800, 800};
constexpr Vec2 kTurningPoint{-400, 570};
constexpr Vec2 kStop{600, 300};
constexpr Vec2 kWayOut{2000, 300};
constexpr int kBehindCastleZ = 5;
constexpr int kBeforeCastleZ = 70;

constexpr float kArrivalZoom = 0.95f;
constexpr int kSparklesZ = 500;
constexpr const char* kHoofbeats = "Home:0001";

} // namespace

void P013::initCarriage() {
    if (!isFromTitle())
        return;
    // m_carriage is weak, so it is the map that keeps the carriage alive; once removed, the
    // pointer tests as empty.
    m_carriage = Carriage::create();
    m_carriage->setPosition(kFarStart);
    m_carriage->setScale(0.15f);
    m_sceneLayout->addChild(m_carriage, kBehindCastleZ);
    // The map stays closed to touches during the ride; onCarriageMoveIntoPrincess opens it one
    // second after the stop.
    m_sceneLayout->setEnabled(false);
}

void P013::playCarriageAni() {
    if (!m_carriage)
        return;
    Common::sound.play(kHoofbeats);
    m_carriage->getSkeleton()->playAnimation("aniRun", true, 1);

    TimedAction* pass = sequence(spawn(moveTo(4, kTurningPoint), backOut(scaleTo(4, 0.5f))),
                                 call([this] { onCarriageMoveLeftOutSide(); }));
    TimedAction* arrive =
        sequence(spawn(moveTo(2, kStop), backIn(scaleTo(2, 1))), call([this] { onCarriageMoveIntoPrincess(); }));
    TimedAction* leave = sequence(moveTo(3, kWayOut), call(stopCarriageSound), hideSelf(), removeSelf());
    // The stop comes after 4 + 0.1 + 2 = 6.1 seconds. The carriage waits two more and takes three
    // to leave, and removeSelf has to be the last step.
    m_carriage->runAction(sequence(pass, delay(0.1f), arrive, delay(2), leave));
}

void P013::onCarriageMoveLeftOutSide() {
    QVSkeletonAnimation* skeleton = m_carriage->getSkeleton();
    skeleton->setScaleX(-skeleton->getScaleX());
    m_carriage->setLocalZOrder(kBeforeCastleZ);
    m_carriage->setScale(1);
    // The trail's side is read from the sign of the skeleton's scale, so this has to follow the
    // flip.
    m_carriage->resetParticlePosition();
}

void P013::onCarriageMoveIntoPrincess() {
    m_princess->runActionFadeIn(0.5f, 2);
    // The target is a share of the saved scale, so the map grows from 0.85 to 0.95 of it however
    // it was scaled before.
    m_sceneLayout->runAction(scaleTo(1, m_sceneLayout->getSavedScale() * kArrivalZoom));
    // Not on the map itself, whose actions a flick or a pinch stops.
    runAction(sequence(delay(1), call([this] { m_sceneLayout->setEnabled(true); }), delay(1.8f),
                       call([this] { onPrincessArrivedHome(); })));
    scheduleOnce("bubble", 4, [this](float seconds) { showPrincessModelBubbleTimer(seconds); });
    for (QVLayer* room : m_fadeInRooms)
        room->runActionFadeIn(0.7f, 3.5f);
}

void P013::onPrincessArrivedHome() {
    // This runs 2.8 seconds after the stop, while the carriage is driving off, which ends at 5
    // seconds.
    if (m_carriage)
        m_carriage->getSkeleton()->setSkin("02");
    Common::sound.play("Home:0007_princess");
    m_princess->playNormalSkeletonAniTimer(true);
}

void P013::showPrincessModelBubbleTimer(float) {
    Common::sound.play("Common:0009");
    playParticle("particles/opennning.plist", this, m_winSize.center(), kSparklesZ);
    m_bubbleLayout->runActionFadeIn(0.5f);
}

void P013::stopCarriageSound() {
    Common::sound.stop(kHoofbeats);
}

} // namespace vellora
