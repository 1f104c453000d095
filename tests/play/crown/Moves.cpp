/*
 * Plays the crown game by touch from the home map and back, laying the free stones before the
 * show.
 */
#include "Moves.h"

namespace vellora::crown {

P007& enterWorkshop(GamePlayer& player) {
    return enter<P007>(player, "diytiarap");
}

void playCrown(GamePlayer& player) {
    enterWorkshop(player);
    openCategory(player, P007::kStones);
    for (int stone : kFreeStones)
        choose(player, stone);
    goToShow(player);
    player.tapWhenReady("next");
    player.collectRewards();
}

} // namespace vellora::crown
