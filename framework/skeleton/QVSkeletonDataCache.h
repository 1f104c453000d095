#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vellora {

namespace skeleton {
struct Data;
}

/// One parsed skeleton with its pictures. The cache holds one reference, and so does each node built on it.
class QVSkeletonData : public Object {
public:
    explicit QVSkeletonData(std::shared_ptr<const skeleton::Data> data) : m_data(std::move(data)) {}
    const std::shared_ptr<const skeleton::Data>& getData() const { return m_data; }

private:
    const std::shared_ptr<const skeleton::Data> m_data;
};

/// Parsed skeletons by the name of their skeleton file, exactly as given. Any thread may add and look up, but only
/// the game thread removes, so only there may a result be used.
class QVSkeletonDataCache {
public:
    using Callback = std::function<void(const std::string& skeletonFile, const std::string& atlasFile, void* userData)>;

    static QVSkeletonDataCache* getInstance();

    /// The cached data, whatever its atlas was, or else the files' data, read now; null when they are unusable.
    /// Off the game thread that includes an atlas whose pages are not in the texture cache.
    QVSkeletonData* addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile);
    /// The same through the preloader; the callback runs on the game thread.
    void addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// Null unless it is cached.
    QVSkeletonData* getSkeletonData(const std::string& skeletonFile) const;

    /// Nodes keep the data that they are built on.
    void removeSkeletonData(const std::string& skeletonFile);
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    QVSkeletonDataCache() = default;

    mutable std::mutex m_cacheMutex;
    std::map<std::string, Handle<QVSkeletonData>> m_cachedData;
};

} // namespace vellora
