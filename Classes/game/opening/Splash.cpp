/*
 * Prepares the princess's skeleton and the letter scene, then switches to the letter no earlier
 * than three seconds after init. The work begins once this scene has fully entered, and the host
 * hears of the end only after the switch.
 */
#include "game/opening/Splash.h"

#include "common/scene/SceneOf.h"
#include "engine/scene/Director.h"
#include "framework/host/HostAction.h"
#include "framework/skeleton/QVSkeletonDataCache.h"
#include "framework/utils/QVUtils.h"
#include "game/opening/Letter.h"
#include "tables/ModelTemplate.h"

namespace vellora {
namespace {

constexpr int64_t kLeastMilliseconds = 3000;

// The cache drops whatever nobody else holds.
Handle<QVSkeletonData> s_princessData;

} // namespace

Scene* Splash::createScene() {
    return sceneOf<Splash>();
}

void Splash::addSkeletonIntoCash() {
    const ModelTemplate* princess = findRow<ModelTemplate>("model1");
    s_princessData =
        QVSkeletonDataCache::getInstance()->addSkeletonData(princess->skeletonJson, princess->skeletonAtlas);
    // Releases the skeleton while the engine still exists, instead of when static objects are
    // destroyed.
    Director::instance().atShutDown([] { s_princessData = nullptr; });
}

bool Splash::init() {
    if (!Layer::init())
        return false;
    m_startTime = QVUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("createNextScene", 0, [this](float seconds) { onCreateNextScene(seconds); });
}

void Splash::onCreateNextScene(float) {
    addSkeletonIntoCash();
    // The handle keeps the scene alive during the wait.
    m_nextScene = Letter::scene();

    // If init ran at 10000 and loading ends at 11200, 1800 remain, a wait of 1.8 seconds.
    const int64_t remaining = m_startTime + kLeastMilliseconds - QVUtils::millisecond();
    if (remaining <= 0)
        onGotoNextScene(0);
    else
        scheduleOnce("gotoNextScene", static_cast<float>(remaining) / 1000,
                     [this](float seconds) { onGotoNextScene(seconds); });
}

void Splash::onGotoNextScene(float) {
    Director::instance().replaceScene(m_nextScene);
    QVUtils::callaction_void(HostAction::LaunchScreenDone);
    m_nextScene = nullptr;
}

} // namespace vellora
