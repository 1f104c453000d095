/*
 * Runs the bedroom scene, where the room is furnished and the princess dressed. `init` builds the
 * scene, but the buttons, the princess, the updates and the clicks on decorations come in only
 * when the opening talk has ended. From then on a butterfly makes one flight after another, each
 * booking the next. Menus step aside for a snapshot and come back by their shown flags, and going
 * home queues a command that tells whether the outfit changed.
 */
#include "game/bedroom/P001_P002.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/GameCommand.h"
#include "common/saves/GameManager.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVButton.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBPopupMenu.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::Bedroom, &P001_P002::createScene);

constexpr int kVisitsWithoutInterstitial = 4;
constexpr float kFadeInSeconds = 0.5f;

constexpr const char* kButterflyPaths = "game/03_minigame/P001/guiji.plist";
// Positions in the list of paths read from the plist, so their order must match that file.
enum ButterflyPath { kToPerch, kFromPerch, kAcross, kButterflyPathCount };
constexpr int kButterflyTag = 4009;
constexpr int kButterflyZ = 110;
constexpr float kButterflyScale = 0.5f;
constexpr float kButterflyPause = 6;
constexpr float kButterflyCurveSeconds = 6;
constexpr float kButterflyRestSeconds = 2;

} // namespace

bool P001_P002::init() {
    if (!PBase::init())
        return false;
    // Comes before the other steps, which work on the scene that it loads.
    initSceneJson("game/json/p001.json");
    initSceneJsonDrag();
    initPrincessModel();
    initButtons();
    hideUnnecessaryNodes();
    initDecorationStatus();
    initIdleLayer();
    initPlayNpcAni();
    return true;
}

void P001_P002::hideUnnecessaryNodes() {
    // The member is cleared as the menu goes, so later code sees null and not a removed node.
    if (m_popupMenu)
        std::exchange(m_popupMenu, nullptr)->removeFromParent();
}

void P001_P002::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // A reference to the manager's counter, so the count carries over from one visit to the next.
    int& visits = GameManager::sharedGameManager()->bedroomEntryCount;
    // The old value is compared: entries 1 to 4 see 0 to 3 and pass, the fifth sees 4, shows the
    // interstitial and starts the count again.
    if (visits++ >= kVisitsWithoutInterstitial) {
        Common::showChartBoost(false, false, QVChartboostLocation::SceneEntry);
        visits = 0;
    }
}

void P001_P002::onExit() {
    unscheduleUpdate();
    PBase::onExit();
}

// Needs the princess that `init` made. Until this runs, neither she nor the scene gets the updates
// scheduled here.
void P001_P002::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    showButtons();
    initButterflyStayFly(kButterflyPaths, kButterflyZ, kButterflyPause, kButterflyCurveSeconds);
    m_princess->runActionFadeIn(kFadeInSeconds);
    scheduleUpdate();
    m_princess->scheduleUpdate();
    initDecorationItemClickEvents();
}

void P001_P002::initButterflyStayFly(const std::string&, int z, float pause, float duration) {
    scheduleOnce("bufferfly", pause, [=, this](float) { butterflyStayFly(kButterflyPaths, z, pause, duration); });
}

void P001_P002::butterflyStayFly(const std::string& pathFile, int z, float pause, float duration) {
    // Looked up by tag, so each flight reuses the butterfly that the first one made.
    auto* butterfly = static_cast<QVSkeletonAnimation*>(m_sceneLayout->getChildByTag(kButterflyTag));
    if (!butterfly) {
        butterfly = QVSkeletonAnimation::createWithFile("game/skeleton/butterfly/butterfly");
        if (!butterfly)
            return;
        butterfly->setScale(kButterflyScale);
        m_sceneLayout->addChild(butterfly, z, kButterflyTag);
    }
    butterfly->playAnimation("aniButterfly", true);
    const auto paths = QVUtils::readBezierActionPlist(pathFile, duration);
    // All three paths are needed, as any of them may be picked below.
    if (paths.size() < kButterflyPathCount)
        return;

    const auto along = [&](ButterflyPath path) {
        return sequence(std::vector<TimedAction*>(paths[path].begin(), paths[path].end()));
    };
    // Captures by value, since the clip starts long after this function has returned; `along` is
    // used up before that and may hold references.
    const auto loop = [=](const char* clip) { return call([=] { butterfly->playAnimation(clip, true); }); };
    // A draw above 4 sends it straight across. Otherwise it flies to its perch, idles there for 2
    // seconds and leaves by the third step's own path.
    TimedAction* flight = QVUtils::randomInt(10) > 4
                              ? along(kAcross)
                              : sequence(along(kToPerch), loop("aniIdle"), delay(kButterflyRestSeconds),
                                         loop("aniButterfly"), along(kFromPerch));
    // The next flight starts from an action, not from a nested call, so the chain can go on
    // without deepening the stack, and each flight draws its route anew.
    butterfly->runAction(
        sequence(flight, delay(pause), call([=, this] { butterflyStayFly(pathFile, z, pause, duration); })));
}

void P001_P002::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    for (Node* node : std::initializer_list<Node*>{m_decorationButton, m_decorationMenu, m_makeupMenu}) {
        // The menus may not have been made yet.
        if (node)
            node->setVisible(false);
    }
    m_sceneLayout->setEnabled(false);
}

void P001_P002::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    m_decorationButton->setVisible(true);
    // `onSnapshotBefore` hides the menus without touching these flags, so they still tell which
    // one was open.
    if (m_decorationMenuShown)
        m_decorationMenu->setVisible(true);
    if (m_makeupMenuShown)
        m_makeupMenu->setVisible(true);
    m_sceneLayout->setEnabled(true);
}

void P001_P002::onGoHomeBefore() {
    auto* command = GameMakePrincessCommand::create();
    command->setOutfitChanged(m_outfitChanged);
    GameManager::sharedGameManager()->addCommand(command);
}

} // namespace vellora
