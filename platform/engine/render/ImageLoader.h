#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellora {

/// Decodes picture files on threads of its own, which start with the first file. They take the files in the order
/// asked, several at a time.
class ImageLoader {
public:
    /// Drops the files not yet begun.
    ~ImageLoader();

    /// What `Image::load` will give for the file; the picture keeps its straight alpha if `straightAlpha`.
    std::shared_future<Image> load(const std::string& file, bool straightAlpha = false);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<Image()>> m_tasks;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace vellora
