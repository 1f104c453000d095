/*
 * Runs the garden step in which a wand is stroked over weeds and then over seeds. init loads the
 * layout and initEvent prepares the wand, the list of packets, the basket and the pits, keeping
 * the state of the last two in their user tags. When the opening talk ends, a timer starts the
 * wand's pulse, which in turn starts the timer for the finger hint; picking up the wand cancels
 * both. While the wand moves, m_phase decides whether its head works on weeds or seeds.
 */
#include "game/garden/P010_001.h"

#include "common/Common.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

// Built as the program loads, this ties the game number to createScene.
const PLoader kLoader(GameNumber::Garden, &P010_001::createScene);

constexpr const char* kWandPulseTimer = "wandPulse";
constexpr Vec2 kWandFromFinger{-30, 50};
// The wand's head, which does the magic, in the wand's own space.
constexpr float kHeadBottom = 316;
// The head takes up the wand's own heights from 316 to 466.
constexpr float kHeadHeight = 150;
constexpr float kSparklesFromTop = 80;
constexpr Vec2 kPacketInList{70, 200};

} // namespace

bool P010_001::init() {
    if (!PBase::init())
        return false;
    // The layout comes first because the steps after it look up their nodes there; without one the
    // scene fails to start.
    initSceneJson("game/json/p010.json");
    if (!m_sceneLayout)
        return false;
    initProgressBar2();
    initEvent();
    initFlowSkeleton();
    initPlayNpcAni();
    return true;
}

void P010_001::initEvent() {
    m_progressBar->setProgressVisible();
    initWand();
    initList("ListView1", LockCategory::Blossom, kPackets);
    resetFlowerLayer();

    m_basket = m_sceneLayout->getSubLayer("flowerLayer");
    m_basket->setAnchorIgnoredForPosition(false);
    m_basket->setUserTag(kNotBroughtIn);
    for (int number = 1; number <= kFlowers; ++number)
        getPit(number)->setUserTag(kEmpty);
}

QVSprite* P010_001::getPit(int number) const {
    return m_sceneLayout->getSubSprite(numbered("pit", number));
}

QVSprite* P010_001::getSeed(int number) const {
    return m_sceneLayout->getSubSprite(numbered("seed", number));
}

// The count is kept as text in the node's user string. With 3 needed, a node at "2" becomes "3"
// and gives true, and so do later strokes.
bool P010_001::countStroke(QVBase* node, int needed) {
    const int strokes = QVUtils::parseInt(node->getUserString()) + 1;
    node->setUserString(std::to_string(strokes));
    return strokes >= needed;
}

void P010_001::stopPulse(QVLayer* node) {
    // Stopping by tag ends the pulse alone, so a move under way carries on. The scale then eases
    // back from wherever the pulse had left it.
    node->stopActionByTag(kPulseActionTag);
    node->restoreSavedScale(0.3f);
}

void P010_001::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    // The pulse starts after 3 seconds and sets a tip timer of 3 more, so an untouched wand gets
    // the finger about 6 seconds after the talk.
    scheduleOnce(kWandPulseTimer, 3, [this](float) { onPlayMagicToolScaleAni(); });
    startButterfly("P010.plist");
    Common::sound.play("P010:0002_princess");
}

// The first two stages stop the wand's pulse once the finger shows. While flowers bloom, there is
// no hint until a first seed is known.
void P010_001::onPlayTipsTimer() {
    switch (m_tipStage) {
    case TipStage::Grass:
        pointTheWay(m_wand, m_sceneLayout->getSubNode("grass01"));
        stopMagicToolScaleAni();
        break;
    case TipStage::Seeds:
        pointTheWay(m_listLayer, getPit(1), kPacketInList);
        stopMagicToolScaleAni();
        break;
    case TipStage::Blooming:
        if (m_firstSeed)
            pointTheWay(m_wand, m_firstSeed);
        break;
    }
}

void P010_001::initWand() {
    m_wand = m_sceneLayout->getSubLayer("wandLayer");
    const Size size = m_wand->getContentSize();
    centreAt(m_wand, m_wand->getPosition());
    // Saved after the centring, so the wand later returns to this place, scale and depth.
    m_wand->saveCurrentProperties();
    m_wand->noClickMoveEffect();
    m_wand->setCustomizeTouchRect({{0, 0}, size});
    m_wand->setOnTouchAble([this](Node*, QVTouchEvent* event) { return onToolTouchAble(*event); });
    m_wand->setOnMoving([this](Node*, QVTouchEvent*) { onToolMoving(); });
    m_wand->setOnTouchEnded([this](Node*, QVTouchEvent*) { onToolTouchEnded(); });
    addParticles("particles/part003.plist", m_wand, {size.width / 2, size.height - kSparklesFromTop}, kHeldZ);
}

bool P010_001::onToolTouchAble(const QVTouchEvent& event) {
    Common::sound.play("Common:0040");
    // This stops both the pulse and a flight home, either of which would pull against the finger.
    // The scale is then restored, as the pulse may have stopped at any size.
    m_wand->stopAllActions();
    m_wand->restoreSavedScale(0.15f);
    m_wand->setLocalZOrder(kHeldZ);
    m_wand->setPosition(event.position + kWandFromFinger);
    stopPlayTipsTimer();
    unschedule(kWandPulseTimer);
    return true;
}

void P010_001::onToolMoving() {
    // The area is in the wand's own space, so it travels with the wand and leaves out the handle.
    const Rect workingArea{0, kHeadBottom, m_wand->getContentSize().width, kHeadHeight};
    hideFingerTips(m_fingerSprite);
    if (m_phase == Phase::Grass)
        strokeWeeds(workingArea);
    else
        strokeSeeds(workingArea);
}

// The depth is restored only on arrival, so the wand stays in front while it flies home.
void P010_001::onToolTouchEnded() {
    m_wand->runAction(
        sequence(moveTo(0.3f, m_wand->getSavedPosition()), call([this] { m_wand->restoreSavedZOrder(); })));
}

void P010_001::playMagicToolScaleAni(float pause) {
    playNodeScaleAniForever(m_wand, pause);
}

void P010_001::stopMagicToolScaleAni() {
    stopPulse(m_wand);
}

void P010_001::onPlayMagicToolScaleAni() {
    playMagicToolScaleAni(2.5f);
    beginPlayTipsTimer(3);
}

} // namespace vellora
