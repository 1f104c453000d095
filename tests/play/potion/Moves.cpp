/*
 * Plays the potion game as a child would, one small move at a time. Each move ends by waiting for
 * what the next one needs, so they must be called in the game's order: pan, ingredients, bottles,
 * spoon, book, spell. Fixed targets are points of the layout that inRoom turns into world points,
 * while the rest are found by node name.
 */
#include "Moves.h"

#include "common/characters/Pet.h"
#include "game/potion/PotionRoom.h"

namespace vellora::potion {

Vec2 inRoom(const GamePlayer& player, Vec2 point) {
    return player.game()->getSceneJson()->convertToWorldSpace(point);
}

Vec2 panMouth(const GamePlayer& player) {
    return inRoom(player, {700, 400});
}

void enterKitchen(GamePlayer& player) {
    player.enterRoom("potionp");
    player.skipTalk();
    player.wait(1.2f);
}

void openCategory(GamePlayer& player, const Category& category) {
    // The middle of a lantern's box is somewhere up its cord.
    const auto* lantern = dynamic_cast<QVLayer*>(player.waitFor(category.button));
    const Node* bar = lantern->getParent();
    // The lantern hangs from this bar, so a tap aimed before the bar has come to rest would use a
    // spot that the lantern then leaves.
    player.waitUntil([&] { return bar->getPositionY() < 1 && bar->getNumberOfRunningActions() == 0; });
    player.tap(lantern->convertToWorldSpace(lantern->getContentSize().center()));
    player.wait(0.8f);
}

Node* ingredient(GamePlayer& player, const Category& category, int number) {
    return player.waitFor(numbered2(category.items, number));
}

void waitForSplash(GamePlayer& player) {
    player.wait(0.8f);
    // The fixed wait comes first because the game may still be enabled just after the drop, and
    // this check would then pass before anything has landed.
    player.waitUntil([&] { return player.game()->isEnabled(); }, 3);
}

void pressNext(GamePlayer& player) {
    player.waitFor("next");
    // The camera has to make way first.
    player.wait(0.6f);
    player.tapWhenReady("next");
}

void goToBottles(GamePlayer& player) {
    pressNext(player);
    player.waitForGame(GameNumber::PotionDrinking);
    player.wait(1.6f);
}

void takeBottle(GamePlayer& player, int number) {
    // On the shelf, bottle 2 is "bottle002_01"; once taken, it is waited for as "bottle002_0".
    player.drag(player.spotOf(player.waitFor(numbered3("bottle", number) + "_01")), inRoom(player, {681, 250}));
    player.waitFor(numbered3("bottle", number) + "_0");
    player.wait(1.1f);
}

Vec2 spoon(GamePlayer& player) {
    return player.spotOf(player.waitFor("spoon_00"));
}

void startStirring(GamePlayer& player) {
    player.drag(spoon(player), inRoom(player, {760, 260}));
    player.waitFor("water001");
}

void openBook(GamePlayer& player, int number) {
    player.waitUntil([&] { return !player.find("border"); }, 8);
    player.tapWhenReady(numbered2("book", number));
    player.waitFor(numbered2("spell", number));
    player.wait(0.6f);
}

int castSpell(GamePlayer& player) {
    player.tapWhenReady("yes");
    return player.waitFor<Pet>()->getPetNo();
}

// With ingredient 1 of all four categories the crystal decides on the first pet.
void playPotion(GamePlayer& player) {
    enterKitchen(player);
    player.tapWhenReady("pan_item01");
    for (const Category& category : kCategories) {
        openCategory(player, category);
        player.pullOut(ingredient(player, category, 1), panMouth(player));
        waitForSplash(player);
    }
    goToBottles(player);
    takeBottle(player, 1);
    startStirring(player);
    openBook(player, 1);
    castSpell(player);
    pressNext(player);
    player.collectRewards();
}

} // namespace vellora::potion
