#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace vellora {

/// Decodes picture files one after another on a thread of its own, which starts with the first.
class ImageLoader {
public:
    /// Drops the files not yet begun.
    ~ImageLoader();

    /// What `Image::load` will give for the file.
    std::shared_future<Image> load(const std::string& file);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<Image()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace vellora
