/*
 * Gathers the play functions of the rooms into one table and checks the albums in the room
 * "tujianp". Each stop begins and ends at the home map, so a caller can run them one after
 * another. The album walk keeps one pointer to the room's scene and uses it until it goes home.
 */
#include "tour/Moves.h"

#include "bedroom/Moves.h"
#include "crown/Moves.h"
#include "dress/Moves.h"
#include "framework/widgets/QVScrollLayer.h"
#include "framework/widgets/ZBModalDialog.h"
#include "game/album/AtlasDialog.h"
#include "game/album/AtlasItem.h"
#include "garden/Moves.h"
#include "necklace/Moves.h"
#include "pet/Moves.h"
#include "pony/Moves.h"
#include "potion/Moves.h"
#include "tea/Moves.h"
#include "wand/Moves.h"

#include <algorithm>

namespace vellora::tour {
namespace {

constexpr Stop kStops[] = {
    {"bedroom", bedroom::playBedroom},
    {"potion", potion::playPotion},
    {"wand", wand::playWand},
    {"pet", pet::playPet},
    {"necklace", necklace::playNecklace},
    {"crown", crown::playCrown},
    {"dress", dress::playDress},
    {"pony", pony::playPony},
    {"garden", garden::playGarden},
    {"tea", tea::playTeaParty},
};

// The name only labels messages and pictures; the exhibit is the node that is waited for and
// tapped.
struct Album {
    const char* name;
    const char* exhibit;
};

constexpr Album kAlbums[] = {{"crowns", "tiarashow01"}, {"vases", "vase01"},         {"dresses", "model01"},
                             {"ponies", "pony01"},      {"necklaces", "neckshow02"}, {"pets", "book02"},
                             {"flowers", "zobrik"}};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const Stop> stops() {
    return kStops;
}

void openEveryAlbum(GamePlayer& player, const std::string& snapName) {
    const QVLayerJson1x* room = player.enterRoom("tujianp")->getSceneJson();
    // New exhibits take on their colours one after another.
    player.waitUntil(
        [&] {
            return std::ranges::all_of(kAlbums, [&](const Album& album) {
                return room->findSubNode<AtlasItem>(album.exhibit)->getAtlasColor() == AtlasItem::State::Open;
            });
        },
        60);
    for (const Album& album : kAlbums) {
        player.wait(1);
        player.tap(player.boxOf(*room->getSubNode(album.exhibit)).center());
        AtlasDialog* dialog = player.waitFor<AtlasDialog>();
        player.wait(1);
        EXPECT_GT(player.find<QVScrollLayer>(dialog)->getItemCount(), 0) << album.name;
        if (!snapName.empty())
            player.snap(snapName + "-" + album.name);
        player.tap(dialog->getSubNode("close"));
        // The next exhibit can be tapped only after this dialog has gone, and the dialog pointer
        // must not be used past this point.
        player.waitUntil([&] { return !player.find<ZBModalDialog>(); });
    }
    player.goHome();
}

} // namespace vellora::tour
