/*
 * Goes through the slots of the picture albums, counts those with a path and loads each picture to
 * prove it readable.
 */
#include "faults/Album.h"

#include "common/saves/GameManager.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace vellora::faults {
namespace {

constexpr AtlasType kPictureAlbums[] = {AtlasType::Crown, AtlasType::Vase,     AtlasType::Dress,
                                        AtlasType::Pony,  AtlasType::Necklace, AtlasType::Flower};
constexpr int kRing = 15;

} // namespace

std::map<AtlasType, int> countReadableEntries() {
    std::map<AtlasType, int> entries;
    for (const AtlasType type : kPictureAlbums) {
        for (int slot = 1; slot <= kRing; ++slot) {
            const std::string path = GameManager::sharedGameManager()->getDiyFilePath(type, slot);
            // An empty path is a free slot. An album without entries gets no key in the map.
            if (path.empty())
                continue;
            EXPECT_GT(Image::load(path).width(), 0) << path << " is in the album but cannot be read";
            // Counts unreadable pictures too, since EXPECT_GT does not stop the loop.
            ++entries[type];
        }
    }
    return entries;
}

} // namespace vellora::faults
