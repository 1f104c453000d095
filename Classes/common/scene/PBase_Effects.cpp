/*
 * Builds motions and particles out of small timed steps and hands them to a node, which plays them
 * after the call has returned. Pulses and bounces start from the saved scale, not the present one,
 * so an effect cut short does not shift the next. They run under tags and replace only their own
 * kind, whereas wobbling and floating stop everything on the node. The sparkles and the butterfly
 * go into `m_sceneLayout`, so `initSceneJson` must have run before them.
 */
#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/scene/PBase.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/nodes/QVSprite.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora {

namespace {

constexpr int kFingerZ = 200;
constexpr int kTwinkleZ = 2000;
constexpr float kPulseStep = 0.15f;
constexpr float kLastBounceStep = 0.667f;
constexpr float kFloatHeight = 15;
constexpr float kButterflyRest = 3;
constexpr size_t kButterflyPaths = 4;

using Path = std::vector<Handle<TimedAction>>;

// A node that is no `QVBase` has no saved scale and pulses about 1. With a saved scale of 0.8 it
// grows to 0.88 and shrinks back, 0.15 seconds each way, so the three pulses last 0.9 seconds.
TimedAction* threePulses(Node* node) {
    const QVBase* base = QVBase::convertToQVBase(node);
    const float scale = base ? base->getSavedScale() : 1;
    return repeat(sequence(scaleTo(kPulseStep, 1.1f * scale), scaleTo(kPulseStep, scale)), 3);
}

// Stopping by tag keeps two effects of one kind from pulling at the same scale, while a move on
// the node goes on.
void replaceAction(Node* node, int tag, Action* action) {
    node->stopActionByTag(tag);
    node->runAction(tagged(tag, action));
}

TimedAction* along(const Path& path) {
    return sequence(std::vector<TimedAction*>(path.begin(), path.end()));
}

// Expects the flying animation to be playing already, since only the rest changes it. It is
// switched back on before the way out, which leaves it right for the next visit.
TimedAction* visitAndRest(QVSkeletonAnimation* butterfly, const Path& in, const Path& out) {
    return sequence(along(in), call([butterfly] { butterfly->playAnimation("aniIdle", true); }), delay(kButterflyRest),
                    call([butterfly] { butterfly->playAnimation("aniButterfly", true); }), along(out));
}

} // namespace

ParticleSystem* PBase::playParticle(const std::string& file, Node* parent, Vec2 point, int z) {
    return addParticles(file, parent, parent->convertToNodeSpace(point), z);
}

void PBase::playParticleTwinkle01(Node* parent, Vec2 point) {
    playParticle("particles/twinkle01.plist", parent, point, kTwinkleZ);
}

void PBase::playParticleTwinkle02(Node* parent, Vec2 point) {
    playParticle("particles/twinkle02.plist", parent, point, kTwinkleZ);
}

void PBase::playNodeScaleAni(Node* node, int times, float pause) {
    replaceAction(node, kPulseActionTag, repeat(sequence(threePulses(node), delay(pause)), times));
}

// Here the pause comes first, so the node keeps still at the start. The tag is that of
// `playNodeScaleAni`, so either one ends the other.
void PBase::playNodeScaleAniForever(Node* node, float pause) {
    replaceAction(node, kPulseActionTag, repeatForever(sequence(delay(pause), threePulses(node))));
}

float PBase::playItemBounceEffect(Node* node, float step) {
    if (const QVBase* base = convertToQVBase(node))
        replaceAction(node, kBounceActionTag, bounceAbout(base->getSavedScale(), step, kLastBounceStep * step));
    // Four full steps and a shorter last one, which must agree with `bounceAbout`: a step of 0.3
    // gives about 1.4 seconds. The length is returned even when the node is no `QVBase` and
    // nothing plays.
    return (4 + kLastBounceStep) * step;
}

void PBase::playBubbleEffect(Node* node) {
    node->stopAllActions();
    node->runAction(repeatForever(sequence(scaleTo(1, 0.95f, 1), scaleTo(1, 1, 0.95f))));
}

void PBase::playSuspenEffect(Node* node) {
    node->stopAllActions();
    // The two moves cancel out, so every round of 2 seconds ends at the height where it began.
    node->runAction(repeatForever(sequence(moveBy(1, {0, kFloatHeight}), moveBy(1, {0, -kFloatHeight}))));
}

void PBase::initFingerSprite() {
    m_fingerSprite = QVSprite::create("game/03_minigame/01_common/ui/finger_001.png");
    // Without its picture there is no finger, and `getFingerSprite` gives null.
    if (!m_fingerSprite)
        return;
    m_fingerSprite->setName("finger");
    m_fingerSprite->saveCurrentProperties();
    m_fingerSprite->setVisible(false);
    m_fingerSprite->setScale(TO_SCALE_HEIGHT);
    addChild(m_fingerSprite, kFingerZ);
}

// The speed must not be 0, as the distance is divided by it. 300 units at 200 a second make a
// slide of 1.5 seconds, and the fades add 0.51 to each round. A slide that is already running is
// not stopped here; `hideFingerTips` does that.
float PBase::showFingerTips(Node* finger, Vec2 from, Vec2 to, int repeats, float speed) {
    finger->setPosition(from);
    finger->setVisible(true);
    // The fade in undoes the fade out of the round before. The finger is put back to the start
    // only once it has faded, so the jump is not seen.
    TimedAction* cycle = sequence(showSelf(), fadeIn(0.01f), moveTo(distanceBetween(from, to) / speed, to),
                                  fadeOut(0.5f), placeAt(from), hideSelf());
    if (repeats < 1) {
        finger->runAction(repeatForever(cycle));
        // An endless slide has no length, so this 0 is no time to wait for.
        return 0;
    }
    finger->runAction(repeat(cycle, repeats));
    return cycle->getDuration() * static_cast<float>(repeats);
}

void PBase::hideFingerTips(Node* finger) {
    finger->stopAllActions();
    finger->setVisible(false);
}

void PBase::runActionScrollLayer(QVScrollLayer* list, Vec2 from, Vec2 to, float speed) {
    list->setPosition(from);
    list->setEnabled(false, true);
    // Enabling is the last step of the same sequence: if the list's actions are stopped on the
    // way, it stays disabled. 400 units at 800 a second take 0.3 + 0.5 = 0.8 seconds.
    list->runAction(sequence(delay(0.3f), sineOut(moveTo(distanceBetween(from, to) / speed, to)),
                             call([list] { list->setEnabled(true, true); })));
}

void PBase::playDiyShowPrincessAni(PrincessModel* princess, float wait) {
    princess->runActionDelay(wait, [princess] {
        Common::sound.play("Common:0016_princess");
        princess->getSkeleton()->playAnimation("aniWow", false, 1);
    });
}

void PBase::initDiyParticle() {
    const Node* background = m_sceneLayout->getSubNode("bg");
    // One above the background's own order, or 1 when the layout has no "bg".
    playParticle("particles/diyback.plist", m_sceneLayout, m_winSize.center(),
                 (background ? background->getLocalZOrder() : 0) + 1);
}

void PBase::initButterflyStayFly(const std::string& pathFile, int z, float pause, float duration) {
    QVSkeletonAnimation* butterfly = QVSkeletonAnimation::createWithFile("game/skeleton/butterfly/butterfly");
    const std::vector<Path> paths = QVUtils::readBezierActionPlist(pathFile, duration);
    // Checked before anything is added, so a failure leaves the layout as it was. The four paths
    // are used by index below, and further ones are ignored.
    if (!butterfly || !Log::check(paths.size() >= kButterflyPaths))
        return;
    butterfly->setName("butterfly");
    butterfly->playAnimation("aniButterfly", true);
    butterfly->setScale(0.8f);
    butterfly->setVisible(false);
    m_sceneLayout->addChild(butterfly, z);
    // One round holds two visits, in on paths 0 and 2, out on 1 and 3. The butterfly is hidden
    // only during the first pause. With a pause of 5, the waits and rests come to 2 * 5 + 2 * 3 =
    // 16 seconds, beside the four flights.
    butterfly->runAction(
        repeatForever(sequence(delay(pause), showSelf(), visitAndRest(butterfly, paths[0], paths[1]), delay(pause),
                               visitAndRest(butterfly, paths[2], paths[3]), hideSelf())));
}

} // namespace vellora
