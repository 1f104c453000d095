/*
 * Builds the room where the wand is put together and brings it to life once the NPC has stopped
 * talking. initSceneJson centres the wand and wires up the lists while their panel is still
 * hidden. onNpcTalkEndCallBack then reveals the panel, lights the frames of the starting pieces
 * and sets the idle motion going. When the player moves on, the wand node itself goes to the next
 * scene, so m_wand has to outlive this one.
 */
#include "game/wand/P004_001.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/Idling.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/nodes/QVSprite.h"
#include "game/wand/WandRoom.h"

#include <cmath>

namespace vellora {

namespace {

constexpr const char* kLayoutFile = "game/json/p004_01.json";
constexpr Vec2 kClockNudge{1, 4};
constexpr Vec2 kHatJump{50, 0};

const PLoader kLoader(GameNumber::WandDecoration, &P004_001::createScene, &P004_001::asyncLoadSceneResource);

Action* hatBob() {
    return bobbing(1, 8);
}

} // namespace

bool P004_001::asyncLoadSceneResource() {
    QVLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
    return true;
}

Vec2 P004_001::beforeRevolvePoint(Vec2 centre, Vec2 point, float radians) {
    const Vec2 way = point - centre;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return centre + Vec2(way.x * cosine - way.y * sine, way.x * sine - way.y * cosine);
}

void P004_001::scaleAnimation(QVBase* node) {
    std::vector<TimedAction*> steps;
    // The factors multiply the saved scale, not the current one, so repeated runs don't add up: a
    // node saved at 0.5 goes through 0.4, 0.5 and 0.6 and ends at 0.5 after 0.4 seconds.
    for (const float factor : {0.8f, 1.0f, 1.2f, 1.0f})
        steps.push_back(scaleTo(0.1f, factor * node->getSavedScale()));
    node->nodeInstance()->runAction(sequence(steps));
}

bool P004_001::init() {
    if (!PBase::init())
        return false;
    initSceneJson(kLayoutFile);
    initPlayNpcAni();
    return true;
}

void P004_001::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    m_wand = m_sceneLayout->getSubLayer("wand");
    // The position set next has to apply to the wand's anchor point for half the visible width to
    // centre it.
    m_wand->setAnchorIgnoredForPosition(false);
    m_wand->setPositionWorld({m_visibleSize.width / 2, m_wand->getPositionY()});

    initUIPosition();
    setScrollItemTouch();
    setScrollChoiseTouch();

    wand::windClock(*m_sceneLayout);
    Node* clock = m_sceneLayout->getSubNode("clock");
    clock->setPosition(clock->getPosition() + kClockNudge);
}

void P004_001::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    bulidTopAnima();
    initChioseTexture();
    smallThingAnima();
    Common::sound.play("P004:0001");
}

void P004_001::smallThingAnima() {
    for (const char* light : {"light01", "light02", "light03"})
        m_sceneLayout->getSubNode(light)->runAction(repeatForever(sequence(fadeOut(0.8f), fadeIn(0.8f))));
    addParticles("particles/004ball.plist", m_sceneLayout->getSubNode("ball"), {0, 0}, 0);
    wand::uncorkBottles(*m_sceneLayout);

    QVSprite* hat = m_sceneLayout->getSubSprite("hat");
    hat->runAction(hatBob());
    // onhatTouchAble returns the hat to this position before each jump.
    hat->saveCurrentPosition();
    hat->noClickMoveEffect();
    hat->setOnTouchAble(std::bind_front(&P004_001::onhatTouchAble, this));
    hat->setOnWillMoveTo(std::bind_front(&P004_001::onhatWillMoveTo, this));
    hat->setOnTouchEnded(std::bind_front(&P004_001::onhatTouchEnded, this));

    m_wand->runAction(bobbing(1.2f, 10));
    m_sceneLayout->getSubNode("wand_a")->runAction(glowing(0.8f));
}

// Does all the work of a tap and returns false, so no drag follows. The bob may be stopped
// anywhere in its swing, and the jump is relative (50 out, 50 back), so without restoring the
// saved position first the hat would drift a little with each tap. It stays disabled for the one
// second of the jump, then bobs again.
bool P004_001::onhatTouchAble(Node* node, QVTouchEvent*) {
    auto* hat = static_cast<QVSprite*>(node);
    hat->stopAllActions();
    hat->restoreSavedPosition();
    hat->setEnabled(false);
    hat->runAction(sequence(sineOut(moveBy(0.5f, kHatJump)), sineIn(moveBy(0.5f, -kHatJump)), call([hat] {
                                hat->setEnabled(true);
                                hat->runAction(hatBob());
                            })));
    return false;
}

void P004_001::onClickNextButton(Node*, QVTouchEvent*) {
    Common::sound.play("Common:button");
    // The tag carries the stars across: P004_002::complteGame reads it for its own progress bar.
    // The extra reference is added only if the change of scene is accepted, because P004_002::init
    // is what takes it over.
    m_wand->setTag(m_progressBar->getStarNum());
    // This scene is gone before the next one is made.
    if (Loading::gotoScene(GameNumber::SpellTracing, m_wand))
        m_wand->retain();
}

void P004_001::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    m_sceneLayout->getSubNode("UI")->setVisible(false);
}

void P004_001::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    m_sceneLayout->getSubNode("UI")->setVisible(true);
}

} // namespace vellora
