/*
 * Runs each preload request through up to two worker passes with a picture pass between them. The
 * first worker pass lists what the file needs, then the pictures load, and a request with
 * skeletons goes back to the workers to have them parsed. A timer on the game thread collects the
 * workers' results and moves each request on. Nested layouts become requests of their own, and the
 * outer request does not wait for them. Only one request at a time can be in the picture pass,
 * since m_currentResources holds just one.
 */
#include "framework/layout/QVLayerJsonPreload.h"

#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/layout/QVLayerJsonPreload_Workers.h"
#include "framework/skeleton/QVSkeletonDataCache.h"

#include <algorithm>

namespace vellora {
namespace {

// The two timers need different keys, because the check timer may be unscheduled while the other
// is still pending.
constexpr const char* kCheckTimer = "check";
constexpr const char* kImagesDoneTimer = "imagesDone";

} // namespace

QVLayerJsonPreload::QVLayerJsonPreload() = default;
QVLayerJsonPreload::~QVLayerJsonPreload() = default;

QVLayerJsonPreload* QVLayerJsonPreload::getInstance() {
    static QVLayerJsonPreload s_instance;
    return &s_instance;
}

// The empty atlas name marks the request as a layout; the workers choose their parser by it.
void QVLayerJsonPreload::asyncPreload(const std::string& file, void* userData, Callback callback) {
    start({file, {}, userData, std::move(callback)});
}

// The atlas name must not be empty, or the workers would read the skeleton file as a layout.
void QVLayerJsonPreload::asyncPreloadSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                              void* userData, Callback callback) {
    start({skeletonFile, atlasFile, userData, std::move(callback)});
}

// Finished results still have to be collected by the check timer, so no callback runs from here.
void QVLayerJsonPreload::waitForWorkers() {
    if (m_workers)
        m_workers->waitUntilIdle();
}

void QVLayerJsonPreload::start(PreloadInfo request) {
    Director::instance().events().dispatchCustomEvent(kStartEvent, request.userData);
    auto resources = std::make_unique<PreloadJsonResourceInfo>();
    resources->request = std::move(request);
    queue(std::move(resources));
}

void QVLayerJsonPreload::queue(Resources resources) {
    if (!m_workers) {
        m_workers = std::make_unique<Workers>();
        Director::instance().atShutDown([this] { shutDown(); });
    }
    m_workers->push(std::move(resources));
    // The timer runs only while the count is above zero, so it is scheduled on the step from 0 to
    // 1.
    if (++m_taskCount == 1)
        Director::instance().scheduler().schedule(this, kCheckTimer, {}, [this](float) { onCheckPreloadTimer(); });
}

void QVLayerJsonPreload::onCheckPreloadTimer() {
    // While pictures are loading, results stay with the workers, as taking one would overwrite
    // m_currentResources.
    Resources resources = imagePassBusy() ? nullptr : m_workers->takeResult();
    if (!resources)
        return;

    // The chain holds the files that led here, plus this one. If A nests B and B nests A, the
    // second A is found in the chain and skipped, which ends the loop.
    std::vector<std::string> chain = resources->request.nestedIn;
    chain.push_back(resources->request.fileName);
    // The list is emptied as it is read, so a request that returns from its skeleton pass does not
    // start its nested files again.
    for (const std::string& nested : std::exchange(resources->nestedFiles, {}))
        if (std::ranges::find(chain, nested) == chain.end())
            start({.fileName = nested, .nestedIn = chain});

    if (resources->skeletonDataLoaded)
        doCallback(std::move(resources));
    else
        loadImages(std::move(resources));

    // Counted down last, so requests started above keep the timer alive: one task with two nested
    // files goes from 1 to 3 and then to 2.
    if (--m_taskCount == 0)
        Director::instance().scheduler().unschedule(this, kCheckTimer);
}

void QVLayerJsonPreload::loadImages(Resources resources) {
    m_currentResources = std::move(resources);
    m_imagesLoaded = 0;
    const auto onLoaded = [this](Texture* texture) { onAsyncLoadImageCallback(texture); };
    for (const std::string& file : m_currentResources->textures)
        Director::instance().textures().loadAsync(file, onLoaded, [this] { onAsyncLoadImageFailCallback(); });
    // With no pictures no load would ever report back, so one call stands in for them: the count
    // becomes 1, which is at least 0.
    if (m_currentResources->textures.empty())
        onAsyncLoadImageCallback(nullptr);
}

void QVLayerJsonPreload::onAsyncLoadImageCallback(Texture* texture) {
    if (texture)
        m_currentResources->loadedTextures.emplace_back(texture);
    // Finishing is put off to the scheduler because it moves m_currentResources away, and
    // loadImages() would still be using it if a load reported back at once.
    if (++m_imagesLoaded >= m_currentResources->textures.size())
        Director::instance().scheduler().scheduleOnce(this, kImagesDoneTimer, 0,
                                                      [this](float) { onAsyncLoadImageAllCompleted(); });
}

void QVLayerJsonPreload::onAsyncLoadImageAllCompleted() {
    // Moving the request out ends the busy state, so the check timer may take the next result.
    Resources resources = std::move(m_currentResources);
    if (resources->skeletons.empty())
        doCallback(std::move(resources));
    else
        queue(std::move(resources));
}

// Owns the request until it returns, so the name and user data stay valid through the callback and
// the event.
void QVLayerJsonPreload::doCallback(Resources resources) {
    const PreloadInfo& request = resources->request;
    if (request.onPreloaded)
        request.onPreloaded(request.fileName, request.userData);
    Director::instance().events().dispatchCustomEvent(kCompleteEvent, request.userData);
}

void QVLayerJsonPreload::shutDown() {
    // Destroying the workers joins their threads, so none can add skeleton data after the cache is
    // emptied below.
    m_workers.reset();
    m_currentResources.reset();
    m_taskCount = 0;
    Director::instance().scheduler().unscheduleAll(this);
    // What the workers have cached holds textures, which must go before the graphics device.
    QVSkeletonDataCache::getInstance()->removeAllSkeletonData();
}

} // namespace vellora
