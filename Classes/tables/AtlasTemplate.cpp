/*
 * Builds the nine album rows from a fixed array: the position in the array gives the type and the
 * key, and short names are expanded to layout paths.
 */
#include "tables/AtlasTemplate.h"

namespace vellora {
namespace {

constexpr int kWorksPerAlbum = 15;

struct Album {
    const char* name;
    float width;
    float height;
    const char* page;
    // Kept apart from the page, since Flow is shown with p012flower.json but saved with
    // savevase.json.
    const char* saver;
};

// In the order of the album types. The names are in players' saved settings, misspelt or not.
constexpr Album kAlbums[] = {
    {"CroDiy", 463, 322, "tiara", "tiara"},   {"FlowArrange", 530, 650, "vase", "vase"},
    {"ClothDiy", 100, 140, "dress", "dress"}, {"Hourse", 455, 465, "horse", "horse"},
    {"JewLong", 0, 0, "neck", "neck"},        {"JewShort", 0, 0, "neck", "neck"},
    {"JewBoth", 0, 0, "neck", "neck"},        {"Pets", 172, 195, "pet", "pet"},
    {"Flow", 253, 329, "flower", "vase"},
};

} // namespace

void AtlasTemplate::InitData() {
    using Table = ConfigDataTemplate<AtlasTemplate>;
    if (!Table::beginBuild()) {
        return;
    }
    int type = 0;
    for (const Album& album : kAlbums) {
        // Types start at 1, so the third album, ClothDiy, becomes type 3 with the key A003.
        // Inserting an album in the middle would renumber those after it.
        ++type;
        Table::add({.key = "A00" + std::to_string(type),
                    .type = type,
                    .name = album.name,
                    .count = kWorksPerAlbum,
                    .saveWidth = album.width,
                    .saveHeight = album.height,
                    .layoutJson = std::string("game/json/p012") + album.page + ".json",
                    .saveJson = std::string("game/json/save") + album.saver + ".json"});
    }
}

} // namespace vellora
