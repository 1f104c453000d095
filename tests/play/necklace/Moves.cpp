/*
 * Steers a player through the necklace game, from its room to the show and back home. Order
 * matters: items are looked up in the list the menu built last, so a category has to be open
 * before anything is chosen from it.
 */
#include "Moves.h"

#include "framework/nodes/QVButton.h"
#include "framework/widgets/QVScrollLayer.h"

namespace vellora::necklace {
namespace {

constexpr float kBetweenTaps = 0.9f;

P006_Necklace& workshopOf(GamePlayer& player) {
    return *player.waitForGame<P006_Necklace>(GameNumber::Necklace);
}

} // namespace

P006_Necklace& enterWorkshop(GamePlayer& player) {
    player.enterRoom("diyneckp");
    player.skipTalk();
    player.wait(1.2f);
    return workshopOf(player);
}

Node* itemOf(const P006_Necklace& workshop, int index) {
    return workshop.getMenu()->getItemScroll()->getItem(index)->getContentNode();
}

void openCategory(GamePlayer& player, NecklaceMenuLayer::Category category) {
    const P006_Necklace& workshop = workshopOf(player);
    player.tapWhenReady(workshop.getMenu()->getCategoryScroll()->getItem(category)->getContentNode());
    player.wait(0.5f);
    player.scrollTo(itemOf(workshop, 0));
}

void choose(GamePlayer& player, int index) {
    const Node* item = itemOf(workshopOf(player), index);
    player.scrollTo(item);
    player.tap(item);
    player.wait(kBetweenTaps);
}

void goToShow(GamePlayer& player) {
    const P006_Necklace& workshop = workshopOf(player);
    player.tapWhenReady(workshop.getNextButton());
    // The menu going null marks the start of the show, so a caller must not look up menu items
    // after this returns.
    player.waitUntil([&] { return workshop.getMenu() == nullptr; }, 3);
    player.wait(1);
}

void playNecklace(GamePlayer& player) {
    enterWorkshop(player);
    openCategory(player, NecklaceMenuLayer::kStyles);
    choose(player, 1);
    openCategory(player, NecklaceMenuLayer::kGems);
    // Gem 10 has to stay in this list: the album test looks for its green on the princess
    // afterwards.
    for (int gem : {0, 1, 3, 4, 10})
        choose(player, gem);
    goToShow(player);
    player.tapWhenReady("next");
    player.collectRewards();
}

} // namespace vellora::necklace
