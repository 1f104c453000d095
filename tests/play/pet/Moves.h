#pragma once

#include "play/GamePlayer.h"

namespace vellora::pet {

/// The names of the lists, which are also the prefixes of their items' names.
constexpr const char* kEars = "ui002_ear";
constexpr const char* kFeet = "ui002_feet";
constexpr const char* kTails = "ui002_tail";
constexpr const char* kWings = "ui002_wing";
constexpr const char* kPartLists[] = {kEars, kFeet, kTails, kWings};
constexpr const char* kPotions = "water";
constexpr const char* kFoods = "food";

/// From the home map, until the ears can be chosen.
void enterNursery(GamePlayer& player);
/// Waits until the panel has brought that list, and the list has come to rest.
void waitForList(GamePlayer& player, const char* list);
/// Waits for the list, and scrolls its item into view.
Node* reach(GamePlayer& player, const char* list, int number);
Vec2 petSpot(GamePlayer& player);
/// The button that leads to the next part, shown or not.
Node* stepButton(const GamePlayer& player);
/// Taps a part and then the step button.
void choosePart(GamePlayer& player, const char* list, int number);
/// Chooses all four parts of one pet.
void hatch(GamePlayer& player, int number);
/// Waits for the list of potions or foods, and gives the number of the one in the bubble.
int wishFrom(GamePlayer& player, const char* list);
bool isPriced(const char* list, int number);
/// Drags a potion or some food to the pet.
void feed(GamePlayer& player, const char* list, int number);
/// Waits for the button that ends the game.
Node* waitForEnd(GamePlayer& player);

/// From the home map and back: hatches the bunny and grants both its wishes, buying them if need be, for three
/// stars. When a wish costs more stars than there are, the game is begun again.
void playPet(GamePlayer& player);

} // namespace vellora::pet
