/*
 * Sets up the tea party and runs what isn't tied to a single table item: the stars, the idle
 * voices, snapshots and the butterfly. `init` loads the layout and wires its parts, and play
 * begins in `onNpcTalkEndCallBack`, which seats the first guests and starts the timers. Stars come
 * from the state of the chairs together with the changes to the decor. The butterfly runs on its
 * own loop, in which each flight starts the next, until `chaseButterfly` cuts it and starts it
 * anew.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "common/characters/Acting.h"
#include "common/rewards/ProgressBar.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/nodes/QVSprite.h"
#include "game/tea/P011Constants.h"

#include <algorithm>

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::TeaParty, &P011::createScene, &P011::asyncLoadSceneResource);

constexpr const char* kTeapotStem = "game/skeleton/p011/teapot/skeleton";
constexpr const char* kButterflyStem = "game/skeleton/butterfly/butterfly";

constexpr float kIdleVoiceSeconds = 9;
constexpr int kGlitterZ = 5;

constexpr int kButterflyZ = 99;
constexpr float kButterflyScale = 0.4f;
constexpr float kButterflyMargin = 50;
constexpr float kButterflyPause = 25;

} // namespace

bool P011::asyncLoadSceneResource() {
    QVLayerJsonPreload::getInstance()->asyncPreload(JSON_P011);
    for (const std::string stem : {"game/skeleton/cat/cat", "game/skeleton/dog/dog", "game/skeleton/fguest/fguest4",
                                   "game/skeleton/mguest/mguest", kTeapotStem, kButterflyStem})
        QVSkeletonDataCache::getInstance()->addSkeletonDataAsync(stem + ".json", stem + ".atlas");
    return true;
}

bool P011::init() {
    if (!PBase::init())
        return false;
    QVUtils::randomize();
    initSceneJson(JSON_P011);
    initProgressBar();
    initPlayNpcAni();
    return true;
}

void P011::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    m_uiLayer = m_sceneLayout->getSubLayer("ui");
    m_bottomPanel = m_sceneLayout->getSubLayer("Panel_bottom");
    m_charaList = m_sceneLayout->getSubScrollLayer("ListView_chara");
    m_decoList = m_sceneLayout->getSubScrollLayer("ListView_deco");
    m_charaTabLight = m_sceneLayout->getSubSprite("chal");
    m_decoTabLight = m_sceneLayout->getSubSprite("decol");
    m_tablecloth = m_sceneLayout->getSubSprite("tablecloth");
    m_tableclothPart = m_sceneLayout->getSubSprite("tableclothp");
    m_decoration = m_sceneLayout->getSubSprite("decoration");
    m_pot = m_sceneLayout->getSubSprite("pot");
    m_potShadow = m_sceneLayout->getSubSprite("poty");
    m_sugarBowl = m_sceneLayout->getSubSprite("sugara");

    makeDraggable(m_pot, &P011::onPotTouchAble, &P011::onPotWillMoveTo, &P011::onPotTouchEnded);
    initCups();
    // The table keeps taps from the skirts behind it.
    for (const char* name : {"table", "tablep"})
        m_sceneLayout->getSubSprite(name)->noClickMoveEffect()->setOnClick([](Node*, QVTouchEvent*) {});
    initDesserts();
    makeDraggable(m_sugarBowl, &P011::onSugarTouchAble, &P011::onSugarWillMoveTo, &P011::onSugarTouchEnded);
    m_teapot = QVSkeletonAnimation::createWithFile(kTeapotStem);

    initDecos();
    initChairs();
    initBottomPanel();
    initCharas();
    initLockedItems();
    initRandomTools();
    // Has to follow the lookup of `m_decoration`, whose position becomes the end of one of the
    // flights.
    initButterfly();
}

void P011::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    Common::sound.play("P011:0015");
    // The guests are seated before the idle voice is scheduled, because `playIdleSound` picks its
    // speaker from the occupied chairs.
    seatFirstCharas();
    schedule("idleSound", kIdleVoiceSeconds, [this](float seconds) { playIdleSound(seconds); });
    playParticle("particles/p011back.plist", m_sceneLayout, m_winSize.center(), kGlitterZ);
    playPotTips();
    butterflyFly();
}

void P011::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    m_uiLayer->saveCurrentVisible();
    m_uiLayer->setVisible(false);
}

void P011::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    // Restores the saved state instead of simply showing the layer, so an interface that was
    // hidden before the snapshot stays hidden.
    m_uiLayer->restoreSavedVisible();
}

void P011::judgeStars() {
    // A guest counts only after both eating and drinking.
    const auto isServed = [](const P011Chair* chair) { return chair->getEated() && chair->getDrunk(); };
    const int fed = static_cast<int>(std::ranges::count_if(m_chairs, isServed));
    const int dressed = m_chairCoverChanged + m_tableclothChanged + m_decorationChanged;
    // The lower of the two sums decides, so neither serving nor decorating is enough by itself:
    // with 2 guests served and 3 changes made there are 2 stars, and with no changes none. At zero
    // the bar is left as it was.
    if (const int stars = std::min(fed, dressed); stars > 0)
        m_progressBar->setProgressStarNum(stars);

    // `m_nextShown` makes this happen once, however often the stars are judged afterwards.
    if (!m_nextShown && m_progressBar->getStarNum() > 0) {
        showNextButton();
        m_nextShown = true;
    }
}

void P011::playIdleSound(float) {
    std::vector<const P011Chara*> seated;
    for (const P011Chair* chair : m_chairs) {
        if (chair->isOccupied())
            seated.push_back(chair->getChara());
    }
    Common::sound.play(anyOf(seated)->getIdleSound());
}

void P011::initButterfly() {
    const Size room = m_sceneLayout->getContentSize();
    m_butterfly = QVSkeletonAnimation::createWithFile(kButterflyStem);
    setButterflyResting(false);
    m_butterfly->setName("butterfly");
    m_butterfly->setPosition(-kButterflyMargin, room.height / 2);
    m_butterfly->setScale(kButterflyScale);
    m_sceneLayout->addChild(m_butterfly, kButterflyZ);

    const Vec2 away(room.width + kButterflyMargin, room.height / 2);
    // The flights are built once and replayed. They aim at fixed points, so the butterfly must be
    // put back at the left edge before each one. The third stops at the decoration for 3 s and
    // takes 7 + 3 + 2 = 12 s instead of 8.
    m_butterflyPaths = {
        bezierTo(8, {500, 0}, {1000, 800}, away),
        bezierTo(8, {500, 800}, {1000, 0}, away),
        sequence(bezierTo(7, {500, 800}, {1000, 0}, m_decoration->getPosition()),
                 call([this] { setButterflyResting(true); }), delay(3), call([this] { setButterflyResting(false); }),
                 moveTo(2, away)),
    };
}

void P011::butterflyFly() {
    // The pause comes first, while the butterfly is out of sight. The last step calls this method
    // again, so an 8 s flight repeats after 33 s and the path is drawn afresh.
    m_butterfly->runAction(sequence(delay(kButterflyPause), placeAt({0, m_winSize.height / 2}),
                                    anyOf(m_butterflyPaths).get(), call([this] { butterflyFly(); })));
}

void P011::setButterflyResting(bool resting) {
    m_butterflyResting = resting;
    m_butterfly->playAnimation(resting ? kIdleClip : "aniButterfly", true, kActionTrack);
}

void P011::chaseButterfly() {
    const Size room = m_sceneLayout->getContentSize();
    // This also drops the pending call that would start the next flight, and the one that ends a
    // rest. Both are made up for below: the flag and the clip are reset at once, and
    // `butterflyFly` is called when the butterfly is out.
    m_butterfly->stopAllActions();
    setButterflyResting(false);
    // Right out of sight, or half of it would hang at the edge until the next flight.
    const Vec2 away(room.width + kButterflyMargin, room.height / 2);
    m_butterfly->runAction(sequence(moveTo(1, away), call([this] { butterflyFly(); })));
}

void P011::makeDraggable(QVBase* node, Question touchAble, Question willMoveTo, Handler touchEnded) {
    node->noClickMoveEffect();
    // The handlers are bound to the bare `this`, so the node must not call them after the scene is
    // gone.
    node->setOnTouchAble(std::bind_front(touchAble, this));
    node->setOnWillMoveTo(std::bind_front(willMoveTo, this));
    node->setOnTouchEnded(std::bind_front(touchEnded, this));
}

bool P011::isOver(const Node* node, Vec2 world) {
    // The box is measured in the parent's space, so the world point is converted through the
    // parent and not through the node itself.
    return node->getBoundingBox().contains(node->getParent()->convertToNodeSpace(world));
}

P011Chair* P011::chairAt(Vec2 world) const {
    // Where the areas of two chairs overlap, the earlier chair in the list wins. Callers must be
    // ready for null when the point is over no chair.
    for (P011Chair* chair : m_chairs) {
        if (isOver(chair->getColArea(), world))
            return chair;
    }
    return nullptr;
}

} // namespace vellora
