#pragma once

#include "framework/nodes/QVButton.h"
#include "game/kit/FQBase.h"
#include "game/kit/FQScrollBase.h"
#include "play/GamePlayer.h"

/// Moves in any workshop that stands on the kit. They are inline, as only some test programs have the kit.
namespace vellora::kit {

/// After this the menu takes the next tap.
constexpr float kBetweenTaps = 0.6f;

/// From the home map into the room, until its menu can be touched.
template <class Game>
Game& enter(GamePlayer& player, std::string_view room) {
    PBase* game = player.enterRoom(room);
    player.skipTalk();
    player.wait(kBetweenTaps);
    return dynamic_cast<Game&>(*game);
}

inline const FQScrollBase& menuOf(const GamePlayer& player) {
    return dynamic_cast<const FQScrollBase&>(*player.game());
}

/// The frame of an item of the list, or of a category.
inline Node* itemOf(const FQScrollLayer* list, int index) {
    return list->getQVScrollLayer()->getItem(index)->getContentNode();
}

/// Taps the category, and waits until its list is out and at rest.
inline void openCategory(GamePlayer& player, int category) {
    player.tapWhenReady(itemOf(menuOf(player).getLevel1List(), category));
    player.wait(0.8f);
    player.scrollTo(itemOf(menuOf(player).getLevel2List(category), 0));
}

/// Taps an item of the list that is out.
inline void choose(GamePlayer& player, int index) {
    const Node* item = itemOf(menuOf(player).getCurrentList(), index);
    player.scrollTo(item);
    player.tap(item);
    player.wait(kBetweenTaps);
}

/// Drops an item of that list at a world point, and waits until its copy has gone.
inline void dragItem(GamePlayer& player, int index, Vec2 to) {
    player.pullOut(itemOf(menuOf(player).getCurrentList(), index), to);
    player.wait(0.8f);
}

/// Presses next, and waits until the princess stands on the stage.
inline void goToShow(GamePlayer& player) {
    const auto& workshop = dynamic_cast<const FQBase&>(*player.game());
    player.tapWhenReady(workshop.getNextButton());
    player.waitUntil([&] { return workshop.getShowLayer() != nullptr; }, 3);
    player.wait(1);
}

/// Takes a snapshot, which must show no list, and closes it; gives the number of lists that are then shown.
inline size_t listsAfterSnapshot(GamePlayer& player, const std::string& snapName) {
    player.draw();
    player.tapWhenReady("photo");
    player.waitFor("snapshot");
    player.wait(2);
    EXPECT_FALSE(player.find<FQScrollLayer>());
    player.snap(snapName);
    player.pressKey(Key::Back);
    player.waitFor("home");
    player.wait(1);
    return player.findAll<FQScrollLayer>().size();
}

} // namespace vellora::kit
