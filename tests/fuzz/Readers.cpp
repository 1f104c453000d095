/*
 * Feeds arbitrary bytes to the game's own loaders and exercises whatever they produce.
 * readAndUse() picks a reader by kind, writes the bytes to a scratch file and passes on its path;
 * the reader returns a node to play and draw, or null when there is nothing to show. Afterwards
 * the caches are emptied of what is no longer used, so that one machine can serve many runs in a
 * row.
 */
#include "Readers.h"

#include "engine/nodes/SpriteFrame.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "engine/text/Label.h"
#include "framework/layout/PreloadJsonResourceInfo.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/layout/QVLayerJson2x.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/skeleton/QVSkeletonDataCache.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "tables/XmlTable.h"

#include <map>

namespace vellora {
namespace {

// A path without its ending. It supplies the sound half of a pair: its atlas for a skeleton under
// test, its skeleton for an atlas under test.
constexpr const char* kButterfly = "game/skeleton/butterfly/butterfly";

template <class Reader>
Node* readLayout(const std::string& file) {
    // The file is read here for the preloading and again by create() below, which gets its turn
    // even when this read fails.
    if (const auto document = QVLayerJson::readJsonFromFile(file)) {
        PreloadJsonResourceInfo resources;
        Reader::parseJsonPreloadRoot(resources, *document);
    }
    QVLayerJson* layout = Reader::create(file);
    if (layout)
        layout->playAllAnimation(false, true);
    return layout;
}

Node* playEverything(QVSkeletonAnimation* skeleton) {
    if (!skeleton)
        return nullptr;
    // Each skin replaces the one before; the last one stays on for the drawing.
    for (const auto& skin : skeleton->getData()->skins)
        skeleton->setSkin(skin.name);
    int track = 0;
    // A track for each clip, so that all of them run together during the few frames that follow.
    for (const auto& clip : skeleton->getData()->clips)
        skeleton->playClip(track++, clip.name, true);
    // Called for the work it does; the result is not needed.
    skeleton->getBoundingBox();
    return skeleton;
}

// Tries the same bytes as two sorts of path and as a particle system; only the last can give a
// node.
Node* readPropertyList(const std::string& file) {
    QVUtils::readBezierActionPlist(file, 1, true);
    QVUtils::readBezierPonitsFromPlist(file, 50, 4);
    return ParticleSystem::create(file);
}

Node* readTable(const std::string& file) {
    XmlTable table;
    table.parse(file);
    for (const auto& [key, row] : table.queryAttributes()) {
        for (const auto& [name, text] : row.values) {
            // Both conversions are tried on each value, whatever its text looks like.
            row.convertToBool(name);
            row.convertToFloat(name);
        }
    }
    return nullptr;
}

using File = const std::string&;
// A new kind needs an entry here and its name in the list of SamplesTest.cpp, which walks the
// folders of samples. The font's lambda spells out its return type because a function pointer in
// this map must return exactly Node*.
const std::map<std::string_view, Node* (*)(File)> kReaders = {
    {"layout1", readLayout<QVLayerJson1x>},
    {"layout2", readLayout<QVLayerJson2x>},
    {"skeleton",
     [](File file) {
         // Uncached, because every run writes to the same scratch path: a skeleton remembered by
         // its path would belong to earlier bytes.
         return playEverything(QVSkeletonAnimation::createUncached(file, kButterfly + std::string(".atlas")));
     }},
    {"atlas",
     [](File file) {
         return playEverything(QVSkeletonAnimation::createUncached(kButterfly + std::string(".json"), file));
     }},
    {"plist", readPropertyList},
    {"font", [](File file) -> Node* { return Label::createWithBitmapFont(file, "10 2\n39"); }},
    {"table", readTable},
};

// An atlas and a font look for their pictures beside themselves.
void copyPictures() {
    for (const auto& [from, to] : {std::pair{kButterfly + std::string("_atlas1.png"), "butterfly_atlas1.png"},
                                   std::pair{std::string("fonts/numbers.png"), "sample.png"}}) {
        // Runs for every input, but copies only what is not there yet.
        if (!QVUtils::fileExists(scratchFolder() + to))
            QVUtils::copyFile(from, scratchFolder() + to);
    }
}

} // namespace

bool readAndUse(Machine& machine, std::string_view kind, const std::string& bytes) {
    const auto reader = kReaders.find(kind);
    // Only an unknown kind gives false; bytes that no reader can make sense of still count as
    // done.
    if (reader == kReaders.end())
        return false;
    copyPictures();
    // The handle holds the node until the end of this block, so it is let go before the caches are
    // cleared.
    if (const Handle<Node> node = reader->second(writeScratchFile("sample.txt", bytes))) {
        machine.add(node.get());
        for (int i = 0; i < 3; ++i)
            machine.frame(0.2f);
        RenderTarget* target = RenderTarget::create(16, 16);
        target->begin();
        node->visit(Director::instance().renderer(), Mat4(1));
        target->end();
        node->removeFromParent();
    }
    machine.frame();
    // As the loading curtain does between rooms: a long run would otherwise keep every skeleton, frame and texture that
    // it ever loaded.
    QVSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    // Frames before textures, as a frame that is still cached keeps its texture in use.
    SpriteFrameCache::instance().removeUnused();
    Director::instance().textures().removeUnused();
    return true;
}

} // namespace vellora
