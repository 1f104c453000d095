#include "skeleton/PageTextures.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <map>
#include <mutex>
#include <thread>

namespace vellora::skeleton {

namespace {

// The game runs on the thread that starts the program.
const std::thread::id s_gameThread = std::this_thread::get_id();

std::mutex s_mutex;
std::map<std::string, Texture*> s_namedTextures;

// The reference is taken under the lock, before the game thread can unregister the texture and free it.
Handle<Texture> namedTexture(const std::string& name) {
    const std::lock_guard lock(s_mutex);
    const auto entry = s_namedTextures.find(name);
    return entry == s_namedTextures.end() ? nullptr : entry->second;
}

} // namespace

void _addSlotAttachmentTexture(const std::string& name, Texture* texture) {
    const std::lock_guard lock(s_mutex);
    s_namedTextures.emplace(name, texture);
}

Texture* _getSlotAttachmentTexture(const std::string& name) {
    return namedTexture(name);
}

void _removeSlotAttachmentTexture(const std::string& name) {
    const std::lock_guard lock(s_mutex);
    s_namedTextures.erase(name);
}

void _clearSlotAttachmentTexture() {
    const std::lock_guard lock(s_mutex);
    s_namedTextures.clear();
}

Handle<Texture> pageTexture(const std::string& path) {
    if (Handle<Texture> named = namedTexture(path))
        return named;
    TextureCache& cache = Director::instance().textures();
    if (std::this_thread::get_id() == s_gameThread)
        return cache.load(path);
    return cache.find(path);
}

} // namespace vellora::skeleton
