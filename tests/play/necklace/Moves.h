#pragma once

#include "game/necklace/NecklaceMenuLayer.h"
#include "game/necklace/P006_Necklace.h"
#include "play/GamePlayer.h"

namespace vellora::necklace {

/// From the home map or the launch, until the menu has come in.
P006_Necklace& enterWorkshop(GamePlayer& player);
/// An item of the list that was built last.
Node* itemOf(const P006_Necklace& workshop, int index);
/// Taps a category, and waits until its items are at rest.
void openCategory(GamePlayer& player, NecklaceMenuLayer::Category category);
/// Scrolls to an item of the open list, taps it, and waits until the workshop takes the next tap.
void choose(GamePlayer& player, int index);
/// Presses next, and waits until the princess has stepped forward.
void goToShow(GamePlayer& player);

/// From the home map and back: a long necklace that earns three stars, kept in the album.
void playNecklace(GamePlayer& player);

} // namespace vellora::necklace
