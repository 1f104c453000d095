/*
 * Plays the dress game by touch from the home map and back.
 */
#include "Moves.h"

namespace vellora::dress {

P008& enterWorkshop(GamePlayer& player) {
    return enter<P008>(player, "diycloth");
}

void playDress(GamePlayer& player) {
    enterWorkshop(player);
    for (int category : {P008::kStyles, P008::kColors, P008::kFlowers}) {
        openCategory(player, category);
        // Index 1 is the frock, then aqua, then the second flower, so the skirt is "dress08/2-02".
        choose(player, 1);
    }
    openCategory(player, P008::kDecorations);
    for (int decoration : {kLaceCollar, kSash, kOverskirt, kFairyWings})
        choose(player, decoration);
    goToShow(player);
    player.tapWhenReady("next");
    player.collectRewards();
}

} // namespace vellora::dress
