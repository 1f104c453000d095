/*
 * Loads skeletons with their atlases and shares the parsed result by skeleton file name.
 * addSkeletonData looks in the map, reads the files on a miss and then inserts, taking the mutex
 * only around the map itself. The asynchronous call hands the same pair of files to the preloader.
 * The first read on the game thread also arranges for the cache to be emptied when the Director
 * shuts down.
 */
#include "framework/skeleton/QVSkeletonDataCache.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/layout/QVLayerJsonPreload.h"
#include "framework/utils/QVUtils.h"
#include "skeleton/Data.h"

#include <thread>

namespace vellora {
namespace {

// Set during static initialisation, so it names the game thread only if that thread initialises
// this file's statics.
const std::thread::id s_gameThread = std::this_thread::get_id();

std::shared_ptr<const skeleton::Data> readSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    const auto complain = [&](const std::string& what) {
        Log::debug(QVUtils::kLogTag, "create skeleton " + what + skeletonFile + ", " + atlasFile);
        return nullptr;
    };
    const std::shared_ptr<const skeleton::Atlas> atlas = skeleton::Atlas::load(atlasFile);
    if (!atlas)
        return complain("atlas failed: ");
    std::string error;
    std::shared_ptr<const skeleton::Data> data = skeleton::Data::load(skeletonFile, *atlas, 1, &error);
    // An error text is logged even when data came back; only missing data makes the read fail.
    if (!error.empty())
        complain("read skeleton data file error: " + error + ", ");
    return data ? data : complain("data failed: ");
}

/// The cached textures must go while there is still a graphics device.
void emptyAtShutDown(QVSkeletonDataCache& cache) {
    // Neither locked nor atomic, so this function may be called from one thread only;
    // addSkeletonData calls it on the game thread alone. The flag is cleared at shutdown so that a
    // later load arranges the emptying again.
    static bool s_arranged = false;
    if (std::exchange(s_arranged, true))
        return;
    Director::instance().atShutDown([&cache] {
        cache.removeAllSkeletonData();
        s_arranged = false;
    });
}

} // namespace

QVSkeletonDataCache* QVSkeletonDataCache::getInstance() {
    // Never destroyed, so that it outlives the preloader's workers.
    static auto* const s_instance = new QVSkeletonDataCache;
    return s_instance;
}

QVSkeletonData* QVSkeletonDataCache::addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile) {
    if (QVSkeletonData* cached = getSkeletonData(skeletonFile))
        return cached;
    // Read without the lock, so that slow file work does not hold up lookups on other threads.
    std::shared_ptr<const skeleton::Data> data = readSkeleton(skeletonFile, atlasFile);
    if (std::this_thread::get_id() == s_gameThread) {
        emptyAtShutDown(*this);
        if (!data)
            Log::missing("skeleton", skeletonFile);
    }
    if (!data)
        return nullptr;

    // The handle takes over the new object's first reference, which becomes the cache's own. Being
    // declared before the lock, a copy that loses the race is destroyed after the mutex is
    // released.
    auto wrapped = Handle<QVSkeletonData>::adopt(new QVSkeletonData(std::move(data)));
    const std::lock_guard lock(m_cacheMutex);
    // Another thread may have read the same file meanwhile; its copy may be in use, so it stays.
    return m_cachedData.try_emplace(skeletonFile, std::move(wrapped)).first->second;
}

void QVSkeletonDataCache::addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile,
                                               void* userData, Callback callback) {
    // The preloader reports only the skeleton file and the user data, so the atlas name is
    // captured here to complete the callback's arguments.
    const auto onSkeletonDataLoaded = [atlasFile, callback = std::move(callback)](const std::string& file, void* data) {
        if (callback)
            callback(file, atlasFile, data);
    };
    QVLayerJsonPreload::getInstance()->asyncPreloadSkeleton(skeletonFile, atlasFile, userData, onSkeletonDataLoaded);
}

QVSkeletonData* QVSkeletonDataCache::getSkeletonData(const std::string& skeletonFile) const {
    const std::lock_guard lock(m_cacheMutex);
    const auto entry = m_cachedData.find(skeletonFile);
    return entry == m_cachedData.end() ? nullptr : entry->second.get();
}

void QVSkeletonDataCache::removeSkeletonData(const std::string& skeletonFile) {
    const std::lock_guard lock(m_cacheMutex);
    m_cachedData.erase(skeletonFile);
}

void QVSkeletonDataCache::removeUnusedSkeletonData() {
    const std::lock_guard lock(m_cacheMutex);
    // A count of 1 is the cache's own reference, meaning that no node holds the data.
    std::erase_if(m_cachedData, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void QVSkeletonDataCache::removeAllSkeletonData() {
    const std::lock_guard lock(m_cacheMutex);
    m_cachedData.clear();
}

} // namespace vellora
