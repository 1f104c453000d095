#pragma once

#include "engine/core/Object.h"

#include <string>

namespace vellora {

class Texture;

namespace skeleton {

// A registry of named textures lets an atlas page show a texture that has no file. Safe on any thread.

/// Registers a texture without holding it; a name that is taken keeps its texture.
void _addSlotAttachmentTexture(const std::string& name, Texture* texture);
/// The texture registered under the name, or null.
Texture* _getSlotAttachmentTexture(const std::string& name);
void _removeSlotAttachmentTexture(const std::string& name);
void _clearSlotAttachmentTexture();

/// The page hook: the texture registered under the path, else the texture cache's; null when there is none.
/// Off the game thread it loads nothing and finds only what the cache already holds.
Handle<Texture> pageTexture(const std::string& path);

} // namespace skeleton

} // namespace vellora
