#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace vellora {

/// One texture per picture file, however its path is spelt. All but `find` belongs to the game thread.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// The file's texture, read now unless it is cached; null, with a log line, when it cannot be loaded.
    Texture* load(const std::string& file);

    /// Caches the files that are not cached yet, as `load` would one after another, but decoding several at once.
    void loadAll(std::span<const std::string> files);

    /// Decodes the file in the background. Exactly one of the callbacks runs, in a later `deliverLoaded`.
    void loadAsync(const std::string& file, std::function<void(Texture*)> onLoaded, std::function<void()> onFailed);

    /// Makes a texture of the image and caches it under a key of the caller's, in place of any earlier one.
    Texture* add(const Image& image, const std::string& key);

    /// The cached texture of a file or key, or null. Loads nothing, and is safe on any thread.
    Handle<Texture> find(const std::string& fileOrKey) const;

    /// Forgets a file (also one that was deleted since) or a key; whoever holds the texture keeps it.
    void remove(const std::string& fileOrKey);
    void remove(const Texture* texture);

    /// Forgets the textures that nothing else holds.
    void removeUnused();

    /// Runs the callbacks of the background loads that have finished, in the order asked; once a frame.
    void deliverLoaded();

    /// Whether a background load has yet to call back.
    bool isLoading() const;

    /// Blocks until all background decoding is done, so that the next `deliverLoaded` delivers everything.
    void waitForLoads();

    /// How many textures are cached.
    size_t size() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vellora
