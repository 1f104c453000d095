#pragma once

#include "framework/layout/PreloadJsonResourceInfo.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vellora {

/// The preloader's two threads. A request comes to them once to be listed, and again if it has skeletons to parse.
class QVLayerJsonPreload::Workers {
public:
    Workers();
    /// Lets each thread finish the request in its hands, and drops the others.
    ~Workers();

    void push(Resources resources);
    /// The oldest finished request, or null.
    Resources takeResult();
    void waitUntilIdle();

private:
    void parseJsonThreadRun();
    Resources nextRequest();

    std::mutex m_requestMutex;
    std::condition_variable m_requestAvailable;
    std::condition_variable m_requestServed;
    std::deque<Resources> m_requests;
    int m_unserved = 0; ///< Waiting or in a worker's hands.
    bool m_stopping = false;

    std::mutex m_resultMutex;
    std::deque<Resources> m_results;

    std::array<std::thread, 2> m_workerThreads;
};

} // namespace vellora
