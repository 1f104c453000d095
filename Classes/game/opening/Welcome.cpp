/*
 * Runs the title screen and the passage through its doors to the home map. Soon after the screen
 * has entered, it starts to preload the map's layouts; the play button starts the doors. Either
 * may finish first: m_hubLayoutsReady and m_doorOpened record which one did, and the later one
 * calls gotoSceneP013. The toolbar's dialogs disable the parents button while they are open.
 */
#include "game/opening/Welcome.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/menus/ToolBar.h"
#include "common/scene/PLoader.h"
#include "common/scene/SceneOf.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/nodes/QVButton.h"
#include "framework/nodes/QVSprite.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBToolbar.h"

#include <array>

namespace vellora {
namespace {

// The home map's menu leads back here.
const PLoader kLoader(GameNumber::Title, [](void*) { return Welcome::scene(); });

// The length of this list is also the number of loads that onHubLayoutPreloaded waits for.
constexpr std::array kHubLayouts{"game/json/bubble.json", "game/json/main.json"};
constexpr std::array kIdleTimelines{3, 4, 6, 7};
constexpr std::array kDoorTimelines{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12};

constexpr int kToolBarZ = 15;
constexpr int kParentsZ = 20;
constexpr int64_t kParentsPauseMilliseconds = 1500;

constexpr float kDoorWait = 1;
constexpr float kDoorSkew = 24;
constexpr Vec2 kDoorGap{280, 250}; // From the left door's lower hinge.
constexpr float kDoorwayZoom = 6.5f;

void playTimelines(QVLayerJson1x& layout, const auto& numbers) {
    for (int number : numbers)
        layout.playAnimation(QVUtils::stringAddInt("Animation", number, 1));
}

// Narrowing to half the width while slanting makes a flat door seem to turn. The sign of the skew
// decides the side, so the two doors get opposite values.
TimedAction* swingOpen(float skew) {
    constexpr float kSeconds = 0.6f;
    return spawn(skewBy(kSeconds, 0, skew), scaleTo(kSeconds, 0.5f, 0.95f), moveBy(kSeconds, {0, -25}));
}

} // namespace

Scene* Welcome::scene() {
    return sceneOf<Welcome>();
}

bool Welcome::init() {
    if (!QVLayer::init())
        return false;
    m_homepageLayout = addCentredLayout(*this, "game/json/homepage.json");
    // Without its layout the screen fails, and sceneOf returns a scene that lacks it.
    if (!m_homepageLayout)
        return false;
    m_homepageLayout->setScaleY(TO_SCALE_HEIGHT);
    initParentsButton();

    m_toolBar = ToolBar::create();
    m_toolBar->setOnDialogOpendCallBack([this] { onToolBarDialogOpend(); });
    m_toolBar->setOnDialogCloseCallBack([this] { onToolBarDialogClose(); });
    addChild(m_toolBar, kToolBarZ);

    initEvent();
    addChild(ZBToolbar::createBackKey([] { QVUtils::callaction_void(HostAction::Quit); }));
    return true;
}

void Welcome::initParentsButton() {
    m_parentsButton = QVSprite::create("button/forParents.png");
    m_parentsButton->setName("parents");
    m_parentsButton->setAnchorPoint({0, 1});
    m_parentsButton->setPosition(10, getContentSize().height - 20);
    m_parentsButton->setOnClick(std::bind_front(&Welcome::onClickParents, this));
    // In one store the button is created but hidden, so the fade and the dialog callbacks can
    // still use it.
    m_parentsButton->setVisible(QVUtils::getPlatformStoreName() != "AIYOUXI");
    addChild(m_parentsButton, kParentsZ);
}

void Welcome::initEvent() {
    m_homepageLayout->getSubButton("play")->setOnClick(std::bind_front(&Welcome::onClickPlayButton, this));

    // The layout's own sprite only marks the spot; the princess is added beside it with the same
    // position and z order.
    const QVSprite* place = m_homepageLayout->getSubSprite("princess");
    PrincessModel* princess = PrincessModel::create(true);
    princess->playNormalSkeletonAniTimer(true);
    princess->setPosition(place->getPosition());
    place->getParent()->addChild(princess, place->getLocalZOrder());

    QVSkeletonAnimation* dog = m_homepageLayout->getSubSkeleton("dog");
    // Negating the scale mirrors the dog and keeps its size.
    dog->setScaleX(-dog->getScaleX());
    dog->playAnimation("aniIdle", true);
    m_homepageLayout->getSubSkeleton("cat")->playAnimation("aniIdle", true);
    QVSkeletonAnimation* logo = m_homepageLayout->getSubSkeleton("logo");
    logo->playAnimation("animation", true);
    addParticlesBeside("particles/title.plist", *logo);
}

void Welcome::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    Common::sound.playBackgroundMusic("BG:001");
    playTimelines(*m_homepageLayout, kIdleTimelines);
    runAction(sequence(delay(0.1f), call([this] { preloadHubLayouts(); })));
    Common::showHuaweiSignInButton();
}

void Welcome::onExit() {
    // Counterpart of the call at the end of onEnterTransitionDidFinish.
    Common::hideHuaweiSignInButton();
    QVLayer::onExit();
}

void Welcome::onClickParents(Node*, QVTouchEvent*) {
    // Taps that follow within 1.5 seconds are ignored.
    if (!QVUtils::canClick("parents", kParentsPauseMilliseconds))
        return;
    Common::sound.play("Common:button");
    QVUtils::showForParentDialog(BuildValues::kMoreGamesAppId, BuildValues::kParentsPageLink);
}

void Welcome::onToolBarDialogOpend() {
    m_parentsButton->setEnabled(false);
}

void Welcome::onToolBarDialogClose() {
    m_parentsButton->setEnabled(true);
}

void Welcome::onClickPlayButton(Node* node, QVTouchEvent*) {
    if (QVUtils::getPlatformStoreName() != "GOOGLE_PLAY")
        Common::showChartBoostOnPlayButton(true);
    Common::sound.play("Common:button");
    // Disables the whole screen, so the doors cannot be started twice.
    setEnabled(false);

    for (QVBase* control : std::array<QVBase*, 3>{m_homepageLayout->getSubSkeleton("logo"), m_toolBar, m_parentsButton})
        control->runActionFadeOut(0.5f);
    spinAway(*node);
    openDoors();
    // The doors take 1 + 0.6 seconds and a further 0.1 before the switch. With the layouts ready,
    // the fade therefore begins after about 1.7 seconds, while this zoom is still running.
    m_homepageLayout->runAction(scaleTo(2, kDoorwayZoom));
}

void Welcome::spinAway(Node& playButton) {
    // Twenty turns of 0.05 seconds fill the same second as the shrinking and fading, and come to
    // 600 degrees.
    playButton.runAction(sequence(spawn(scaleTo(1, 0), fadeOut(1), repeat(rotateBy(0.05f, -30), 20)), hideSelf()));
    addParticlesBeside("particles/play.plist", playButton, {0, 0}, -1);
}

// Each door is anchored at its lower outer corner, so that it narrows towards its hinge. Both wait
// equally long and swing together; the left one reports the start and the right one the end.
void Welcome::openDoors() {
    QVSprite* left = m_homepageLayout->getSubSprite("doorL");
    QVUtils::setNodeAnchorPoint(left, {0, 0});
    left->runAction(sequence(delay(kDoorWait), call([this] { onDoorStartOpened(); }), swingOpen(kDoorSkew)));

    QVSprite* right = m_homepageLayout->getSubSprite("doorR");
    QVUtils::setNodeAnchorPoint(right, {1, 0});
    right->runAction(sequence(delay(kDoorWait), swingOpen(-kDoorSkew), call([this] { onDoorOpenedEnd(); })));
}

void Welcome::onDoorStartOpened() {
    addParticlesBeside("particles/door.plist", *m_homepageLayout->getSubSprite("doorL"), kDoorGap);
    // Half a second into a swing of 0.6, when the doors are nearly open.
    runAction(sequence(delay(0.5f), call([this] { playDoorOpeningTimelines(); })));
}

void Welcome::playDoorOpeningTimelines() {
    playTimelines(*m_homepageLayout, kDoorTimelines);
}

void Welcome::onDoorOpenedEnd() {
    m_homepageLayout->runAction(sequence(delay(0.1f), call([this] { onDoorOpenedStep(); })));
}

// With the layouts still loading, this only leaves a note, and onHubLayoutPreloaded makes the
// switch.
void Welcome::onDoorOpenedStep() {
    if (m_hubLayoutsReady) {
        Log::debug(QVUtils::kLogTag, "door opened: goto scene p013");
        gotoSceneP013();
    } else {
        Log::debug(QVUtils::kLogTag, "door opened: wait preload p013 json complete.");
        m_doorOpened = true;
    }
}

void Welcome::preloadHubLayouts() {
    // Done before the loads begin, so that it cannot drop what they bring in.
    purgeUnusedContent();
    // A load may finish after this screen has gone, hence the weak reference.
    const auto onLoaded = [screen = Weak<Welcome>(this)](const std::string&, void*) {
        if (screen)
            screen->onHubLayoutPreloaded();
    };
    for (const char* file : kHubLayouts)
        QVLayerJsonPreload::getInstance()->asyncPreload(file, nullptr, onLoaded);
}

void Welcome::onHubLayoutPreloaded() {
    // With two files the first call counts to 1 and leaves; the second reaches 2 and goes on.
    if (++m_hubPreloadCount < std::ssize(kHubLayouts))
        return;
    if (m_doorOpened) {
        Log::debug(QVUtils::kLogTag, "preload p013 json completed: goto scene p013");
        gotoSceneP013();
    } else {
        Log::debug(QVUtils::kLogTag, "preload p013 json completed: wait click play button");
        // The doors are not open yet; onDoorOpenedStep finds this flag and switches without
        // waiting.
        m_hubLayoutsReady = true;
    }
}

void Welcome::gotoSceneP013() {
    const PLoader::CreateScene createHub = PLoader::getLoader(GameNumber::Home)->getCreateSceneSelector();
    // The pointer argument carries a plain number, not an address, and must not be followed by
    // whoever receives it.
    QVUtils::showScene(createHub(reinterpret_cast<void*>(kHomeFromTitle)), kFadeSeconds, kWhite);
}

} // namespace vellora
