#pragma once

#include "play/GamePlayer.h"

namespace vellora::potion {

/// A category's button, and the prefix of its items' names.
struct Category {
    const char* button;
    const char* items;
};
constexpr Category kCrystals{"crystal", "cry_item"};
constexpr Category kHerbs{"herb", "herb_item"};
constexpr Category kFlowers{"mf", "mf_item"};
constexpr Category kPotions{"pt", "pt_item"};
constexpr Category kCategories[] = {kCrystals, kHerbs, kFlowers, kPotions};

/// The world point for one of the layout.
Vec2 inRoom(const GamePlayer& player, Vec2 point);
/// Where a child lets go of what is to go into the pan.
Vec2 panMouth(const GamePlayer& player);

/// From the home map, until the pans can be chosen.
void enterKitchen(GamePlayer& player);
/// Taps a category's lantern once it has come down, and waits for its panel.
void openCategory(GamePlayer& player, const Category& category);
Node* ingredient(GamePlayer& player, const Category& category, int number);
/// Waits until what is on its way has landed in the pan.
void waitForSplash(GamePlayer& player);
void pressNext(GamePlayer& player);
/// Presses next, and waits until the bottles have come up.
void goToBottles(GamePlayer& player);
/// Pulls a bottle off the shelf, and waits for the spoon.
void takeBottle(GamePlayer& player, int number);
/// The spoon's handle.
Vec2 spoon(GamePlayer& player);
void startStirring(GamePlayer& player);
/// Waits for the books and opens one.
void openBook(GamePlayer& player, int number);
/// Says yes to the open spell, and gives the number of the creature that comes of it.
int castSpell(GamePlayer& player);

/// From the home map and back: brews a pet of free ingredients, for three stars.
void playPotion(GamePlayer& player);

} // namespace vellora::potion
