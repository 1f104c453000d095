#pragma once

#include "common/saves/PrincessOutfit.h"
#include "play/GamePlayer.h"

namespace vellora {

class TwoDimMenuItem;

/// Moves in the bedroom, for any test whose program has that room.
namespace bedroom {

/// From the home map or the launch, until the talk is over and the buttons have come in.
PBase* enter(GamePlayer& player);
/// Taps "decoration" or "makeup", and waits until that menu alone is out and at rest.
void openMenu(GamePlayer& player, std::string_view button);
/// Taps a category of the open menu, and waits until its items are at rest.
void chooseCategory(GamePlayer& player, int category);
/// An item of the open menu's list, which is scrolled until the item shows.
TwoDimMenuItem* reachItem(GamePlayer& player, int index);
/// Taps that item, says yes if it is offered for stars, and waits until the menu takes the next tap.
void chooseItem(GamePlayer& player, int index);

/// From the home map and back: puts on the player's own crown, dress or necklace (`Acc`) of that album slot, from 1.
/// With a name, the princess is snapped wearing it.
void wearOwnWork(GamePlayer& player, PrincessMakeupKind kind, int slot, const std::string& snapName = {});
/// The princess of the present screen, in any room, wears that built-in hairstyle and dress.
void expectWorn(GamePlayer& player, int hairstyle, int dress);
/// Whether a pixel is green, which nothing of the princess's own is.
bool isGreen(Rgba pixel);
/// The green pixels within `reach` of a point above the princess's feet, in any room.
int greenOnPrincess(GamePlayer& player, Vec2 aboveFeet, int reach);

} // namespace bedroom
} // namespace vellora
