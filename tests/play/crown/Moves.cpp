#include "Moves.h"

#include "framework/nodes/QVButton.h"

namespace vellora::crown {
namespace {

constexpr float kBetweenTaps = 0.6f;

P007& workshopOf(GamePlayer& player) {
    return *player.waitForGame<P007>(GameNumber::Crown);
}

} // namespace

P007& enterWorkshop(GamePlayer& player) {
    player.enterRoom("diytiarap");
    player.skipTalk();
    player.wait(kBetweenTaps);
    return workshopOf(player);
}

Node* itemOf(const FQScrollLayer* list, int index) {
    return list->getQVScrollLayer()->getItem(index)->getContentNode();
}

void openCategory(GamePlayer& player, P007::Category category) {
    const P007& workshop = workshopOf(player);
    player.tapWhenReady(itemOf(workshop.getLevel1List(), category));
    player.wait(0.8f);
    player.scrollTo(itemOf(workshop.getLevel2List(category), 0));
}

void choose(GamePlayer& player, int index) {
    const Node* item = itemOf(workshopOf(player).getCurrentList(), index);
    player.scrollTo(item);
    player.tap(item);
    player.wait(kBetweenTaps);
}

void goToShow(GamePlayer& player) {
    const P007& workshop = workshopOf(player);
    player.tapWhenReady(workshop.getNextButton());
    player.waitUntil([&] { return workshop.getShowLayer() != nullptr; }, 3);
    player.wait(1);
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
