#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vellora {

class Texture;
struct PreloadInfo;
struct PreloadJsonResourceInfo;

/// Loads the pictures, skeletons and nested layouts that a layout or a skeleton needs, in the background.
///
/// Every request posts the start event at once and the completion event exactly once later, whatever fails to load.
/// Both are custom events that carry the request's user data. All of this interface belongs to the game thread.
class QVLayerJsonPreload {
public:
    using Callback = std::function<void(const std::string& file, void* userData)>;

    static constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";

    static QVLayerJsonPreload* getInstance();

    /// The callback runs just before the completion event.
    void asyncPreload(const std::string& file, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSkeleton(const std::string& skeletonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});

    /// The requests that are with the workers or waiting to be taken back from them.
    int getTaskCount() const { return m_taskCount; }
    /// Blocks until the workers have nothing left to do, for runs whose clock is faster than the real one.
    void waitForWorkers();

    /// Lists the atlas's pages that exist; always true. Safe on any thread.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& info);

private:
    class Workers;
    using Resources = std::unique_ptr<PreloadJsonResourceInfo>;

    QVLayerJsonPreload();
    ~QVLayerJsonPreload();

    void start(PreloadInfo request);
    void queue(Resources resources);
    void onCheckPreloadTimer();
    void loadImages(Resources resources);
    bool imagePassBusy() const { return m_currentResources != nullptr; }
    /// A picture that fails counts as finished, like one that loads.
    void onAsyncLoadImageCallback(Texture* texture);
    void onAsyncLoadImageFailCallback() { onAsyncLoadImageCallback(nullptr); }
    void onAsyncLoadImageAllCompleted();
    void doCallback(Resources resources);
    void shutDown();

    std::unique_ptr<Workers> m_workers;
    int m_taskCount = 0;
    size_t m_imagesLoaded = 0;
    Resources m_currentResources; ///< The request whose pictures are being loaded.
};

} // namespace vellora
