/*
 * Does the slow part of preloading on two threads that share one request queue and one result
 * queue. A thread takes a request, serves it according to its pass and puts it among the results,
 * from where the game thread collects it. Each queue has its own mutex, and a thread never holds
 * both at once. The count of unserved requests lets a caller wait for the threads to go idle.
 */
#include "framework/layout/QVLayerJsonPreload_Workers.h"

#include "engine/storage/Json.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/skeleton/QVSkeletonDataCache.h"

namespace vellora {
namespace {

// A file that cannot be read leaves the lists untouched, and the request still goes on as a
// finished one.
void parseJson(PreloadJsonResourceInfo& info) {
    const std::unique_ptr<Json> json = QVLayerJson::readJsonFromFile(info.request.fileName);
    if (json && QVLayerJson::isJson1x(*json))
        QVLayerJson1x::parseJsonPreloadRoot(info, *json);
    else if (json)
        QVLayerJson2x::parseJsonPreloadRoot(info, *json);
}

void parseSkeletonJson(PreloadJsonResourceInfo& info) {
    info.addSkeleton(info.request.fileName, info.request.atlasFileName);
}

void serve(PreloadJsonResourceInfo& info) {
    // The exchange reads and clears the flag in one step: the first visit lists resources, the
    // second parses the skeletons found.
    if (!std::exchange(info.firstPass, false)) {
        for (const auto& [skeletonFile, atlasFile] : info.skeletons)
            QVSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile);
        info.skeletonDataLoaded = true;
    } else if (info.request.atlasFileName.empty()) {
        parseJson(info);
    } else {
        parseSkeletonJson(info);
    }
}

// The queue must not be empty, so callers check that under the lock they already hold.
template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

QVLayerJsonPreload::Workers::Workers() {
    for (std::thread& thread : m_workerThreads)
        thread = std::thread([this] { parseJsonThreadRun(); });
}

// The flag is set under the mutex so that a thread about to sleep cannot miss it. The lock is
// released before the joins, because the threads need that mutex to finish.
QVLayerJsonPreload::Workers::~Workers() {
    {
        const std::lock_guard lock(m_requestMutex);
        m_stopping = true;
    }
    m_requestAvailable.notify_all();
    for (std::thread& thread : m_workerThreads)
        thread.join();
}

void QVLayerJsonPreload::Workers::push(Resources resources) {
    const std::lock_guard lock(m_requestMutex);
    m_requests.push_back(std::move(resources));
    ++m_unserved;
    m_requestAvailable.notify_one();
}

QVLayerJsonPreload::Resources QVLayerJsonPreload::Workers::takeResult() {
    const std::lock_guard lock(m_resultMutex);
    return m_results.empty() ? nullptr : takeFront(m_results);
}

void QVLayerJsonPreload::Workers::waitUntilIdle() {
    std::unique_lock lock(m_requestMutex);
    m_requestServed.wait(lock, [this] { return m_unserved == 0; });
}

QVLayerJsonPreload::Resources QVLayerJsonPreload::Workers::nextRequest() {
    std::unique_lock lock(m_requestMutex);
    m_requestAvailable.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
    // Stopping wins over waiting requests, and the null ends the thread's loop.
    return m_stopping ? nullptr : takeFront(m_requests);
}

void QVLayerJsonPreload::Workers::parseJsonThreadRun() {
    while (Resources resources = nextRequest()) {
        serve(*resources);
        {
            const std::lock_guard lock(m_resultMutex);
            m_results.push_back(std::move(resources));
        }
        // The count drops only after the result is stored, so once waitUntilIdle() returns, each
        // served request can already be collected.
        const std::lock_guard lock(m_requestMutex);
        --m_unserved;
        m_requestServed.notify_all();
    }
}

} // namespace vellora
