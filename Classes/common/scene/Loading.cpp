/*
 * Switches games in three phases, each a new Loading layer made by gotoScene. SlideIn covers the
 * running scene and then asks for Load, which replaces that scene with an empty one, frees
 * resources, runs the game's preloads and builds its scene. SlideOut is added to the finished
 * scene and uncovers it. The static s_isLoading spans all three: gotoScene sets it, and
 * onLoadSceneCompleted clears it once the curtain has left.
 */
#include "common/scene/Loading.h"

#include "common/Common.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.8f;
constexpr float kLoadDelay = 0.1f;
constexpr float kReturnMemoryShare = 0.9f; ///< of the slide out, when the room's start has settled
constexpr int64_t kShortestLoadMilliseconds = 500;

// Indexed by bubble number less one; bubbles 1 and 2 both open the bedroom.
constexpr GameNumber kBubbleGames[] = {
    GameNumber::Bedroom,     GameNumber::Bedroom,  GameNumber::PotionBrewing, GameNumber::WandDecoration,
    GameNumber::PetHatching, GameNumber::Necklace, GameNumber::Crown,         GameNumber::Dress,
    GameNumber::PonyWashing, GameNumber::Garden,   GameNumber::TeaParty,      GameNumber::Album,
};

// Null, with an error logged, when the game has no loader or its loader gives no scene.
Scene* createScene(GameNumber game, void* data) {
    const PLoader* loader = PLoader::getLoader(game);
    Scene* scene = loader ? loader->getCreateSceneSelector()(data) : nullptr;
    if (!scene)
        Log::error("Loading", "cannot open " + Common::getGameName(game));
    return scene;
}

} // namespace

Loading* Loading::gotoScene(GameNumber game, void* data, Phase phase) {
    // Only a first request can be refused, because Load and SlideOut are asked for while the flag
    // is already set.
    if (phase == Phase::SlideIn && s_isLoading)
        return nullptr;
    s_isLoading = true;
    Loading* loading = make<Loading>(game, data, phase);
    if (phase == Phase::SlideIn) {
        Director::instance().runningScene()->addChild(loading);
    } else if (phase == Phase::Load) {
        Scene* empty = Scene::create();
        empty->addChild(loading);
        Director::instance().replaceScene(empty);
    }
    // A SlideOut layer still has no parent here; showNextScene adds it to the new scene.
    return loading;
}

Loading* Loading::gotoScene(int bubble, void* data) {
    if (bubble < 1 || bubble > std::ssize(kBubbleGames))
        return nullptr;
    return gotoScene(kBubbleGames[bubble - 1], data);
}

bool Loading::init(GameNumber game, void* data, Phase phase) {
    if (!QVLayer::init())
        return false;
    m_game = game;
    m_data = data;
    m_phase = phase;
    setName("loading");
    blockTouches(this);

    m_layout = QVLayerJson1x::create("game/json/load.json");
    // The switch is timed by the layout's actions, and must go on even without a picture.
    if (!m_layout)
        m_layout = Node::create();
    centreAt(m_layout, windowCentre());
    m_layout->setScale(TO_SCALE_HEIGHT);
    if (phase == Phase::SlideIn)
        m_layout->setPositionX(-Director::instance().winSize().width);
    addChild(m_layout);
    return true;
}

void Loading::onEnterTransitionDidFinish() {
    QVLayer::onEnterTransitionDidFinish();
    const Size window = Director::instance().winSize();
    switch (m_phase) {
    case Phase::SlideIn:
        m_layout->runAction(
            sequence(spawn(sequence(rotateTo(kSlideInSeconds / 2, 9, 0), rotateTo(kSlideInSeconds / 2, 0, 0)),
                           moveTo(kSlideInSeconds, window.center())),
                     call([this] { gotoScene(m_game, m_data, Phase::Load); })));
        break;
    case Phase::Load:
        m_startTime = QVUtils::millisecond();
        runActionDelay(kLoadDelay, [this] {
            releaseResources();
            loadNextScene();
        });
        break;
    case Phase::SlideOut:
        m_layout->runAction(
            spawn(rotateTo(0.5f, -10, 0), sineOut(moveTo(kSlideOutSeconds, {2 * window.width, window.height / 2}))));
        // What building the room freed goes back while the curtain still hides the few milliseconds that takes.
        runActionDelay(kSlideOutSeconds * kReturnMemoryShare, [] { returnFreeMemory(); });
        runActionDelay(kSlideOutSeconds, [this] { onLoadSceneCompleted(); });
        break;
    }
}

void Loading::onExit() {
    QVLayer::onExit();
    // Both listeners capture this layer, so they must not outlive its time in the scene.
    Director::instance().events().removeListener(m_startListener);
    Director::instance().events().removeListener(m_completeListener);
}

void Loading::releaseResources() {
    Log::debug("releaseResources", "------------- LOADING: release unused resources. ------------- ");
    QVUtils::releaseLastScreenShot();
    purgeUnusedContent();
    if (QVUtils::isIosLowPerformanceDevice()) {
        // Clearing takes the common effects too, so they are loaded again; the game's own group
        // follows in preLoadSound, after the clearing.
        Common::sound.clearAll();
        Common::loadCommonEffect();
    }
    preLoadSound();
}

void Loading::preLoadSound() {
    if (const std::string group = Common::getGameGroup(m_game); !group.empty())
        Common::sound.preload(group);
    if (m_game == GameNumber::Bedroom)
        Common::sound.preload("P002");
}

void Loading::loadNextScene() {
    const PLoader* loader = PLoader::getLoader(m_game);
    if (const PLoader::AsyncLoadScene startPreloads = loader ? loader->getAsyncLoadSceneSelector() : nullptr) {
        EventDispatcher& events = Director::instance().events();
        // Registered before startPreloads runs, so that starts reported during the call are
        // counted. Two starts make the count 2, and the second completion brings it to 0 and
        // builds the scene.
        m_startListener =
            events.addCustomListener(QVLayerJsonPreload::kStartEvent, [this](void*) { ++m_pendingPreloads; });
        m_completeListener = events.addCustomListener(QVLayerJsonPreload::kCompleteEvent, [this](void*) {
            if (--m_pendingPreloads <= 0)
                createNextScene();
        });
        // When no preload is pending, the scene is built at once. If the completions already came
        // during the call, createNextScene has run and its second call does nothing.
        if (startPreloads() && m_pendingPreloads > 0)
            return;
    }
    createNextScene();
}

void Loading::createNextScene() {
    // The new scene's own preloads report to the same listeners.
    if (std::exchange(m_sceneCreated, true))
        return;
    Handle<Scene> scene = createScene(m_game, m_data);
    // The old scene is gone by now, so the home map is the only way back.
    if (!scene && m_game != GameNumber::Home) {
        m_game = GameNumber::Home;
        m_data = nullptr;
        scene = createScene(m_game, m_data);
    }
    if (!scene) {
        // Not even the home map opened; the flag is cleared so that a later request is accepted.
        s_isLoading = false;
        return;
    }

    // Taken as 0 if the clock went backwards, which keeps the wait within 500 ms. A scene ready
    // after 200 ms waits another 0.3 s.
    const int64_t elapsed = std::max<int64_t>(QVUtils::millisecond() - m_startTime, 0);
    if (elapsed >= kShortestLoadMilliseconds)
        showNextScene(scene);
    else
        runActionDelay(static_cast<float>(kShortestLoadMilliseconds - elapsed) / 1000,
                       [this, scene] { showNextScene(scene); });
}

void Loading::showNextScene(Scene* scene) {
    // m_game may have become Home in createNextScene, and the new curtain must carry that for its
    // own end.
    scene->addChild(gotoScene(m_game, m_data, Phase::SlideOut));
    Director::instance().replaceScene(scene);
}

void Loading::onLoadSceneCompleted() {
    if (m_game == GameNumber::Home) {
        Log::debug("Loading", "showChartBoost");
        Common::showChartBoost(false, false, QVChartboostLocation::Home);
    }
    removeFromParent();
    // Until here gotoScene refuses new switches and PBase ignores the home button.
    s_isLoading = false;
}

} // namespace vellora
