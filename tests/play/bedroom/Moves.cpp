/*
 * Plays one whole bedroom visit, from entering to going home, for tests that need changed choices.
 */
#include "Moves.h"

#include "game/bedroom/P001_P002.h"

namespace vellora::bedroom {

void playBedroom(GamePlayer& player) {
    constexpr int kTeddy = 4;
    enter(player);
    openMenu(player, "decoration");
    chooseItem(player, 1);
    chooseCategory(player, static_cast<int>(RoomKind::Decorate));
    // Choosing a teddy that is already out would put it away, so a repeated visit leaves it alone.
    if (!P001_P002::getSavedSmallDecorationItem(RoomKind::Decorate, kTeddy))
        chooseItem(player, kTeddy);

    openMenu(player, "makeup");
    chooseItem(player, 4);
    chooseCategory(player, static_cast<int>(PrincessMakeupKind::Dress));
    chooseItem(player, 1);
    player.goHome();
}

} // namespace vellora::bedroom
