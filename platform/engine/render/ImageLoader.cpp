#include "engine/render/ImageLoader.h"

#include <algorithm>

namespace vellora {

namespace {

// Decoding a picture is mostly inflating it, which one core does at a time: a few threads build a room's pictures
// several times faster, and more would only hold more decoded pictures in memory at once.
constexpr unsigned kMostThreads = 4;

unsigned threadCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
}

} // namespace

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::shared_future<Image> ImageLoader::load(const std::string& file, bool straightAlpha) {
    const std::lock_guard lock(m_mutex);
    if (m_threads.empty()) {
        for (unsigned i = threadCount(); i > 0; --i)
            m_threads.emplace_back([this] { run(); });
    }
    m_wake.notify_one();
    return m_tasks
        .emplace_back([file, straightAlpha] {
            const Image::StraightAlphaScope straight(straightAlpha);
            return Image::load(file);
        })
        .get_future();
}

void ImageLoader::run() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_stopping)
            return;
        std::packaged_task<Image()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
    }
}

} // namespace vellora
