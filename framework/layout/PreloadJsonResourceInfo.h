#pragma once

#include "engine/core/Object.h"
#include "framework/layout/QVLayerJsonPreload.h"

#include <map>
#include <set>
#include <vector>

namespace vellora {

class Texture;

/// One request to the preloader.
struct PreloadInfo {
    std::string fileName;      ///< A layout, or a skeleton if there is an atlas.
    std::string atlasFileName; ///< Empty for a layout.
    void* userData = nullptr;
    QVLayerJsonPreload::Callback onPreloaded;
    std::vector<std::string> nestedIn; ///< The layouts through which this one was reached.
};

/// What a request needs. It passes between the game thread and the workers, and only one of them has it at a time.
struct PreloadJsonResourceInfo {
    PreloadInfo request;
    std::set<std::string> textures;
    std::map<std::string, std::string> skeletons; ///< Each skeleton file with its atlas.
    std::set<std::string> nestedFiles;
    bool firstPass = true; ///< No worker has listed it yet.
    bool skeletonDataLoaded = false;
    std::vector<Handle<Texture>> loadedTextures; ///< Held so that no purge takes a page before its skeleton is read.

    /// Lists a picture if it exists.
    void addTexture(const std::string& file);
    /// Lists the picture of a bitmap font.
    void addBitmapFont(std::string fontFile);
    /// Lists a skeleton and the pages of its atlas; of two atlases for one skeleton the first stays.
    void addSkeleton(const std::string& skeletonFile, const std::string& atlasFile);
};

} // namespace vellora
