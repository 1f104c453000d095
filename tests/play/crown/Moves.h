#pragma once

#include "game/crown/P007.h"
#include "play/GamePlayer.h"

namespace vellora::crown {

/// The stones that cost no stars; there are as many as the first crown has slots.
constexpr int kFreeStones[] = {0, 1, 3, 4, 6};

/// From the home map into the workshop, until its menu can be touched.
P007& enterWorkshop(GamePlayer& player);
/// The frame of an item of the list, or of a category.
Node* itemOf(const FQScrollLayer* list, int index);
/// Taps the category, and waits until its list is out and at rest.
void openCategory(GamePlayer& player, P007::Category category);
/// Taps an item of the list that is out, and waits until the next tap would count.
void choose(GamePlayer& player, int index);
/// Presses next, and waits for the princess to have her close-up.
void goToShow(GamePlayer& player);

/// Makes a three-star crown, keeps it, and returns to the home map.
void playCrown(GamePlayer& player);

} // namespace vellora::crown
