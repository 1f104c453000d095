/*
 * Keeps one texture per normalised path or caller's key, and turns decoded images into textures on
 * the game thread. Paths and keys go through `keyOf` before they reach the map, so that different
 * spellings meet in one entry. Background requests wait in a queue that `deliverLoaded` empties
 * from the front. The mutex covers the map alone, because other threads may call `find`, while the
 * queue belongs to the game thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/ImageLoader.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace vellora {

namespace {

/// The one spelling of a file's path; anything that is no file stands for itself.
std::string keyOf(const std::string& fileOrKey) {
    std::string path = Files::instance().fullPath(fileOrKey);
    if (path.empty())
        path = fileOrKey;
    // Building a path object is spared unless the string hints at a detour. "a/x/../b.png" is
    // caught too, because "../" contains "./", and becomes "a/b.png".
    const bool roundabout = path.find("./") != std::string::npos || path.find("//") != std::string::npos;
    return roundabout ? std::filesystem::path(path).lexically_normal().string() : path;
}

struct Request {
    std::string key;
    Handle<Texture> cached;          ///< held, so that a purge cannot undo the request
    std::shared_future<Image> image; ///< only when nothing was cached
    std::function<void(Texture*)> onLoaded;
    std::function<void()> onFailed;

    // A wait of zero seconds only polls. `cached` must be tested first, because a request with a
    // cached texture has no valid future to wait on.
    bool isReady() const { return cached || image.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

} // namespace

struct TextureCache::State {
    mutable std::mutex mutex; ///< guards `textures`
    std::unordered_map<std::string, Handle<Texture>> textures;
    std::deque<Request> requests;
    ImageLoader loader;

    // Gives a handle, not a pointer, so that the reference is taken while the lock is held and a
    // removal just afterwards cannot take the texture from the caller.
    Handle<Texture> find(const std::string& key) const {
        const std::lock_guard lock(mutex);
        const auto entry = textures.find(key);
        return entry != textures.end() ? entry->second : nullptr;
    }

    Texture* add(const std::string& key, const Image& image) {
        // Not autoreleased: that reference would make a purge in the same frame take the texture as used.
        const auto texture = Handle<Texture>::adopt(new Texture);
        if (!texture->init(image))
            return nullptr;
        const std::lock_guard lock(mutex);
        // The pointer is borrowed: once the local handle is gone, the map's reference keeps the
        // texture until its entry is removed or replaced.
        return textures[key] = texture;
    }

    template <class Test>
    void removeIf(Test test) {
        // The test runs with the mutex held, so it must not call `find` or `add`, which would lock
        // it again.
        const std::lock_guard lock(mutex);
        std::erase_if(textures, test);
    }
};

TextureCache::TextureCache() : m_state(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    const std::string key = keyOf(file);
    if (Texture* cached = m_state->find(key))
        return cached;
    // An image that `init` refuses is not cached, so the next call reads the file again.
    return m_state->add(key, Image::load(key));
}

void TextureCache::loadAll(std::span<const std::string> files) {
    std::vector<std::pair<std::string, std::shared_future<Image>>> decoding;
    for (const std::string& file : files) {
        std::string key = keyOf(file);
        // A file listed twice, even under two spellings, is decoded once.
        const bool asked = std::ranges::any_of(decoding, [&](const auto& entry) { return entry.first == key; });
        if (asked || m_state->find(key))
            continue;
        decoding.emplace_back(std::move(key), std::shared_future<Image>());
    }
    // Asked for all at once, so that the loader's threads share them; taken in turn, so that few wait decoded.
    for (auto& [key, image] : decoding) {
        // Joins a pending `loadAsync` of the same file instead of decoding it twice. Requests that
        // found a cached texture have no future to share.
        const auto twin = std::ranges::find_if(
            m_state->requests, [&](const Request& other) { return other.key == key && other.image.valid(); });
        image = twin != m_state->requests.end() ? twin->image : m_state->loader.load(key, Image::keepsStraightAlpha());
    }
    for (auto& [key, image] : decoding)
        m_state->add(key, image.get());
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> onLoaded,
                             std::function<void()> onFailed) {
    const std::string key = keyOf(file);
    Request request{key, m_state->find(key), {}, std::move(onLoaded), std::move(onFailed)};
    if (!request.cached) {
        const auto twin = std::ranges::find_if(
            m_state->requests, [&](const Request& other) { return other.key == key && other.image.valid(); });
        request.image = twin != m_state->requests.end() ? twin->image : m_state->loader.load(key);
    }
    // Cached textures queue as well, so that callbacks keep the order asked and none runs inside
    // this call.
    m_state->requests.push_back(std::move(request));
}

Texture* TextureCache::add(const Image& image, const std::string& key) {
    return m_state->add(keyOf(key), image);
}

Handle<Texture> TextureCache::find(const std::string& fileOrKey) const {
    return m_state->find(keyOf(fileOrKey));
}

void TextureCache::remove(const std::string& fileOrKey) {
    m_state->removeIf([key = keyOf(fileOrKey)](const auto& entry) { return entry.first == key; });
}

void TextureCache::remove(const Texture* texture) {
    m_state->removeIf([texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference; a waiting request that holds the texture raises it
    // and so protects it.
    m_state->removeIf([](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::deliverLoaded() {
    // Delivery stops at the first request that is not ready: if A is still decoding and B is done,
    // B waits for A.
    std::deque<Request>& requests = m_state->requests;
    // Counted first, so that a callback which asks again cannot keep the frame from ending.
    for (size_t left = requests.size(); left > 0 && !requests.empty() && requests.front().isReady(); --left) {
        // Leaves the queue before its callback runs, since that may queue more requests or deliver
        // some itself.
        const Request request = std::move(requests.front());
        requests.pop_front();
        // Looked up again, because `load`, `loadAll` or an earlier request for the same file may
        // have cached it meanwhile. The handle also keeps the texture alive if the callback
        // removes it from the cache.
        Handle<Texture> texture = request.cached ? request.cached : m_state->find(request.key);
        if (!texture)
            texture = m_state->add(request.key, request.image.get());
        if (texture && request.onLoaded)
            request.onLoaded(texture);
        else if (!texture && request.onFailed)
            request.onFailed();
    }
}

bool TextureCache::isLoading() const {
    return !m_state->requests.empty();
}

void TextureCache::waitForLoads() {
    for (const Request& request : m_state->requests) {
        if (request.image.valid())
            request.image.wait();
    }
}

size_t TextureCache::size() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->textures.size();
}

} // namespace vellora
